#pragma once

#include <QString>

#include <string>
#include <vector>

class QLabel;
class QTableWidget;
class QWidget;

// Whether a window's texts show whole in the room their controls leave for
// them, measured in each control's own font with the style's margins;
// otherwise the style cuts or elides them.
namespace cashvane::test {

struct Fit {
    QString where;
    QString text;
    int needed = 0;
    int room = 0;
};

Fit labelFit(const QLabel& label, const QString& text);
// A value in a list's column, in the list's font or in `font` where given.
Fit cellFit(const QTableWidget& list, int column, const QString& value);

// Every caption of a window: labels, check boxes, buttons, group boxes, tab
// captions and list headings.
std::vector<Fit> captionFits(const QWidget& window);
// Every cell of a list, each in its own font.
std::vector<Fit> cellFits(const QTableWidget& list);

// One line for each text that does not fit; empty when all do.
std::string describe(const std::vector<Fit>& fits);

} // namespace cashvane::test

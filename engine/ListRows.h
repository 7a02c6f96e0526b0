#pragma once

#include "model/Calendar.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// The rows the window's lists and the summary tree are filled from, as plain
// values. The steps of the pass make them; which list a row goes to, and in
// what order, is the pass's business.
namespace cashvane {

struct TreeItem {
    int depth = 0; // 0 for a branch; a deeper item belongs to the last shallower one
    QString text;
    std::optional<QColor> colour; // none: the tree's own text colour

    bool operator==(const TreeItem&) const = default;
};

// One row of a list, its columns from the left.
using ListRow = QStringList;

// A row of the outlook or projection list, which colour their rows by how the
// week went. The week's date is kept as a value beside its label text, so that
// a reader who wants it in another form need not parse the label back; its
// number says which of the forecast's weeks holds the items behind the row.
struct ColouredRow {
    QStringList cells;
    QColor background;
    CalendarDate weekEnding {}; // the date the row's label shows
    int week = 0; // 0 to 52

    bool operator==(const ColouredRow&) const = default;
};

} // namespace cashvane

#pragma once

#include <vector>

class QWidget;

// Qt puts a control made after its window at the end of the window's Tab
// order. A page built when first shown takes the place its controls would
// have had had the whole window been built at once: after the controls of
// the panel's earlier pages, or, where none of those is built yet, right
// after the last control that comes before the panel's pages.
namespace cashvane {

// `earlierPages` are the pages before `page` in its panel, in order.
void moveIntoTabOrder(QWidget* page, const std::vector<QWidget*>& earlierPages);

} // namespace cashvane

#include "FocusChain.h"

#include <QWidget>

#include <ranges>

namespace cashvane {

namespace {

bool isControlOf(const QWidget* widget, const QWidget* page)
{
    return widget->parentWidget() == page && widget->focusPolicy() != Qt::NoFocus;
}

// The page's controls in Tab order, which for controls just made is the
// order they were made in.
std::vector<QWidget*> controlsOf(QWidget* page)
{
    std::vector<QWidget*> controls;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (isControlOf(w, page))
            controls.push_back(w);
    }
    return controls;
}

// Setting a Tab order needs two controls that take the focus.
QWidget* lastFocusableBefore(QWidget* widget)
{
    QWidget* previous = widget->previousInFocusChain();
    while (previous != widget && previous->focusPolicy() == Qt::NoFocus)
        previous = previous->previousInFocusChain();
    return previous == widget ? nullptr : previous;
}

QWidget* placeAfter(QWidget* page, const std::vector<QWidget*>& earlierPages)
{
    for (QWidget* earlier : std::views::reverse(earlierPages)) {
        if (const std::vector<QWidget*> controls = controlsOf(earlier); !controls.empty())
            return controls.back();
    }
    return lastFocusableBefore(earlierPages.empty() ? page : earlierPages.front());
}

} // namespace

void moveIntoTabOrder(QWidget* page, const std::vector<QWidget*>& earlierPages)
{
    QWidget* previous = placeAfter(page, earlierPages);
    if (!previous)
        return;
    // Each control takes the controls inside it along.
    for (QWidget* control : controlsOf(page)) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace cashvane

#include "AccessKeyUnderlines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace cashvane {

namespace {

AccessKeyUnderlines* installedUnderlines = nullptr;

bool isAlt(const QEvent* event)
{
    return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Alt;
}

} // namespace

AccessKeyUnderlines::AccessKeyUnderlines(QApplication& application)
    : QObject(&application)
{
    installedUnderlines = this;
    application.installEventFilter(this);
}

bool AccessKeyUnderlines::shown()
{
    return installedUnderlines
        && (installedUnderlines->altHeld_ || installedUnderlines->menuOpenedByKey_);
}

bool AccessKeyUnderlines::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (isAlt(event) && !altHeld_) {
            altHeld_ = true;
            repaintCaptions();
        }
        break;
    case QEvent::KeyRelease:
        if (isAlt(event) && altHeld_) {
            altHeld_ = false;
            // A menu Alt and its letter opened goes on being used by the
            // keyboard, so its letters stay underlined.
            menuOpenedByKey_ = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
            repaintCaptions();
        }
        break;
    case QEvent::Hide:
        if (menuOpenedByKey_ && qobject_cast<QMenu*>(watched)
            && !QApplication::activePopupWidget()) {
            menuOpenedByKey_ = false;
            repaintCaptions();
        }
        break;
    case QEvent::ApplicationDeactivate:
        // Alt released in another program's window never reaches ours.
        if (altHeld_ || menuOpenedByKey_) {
            altHeld_ = menuOpenedByKey_ = false;
            repaintCaptions();
        }
        break;
    default:
        break;
    }
    return false;
}

// Captions are drawn when painted, so every visible control is painted again.
void AccessKeyUnderlines::repaintCaptions()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->isVisible())
            widget->update();
    }
}

} // namespace cashvane

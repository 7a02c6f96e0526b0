#include "KeyboardFocusFrame.h"

#include <QApplication>
#include <QFocusEvent>

namespace cashvane {

namespace {

KeyboardFocusFrame* installed = nullptr;

} // namespace

KeyboardFocusFrame::KeyboardFocusFrame(QApplication& application)
    : QObject(&application)
{
    installed = this;
    application.installEventFilter(this);
}

QWidget* KeyboardFocusFrame::framed()
{
    if (!installed || !installed->frame_ || !installed->frame_->isVisible())
        return nullptr;
    return installed->frame_->widget();
}

bool KeyboardFocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched->isWidgetType())
        focusMoved(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
    return false;
}

// Tab, Shift+Tab and access keys move the focus by the keyboard; a click, a
// window's activation or the program itself do not.
void KeyboardFocusFrame::focusMoved(QWidget* now, Qt::FocusReason reason)
{
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
    if (!byKeyboard || now->isWindow()) {
        if (frame_)
            frame_->setWidget(nullptr);
        return;
    }
    if (!frame_)
        frame_ = new QFocusFrame(now);
    frame_->setWidget(now);
}

} // namespace cashvane

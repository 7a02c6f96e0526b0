#pragma once

#include <QFocusFrame>
#include <QObject>
#include <QPointer>

class QApplication;

// A frame around the control that has the keyboard focus, for those who move
// through a window with Tab and the arrow keys. It appears when the focus
// moved by the keyboard and goes when a click moves it, so a window used with
// the mouse looks as it always has. The frame is a QFocusFrame, which the
// program's style (ProgramStyle) draws in the palette's highlight colour.
namespace cashvane {

class KeyboardFocusFrame : public QObject {
public:
    // Follows the focus in every window of the application, which owns it.
    explicit KeyboardFocusFrame(QApplication& application);

    // The control the frame is around now, or null.
    static QWidget* framed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* now, Qt::FocusReason reason);

    QPointer<QFocusFrame> frame_;
};

} // namespace cashvane

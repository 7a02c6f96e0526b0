#pragma once

#include <QObject>

class QApplication;

// Access keys are underlined while Alt is held, and in a menu that Alt and a
// letter opened until that menu closes, as desktops do: captions look as they
// always have until someone reaches for the keyboard. The program's style
// (ProgramStyle) asks shown() each time it draws a caption.
namespace cashvane {

class AccessKeyUnderlines : public QObject {
public:
    // Follows the Alt key in every window of the application, which owns it.
    explicit AccessKeyUnderlines(QApplication& application);

    static bool shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void repaintCaptions();

    bool altHeld_ = false;
    bool menuOpenedByKey_ = false;
};

} // namespace cashvane

#pragma once

#include <QProxyStyle>

class QApplication;

// The desktop's widget style (or the one -style names), with two things the
// program's windows need of it in whichever style that is:
//   - access keys are underlined only while Alt is held
//     (AccessKeyUnderlines), so every caption looks as it always has;
//   - the frame around the control with the keyboard focus
//     (KeyboardFocusFrame) is a plain ring in the palette's highlight
//     colour, which every style then shows alike.
// Everything else is the style's own.
namespace cashvane {

class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr, QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

// Gives the application the program's style over the style it has now, the
// keyboard focus frame and the access keys' underlines.
void installProgramStyle(QApplication& application);

} // namespace cashvane

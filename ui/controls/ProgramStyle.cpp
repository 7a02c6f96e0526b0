/*
 * Wraps the desktop's style in a proxy that changes two answers. Whether access keys are
 * underlined follows AccessKeyUnderlines::shown() at each query. The focus frame is painted as one
 * flat fill in the highlight colour. Every other hint and element passes through to the base
 * style.
 */
#include "ProgramStyle.h"

#include "AccessKeyUnderlines.h"
#include "KeyboardFocusFrame.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace cashvane {

ProgramStyle::ProgramStyle(QStyle* base)
    : QProxyStyle(base)
{
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return AccessKeyUnderlines::shown() ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    if (element == CE_FocusFrame) {
        // Filling the frame's whole rect with the palette's highlight brush draws it the same way
        // whatever the base style would do.
        painter->fillRect(option->rect, option->palette.highlight());
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void installProgramStyle(QApplication& application)
{
    // A new instance of the style now in use, made from its name, becomes the proxy's base, and
    // the proxy then owns it.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new ProgramStyle(base));
    new KeyboardFocusFrame(application);
    new AccessKeyUnderlines(application);
}

} // namespace cashvane

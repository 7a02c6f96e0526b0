#include "LayoutFont.h"

namespace cashvane {

QFont layoutFont()
{
    // "Arial" comes through fontconfig as a metric-compatible face (on
    // Debian, Liberation Sans), as in the chart. It is sized in pixels, so
    // the text keeps its proportion to the pixel geometry at any dots per
    // inch, and lightly hinted, so letters are measured by their outlines
    // whatever hinting the desktop asks for: the widths that decide whether
    // a caption fits are the same on every machine.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace cashvane

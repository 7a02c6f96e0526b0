/*
 * Builds the dark test palette from a default QPalette by setting a fixed colour for each listed
 * role. setColor without a group sets the colour in every colour group. Roles that are not listed
 * keep the defaults of a fresh palette.
 */
#include "DarkPalette.h"

#include <initializer_list>
#include <utility>

namespace cashvane::test {

QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    QPalette dark;
    // The role and colour pairs are walked as one braced list, so giving another role a colour
    // means adding one pair.
    for (const auto& [role, colour] :
        std::initializer_list<std::pair<QPalette::ColorRole, QColor>> {
            { QPalette::Window, window }, { QPalette::WindowText, Qt::white },
            { QPalette::Base, base }, { QPalette::AlternateBase, window },
            { QPalette::Text, Qt::white }, { QPalette::Button, window },
            { QPalette::ButtonText, Qt::white }, { QPalette::Highlight, QColor(42, 130, 218) },
            { QPalette::HighlightedText, Qt::black }, { QPalette::ToolTipBase, window },
            { QPalette::ToolTipText, Qt::white }, { QPalette::PlaceholderText, Qt::gray },
            { QPalette::Light, QColor(80, 80, 80) }, { QPalette::Midlight, QColor(66, 66, 66) },
            { QPalette::Mid, QColor(40, 40, 40) }, { QPalette::Dark, QColor(30, 30, 30) },
            { QPalette::Shadow, Qt::black } })
        dark.setColor(role, colour);
    return dark;
}

} // namespace cashvane::test

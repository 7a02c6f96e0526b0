#pragma once

#include <QPalette>

// A dark scheme such as desktops' dark themes and qt6ct's "darker" give, for
// the tests and the screenshot of the window in a dark theme.
namespace cashvane::test {

QPalette darkPalette();

} // namespace cashvane::test

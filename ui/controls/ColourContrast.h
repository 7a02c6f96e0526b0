#pragma once

#include <QColor>

// How well a text colour reads on a background, as the Web Content
// Accessibility Guidelines measure it: the ratio of the two colours' relative
// luminances, each plus 0.05, from 1 (none) to 21 (black on white). Text that
// reads well has at least 4.5.
namespace cashvane {

inline constexpr double kReadableContrast = 4.5;

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// Whether a background is a light one: black text reads better on it than
// white.
bool isLight(const QColor& background);

// Black or white, whichever reads better on the background.
QColor textColourOn(const QColor& background);

// The colour as given where it reads on the background, or on a dark
// background the lightest shade of it that is needed to read: green stays
// green and red red, only lighter.
QColor readableShade(const QColor& colour, const QColor& background);

// The text colour taken part of the way toward the background, as far as it
// still reads on it: for rows shown for information beside the ones that
// matter.
QColor quietShade(const QColor& text, const QColor& background);

} // namespace cashvane

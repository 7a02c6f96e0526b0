#include "ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace cashvane {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour mixed with white: 0 gives the colour, 1 white.
QColor towards(const QColor& colour, const QColor& target, double share)
{
    const auto mix = [share](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * share));
    };
    return QColor(mix(colour.red(), target.red()), mix(colour.green(), target.green()),
        mix(colour.blue(), target.blue()));
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isLight(const QColor& background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
}

QColor textColourOn(const QColor& background)
{
    return isLight(background) ? QColor(Qt::black) : QColor(Qt::white);
}

// A light background keeps the colour as the window has always shown it.
QColor readableShade(const QColor& colour, const QColor& background)
{
    if (isLight(background) || contrastRatio(colour, background) >= kReadableContrast)
        return colour;
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) {
        const QColor lighter = towards(colour, Qt::white, static_cast<double>(step) / kSteps);
        if (contrastRatio(lighter, background) >= kReadableContrast)
            return lighter;
    }
    return Qt::white;
}

// Stops short of the background by whole steps, so the shade stays the same
// for a palette whatever order the rows are drawn in.
QColor quietShade(const QColor& text, const QColor& background)
{
    constexpr int kSteps = 20;
    constexpr int kFurthest = 12; // 60% of the way
    for (int step = kFurthest; step > 0; --step) {
        const QColor mixed = towards(text, background, static_cast<double>(step) / kSteps);
        if (contrastRatio(mixed, background) >= kReadableContrast)
            return mixed;
    }
    return text;
}

} // namespace cashvane

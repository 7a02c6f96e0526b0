#pragma once

#include "engine/chart/BalanceChart.h"
#include "engine/chart/PieChart.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

// Comparing a drawn chart with a committed one. Every pixel our own code
// paints must match to the bit. Letters are FreeType's and Qt's: their
// antialiased edges vary by a level or two with the machine's processor and
// library builds, so inside the box of each text a pixel may differ by up to
// kLetterEdgeTolerance in each channel. A letter missing, moved or drawn in
// another colour still differs by far more than that.
namespace cashvane::test {

inline constexpr int kLetterEdgeTolerance = 24;

// The boxes the texts' letters can reach: the advance and the ink of each
// text, one pixel more all round for the antialiased edge.
std::vector<QRect> textBoxes(const ChartTextPlaces& places);
std::vector<QRect> textBoxes(const BalanceChartLayout& layout);

// Empty when the pictures agree; otherwise how many pixels differ and where
// the first one is.
QString pictureDifference(
    const QImage& expected, const QImage& actual, const std::vector<QRect>& textBoxes);

// Compares `actual` with golden/NAME.png; when they differ, saves the drawn
// picture beside the test and fails, saying where both are.
void expectGoldenPicture(
    const QString& name, const QImage& actual, const std::vector<QRect>& textBoxes);

} // namespace cashvane::test

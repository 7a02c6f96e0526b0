#include "ChartPictures.h"
#include "GoldenPicture.h"
#include "engine/chart/PieChart.h"
#include "engine/chart/PieGeometry.h"
#include "tests/support/CaseName.h"
#include <algorithm>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::pictureDifference;
using test::slice;
using test::textBoxes;

// Whole pictures compared with ones a person has looked at and committed,
// as GoldenPicture.h compares them. A new version of the Liberation fonts
// may still change the letters beyond the tolerance; the message says how to
// review and accept.
struct GoldenCase {
    const char* name;
    const char* file; // in golden/, without ".png"
    ChartSlices slices;
};

std::vector<GoldenCase> goldenCases()
{
    ChartSlices fourteen {
        slice(450, QStringLiteral("Rent/Mortgage (450.00)"), { 207, 186, 119 }),
        slice(120, QStringLiteral("Groceries (120.50)"), { 119, 165, 207 }),
        slice(60, QStringLiteral("Electricity (60.00)"), { 186, 207, 119 }),
        slice(35, QStringLiteral("Phone (35.00)"), { 212, 146, 146 }),
        slice(210, QStringLiteral("Car Loan (210.00)"), { 135, 225, 218 }),
    };
    const ChartSlices five = fourteen;
    for (int k = 6; k <= 14; ++k)
        fourteen.push_back(slice(10 * k, QStringLiteral("Expense %1 (%2.00)").arg(k).arg(10 * k),
            QColor(88 + 11 * k, 255 - 9 * k, 100 + 7 * k)));
    return { { "NoData", "no-data", {} }, { "FiveExpenses", "five-expenses", five },
        { "FourteenExpenses", "fourteen-expenses", fourteen } };
}

class GoldenChartTest : public testing::TestWithParam<GoldenCase> { };

TEST_P(GoldenChartTest, MatchesTheCommittedPicture)
{
    test::expectGoldenPicture(QString::fromLatin1(GetParam().file),
        drawExpensesChart(GetParam().slices),
        textBoxes(expensesChartTextPlaces(GetParam().slices)));
}

INSTANTIATE_TEST_SUITE_P(
    Charts, GoldenChartTest, testing::ValuesIn(goldenCases()), test::CaseName());

// The comparison lets letter edges vary and nothing else: each change below
// is made to a correctly drawn chart, which is then compared with the
// unchanged one.
struct Change {
    const char* name;
    void (*apply)(QImage& picture, const ChartSlices& slices);
    bool caught;
};

const std::vector<QRect> kNoBoxes;

std::vector<QRect> boxesOf(const ChartSlices& slices)
{
    return textBoxes(expensesChartTextPlaces(slices));
}

// Every channel of every pixel that passes the test moves by `levels`.
void shiftChannels(QImage& picture, int levels, bool (*where)(const std::vector<QRect>&, QPoint),
    const ChartSlices& slices)
{
    const std::vector<QRect> boxes = boxesOf(slices);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!where(boxes, { x, y }))
                continue;
            const QRgb pixel = picture.pixel(x, y);
            const auto shifted = [levels](int value) { return std::clamp(value + levels, 0, 255); };
            picture.setPixel(
                x, y, qRgb(shifted(qRed(pixel)), shifted(qGreen(pixel)), shifted(qBlue(pixel))));
        }
    }
}

bool inAText(const std::vector<QRect>& boxes, QPoint p)
{
    return std::any_of(
        boxes.begin(), boxes.end(), [p](const QRect& box) { return box.contains(p); });
}

// One pixel low in the chart, where no text reaches.
bool onePixelOutsideTheTexts(const std::vector<QRect>& boxes, QPoint p)
{
    return !inAText(boxes, p) && p == QPoint(150, 200);
}

// The black arc at the top of the pie, one pixel higher.
void moveTheArcUp(QImage& picture, const ChartSlices& slices)
{
    const PieGeometry pie = pieGeometry(0, 0, kExpensesChartWidth, kExpensesChartHeight);
    const int x = pie.centre.x();
    int y = pie.centre.y() - pie.radius - 2;
    while (y < pie.centre.y() && picture.pixel(x, y) != qRgb(0, 0, 0))
        ++y;
    ASSERT_LT(y, pie.centre.y()) << "no arc above the centre";
    ASSERT_FALSE(inAText(boxesOf(slices), { x, y - 1 }));
    picture.setPixel(x, y - 1, qRgb(0, 0, 0));
    picture.setPixel(x, y, picture.pixel(x, y + 1));
}

void fillTheFirstSliceOneLevelRedder(QImage& picture, const ChartSlices& slices)
{
    ChartSlices changed = slices;
    QColor& colour = changed.front().colour;
    colour.setRed(colour.red() + 1);
    drawExpensesChart(picture, changed);
}

void leaveTheTitleOut(QImage& picture, const ChartSlices& slices)
{
    drawPieChart(picture, slices, static_cast<int>(slices.size()), 0, 0, kExpensesChartWidth,
        kExpensesChartHeight, kExpensesChartScheme, QString());
}

// The last label's letters, one pixel lower.
void lowerTheLastLabel(QImage& picture, const ChartSlices& slices)
{
    const QRect box = boxesOf(slices).back();
    const QImage letters = picture.copy(box);
    for (int y = box.top() + 1; y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            picture.setPixel(x, y, letters.pixel(x - box.left(), y - box.top() - 1));
    }
}

const Change kChanges[] = {
    { "LetterEdgesTwoLevelsLighter",
        [](QImage& p, const ChartSlices& s) { shiftChannels(p, 2, inAText, s); }, false },
    { "OnePixelOutsideTheTextsOneLevelLighter",
        [](QImage& p, const ChartSlices& s) { shiftChannels(p, 1, onePixelOutsideTheTexts, s); },
        true },
    { "TheArcOnePixelHigher", moveTheArcUp, true },
    { "TheFirstSliceFilledOneLevelRedder", fillTheFirstSliceOneLevelRedder, true },
    { "TheTitleLeftOut", leaveTheTitleOut, true },
    { "TheLastLabelOnePixelLower", lowerTheLastLabel, true },
};

class GoldenComparison : public testing::TestWithParam<Change> { };

TEST_P(GoldenComparison, CatchesWhatOurCodeDrawsAndLetsLetterEdgesVary)
{
    const ChartSlices slices = goldenCases()[1].slices;
    const QImage drawn = drawExpensesChart(slices);
    QImage changed = drawn;
    GetParam().apply(changed, slices);
    const QString problem = pictureDifference(drawn, changed, boxesOf(slices));
    EXPECT_EQ(!problem.isEmpty(), GetParam().caught) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Changes, GoldenComparison, testing::ValuesIn(kChanges), test::CaseName());

} // namespace
} // namespace cashvane

/*
 * Checks the expenses chart's legend by drawing whole charts and reading single pixels: the
 * frame's sides and ends, each row's bordered colour square and its label, the box moving left
 * over the pie for a long label, and clipping when the rows run past the picture. Each test asks
 * legendGeometry where the legend goes, through legendOf, and reads the picture at offsets from
 * legend.x and legend.y, so the checks follow the computed place rather than fixed positions.
 */
#include "engine/chart/Legend.h"
#include "ChartPictures.h"
#include "engine/chart/PieChart.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::colourAt;

// The legend of a 300 × 220 chart at the origin whose pie takes 195 pixels, sized by the widest
// label and the number of rows; the tests find the drawn legend at the place it returns.
LegendGeometry legendOf(const ChartSlices& slices)
{
    return legendGeometry(
        0, 0, 300, 220, 195, widestLabel(slices), static_cast<int>(slices.size()));
}

// One frame height to check: rows is the number of slices drawn, top and bottom the frame's
// expected first and last rows.
struct FrameCase {
    const char* name;
    int rows;
    int top; // the frame's first row
    int bottom; // and its last
};

class LegendFrameTest : public testing::TestWithParam<FrameCase> { };

TEST_P(LegendFrameTest, RunsFromTopToBottomAroundWhite)
{
    const ChartSlices slices = test::numberedSlices(GetParam().rows, 10);
    const QImage picture = drawExpensesChart(slices);
    const LegendGeometry legend = legendOf(slices);
    // The frame lies 5 pixels left of the squares, and its right side at legend.x + width − 4.
    const int frameLeft = legend.x - 5;
    const int frameRight = legend.x + legend.width - 4;

    for (int y = GetParam().top; y <= GetParam().bottom; ++y) {
        EXPECT_EQ(colourAt(picture, frameLeft, y), test::kBlack) << "left side, y " << y;
        EXPECT_EQ(colourAt(picture, frameRight, y), test::kBlack) << "right side, y " << y;
    }
    // The pixels just above the top, just below the bottom and just right of the right side are
    // not black, so the frame ends exactly at the expected rows and columns.
    EXPECT_NE(colourAt(picture, frameLeft, GetParam().top - 1), test::kBlack);
    EXPECT_NE(colourAt(picture, frameLeft, GetParam().bottom + 1), test::kBlack);
    EXPECT_NE(colourAt(picture, frameRight + 1, GetParam().top + 1), test::kBlack);
    // Inside the frame: white where no square or letter is.
    EXPECT_EQ(colourAt(picture, frameLeft + 1, GetParam().top + 1), test::kWhite);
    EXPECT_EQ(colourAt(picture, frameRight - 1, GetParam().bottom - 1), test::kWhite);
}

// These rows match the OneEntry and ElevenEntries cases of LegendGeometryTest: one row gives 109
// to 130, eleven give 24 to 215.
INSTANTIATE_TEST_SUITE_P(Rows, LegendFrameTest,
    testing::Values(
        FrameCase { "OneEntry", 1, 109, 130 }, FrameCase { "ElevenEntries", 11, 24, 215 }),
    test::CaseName());

TEST(LegendTest, EachRowHasABorderedSquareOfTheBaseColourAndItsLabel)
{
    const ChartSlices slices = test::numberedSlices(3, 10);
    const QImage picture = drawExpensesChart(slices);
    const LegendGeometry legend = legendOf(slices);
    for (int k = 0; k < 3; ++k) {
        // Rows are 17 pixels apart; each square's black border runs from (0, 0) to (11, 11) from
        // the row's corner, with the slice colour from 1 to 10 and white at 12.
        const int y = legend.y + 17 * k;
        EXPECT_EQ(colourAt(picture, legend.x, y), test::kBlack);
        EXPECT_EQ(colourAt(picture, legend.x + 11, y + 11), test::kBlack);
        EXPECT_EQ(
            colourAt(picture, legend.x + 1, y + 1), slices[static_cast<std::size_t>(k)].colour);
        EXPECT_EQ(
            colourAt(picture, legend.x + 10, y + 10), slices[static_cast<std::size_t>(k)].colour);
        EXPECT_EQ(colourAt(picture, legend.x + 12, y + 5), test::kWhite);
        // Counts the non-white pixels in a 44 × 13 box starting 16 pixels right of the square;
        // more than 20 means a label was drawn there.
        int inked = 0;
        for (int x = legend.x + 16; x < legend.x + 60; ++x) {
            for (int row = y - 1; row < y + 12; ++row)
                inked += colourAt(picture, x, row) != test::kWhite ? 1 : 0;
        }
        EXPECT_GT(inked, 20) << "no label in row " << k + 1;
    }
}

TEST(LegendTest, ALongLabelMovesTheLegendOverThePie)
{
    const ChartSlices slices { test::slice(450,
        QStringLiteral("Rent/Mortgage and every other housing cost (450.00)"),
        QColor(207, 186, 119)) };
    // A box at least 104 wide is where LegendGeometryTest's frame stops moving left and stays at x
    // 158, so the one-row frame is expected at x 158 from y 109 to 130.
    ASSERT_GE(widestLabel(slices) + 12, 104);
    const QImage picture = drawExpensesChart(slices);
    for (int y = 109; y <= 130; ++y)
        EXPECT_EQ(colourAt(picture, 158, y), test::kBlack) << "y " << y;
    // The box covers the pie's right part; left of it the pie shows.
    EXPECT_EQ(colourAt(picture, 159, 120), test::kWhite);
    EXPECT_NE(colourAt(picture, 157, 120), test::kWhite);
    // Not the frame's colours either, so the pixel at x 157 is the pie's fill.
    EXPECT_FALSE(test::isFrameColour(picture, 157, 120));
}

TEST(LegendTest, ALegendTallerThanThePictureIsClippedAtBothEdges)
{
    const ChartSlices slices = test::numberedSlices(14, 10);
    const QImage picture = drawExpensesChart(slices);
    const LegendGeometry legend = legendOf(slices);
    // With 14 rows the frame runs from y −1 to 241, past both edges of the 220-high picture.
    ASSERT_EQ(legend.y, 4); // the frame starts at y −1
    for (const int y : { 0, 219 })
        EXPECT_EQ(colourAt(picture, legend.x - 5, y), test::kBlack);
    // Inside the left side at the top row is white: the frame's top edge at y −1 lies outside the
    // picture.
    EXPECT_EQ(colourAt(picture, legend.x - 4, 0), test::kWhite);
    EXPECT_EQ(colourAt(picture, legend.x + 1, 4 + 1), slices[0].colour);
    // Row 13's square, from y 208 to 219, just fits; row 14's, at 225, lies
    // below the picture.
    EXPECT_EQ(colourAt(picture, legend.x + 1, 208 + 1), slices[12].colour);
}

} // namespace
} // namespace cashvane

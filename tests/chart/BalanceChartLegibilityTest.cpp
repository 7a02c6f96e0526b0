#include "BalanceProfiles.h"
#include "GoldenPicture.h"
#include "engine/chart/BalanceChart.h"
#include "tests/support/CaseName.h"

#include <QFontMetrics>

#include <algorithm>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

// Whether everything the balance chart draws can be read: the legend inside
// the picture with an entry for every line, colours told apart, the low
// point's label over no line, and limits unlike the grid.
namespace cashvane {
namespace {

using namespace test;

struct ChartCase {
    const char* name;
    BalanceChartLayout (*layout)();
    std::size_t accountsNotDrawn;
    bool roomInThePlot; // for the low point's label

    friend void PrintTo(const ChartCase& c, std::ostream* out) { *out << c.name; }
};

BalanceChartLayout layoutOf(Profile (*profile)())
{
    return balanceChartLayout(forecastOf(profile()));
}

// The What If chart, with the rent left out of the two accounts' profile.
BalanceChartLayout comparisonLayout()
{
    Profile withoutRent = twoAccounts();
    withoutRent.expenses.remove(1);
    return comparisonChartLayout(forecastOf(twoAccounts()), forecastOf(withoutRent));
}

const ChartCase kCharts[] = {
    { "TwoAccounts", [] { return layoutOf(twoAccounts); }, 0, true },
    { "TwoOfEightOverTheirLimits", [] { return layoutOf(eightAccountsTwoOverdrawn); }, 6, true },
    { "FiveOfSevenWithLeastRoom", [] { return layoutOf(sevenAccountsNoneOverdrawn); }, 2, true },
    { "SevenLongNamesOverTheirLimits", [] { return layoutOf(sevenLongNamesAllOverdrawn); }, 2,
        true },
    { "SwingingEveryWeek", [] { return layoutOf(swingingEveryWeek); }, 0, false },
    { "Comparison", comparisonLayout, 0, true },
};

const QRect kPicture(0, 0, kBalanceChartWidth, kBalanceChartHeight);

class BalanceChartLegibility : public testing::TestWithParam<ChartCase> { };

// A long name may be cut short, and then ends in "…".
bool namesLine(const QString& shown, const QString& name)
{
    return shown == name
        || (shown.endsWith(u'…') && shown.size() > 1 && name.startsWith(shown.chopped(1)));
}

TEST_P(BalanceChartLegibility, TheLegendFitsAboveThePlotWithAnEntryPerLineAndTheNote)
{
    const BalanceChartLayout layout = GetParam().layout();
    const QFontMetrics metrics(chartLegendFont());
    std::vector<int> linesNamed;
    std::set<int> rowTops;
    for (std::size_t k = 0; k < layout.legend.size(); ++k) {
        const LegendEntry& entry = layout.legend[k];
        SCOPED_TRACE(entry.text.text.toStdString());
        const QRect text(entry.text.topLeft,
            QSize(metrics.horizontalAdvance(entry.text.text), metrics.height()));
        EXPECT_TRUE(entry.box.contains(text)) << "the text sticks out of its entry";
        EXPECT_TRUE(kPicture.contains(entry.box)) << "the entry runs off the picture";
        EXPECT_LT(entry.box.bottom(), layout.plot.top()) << "the entry is over the plot";
        for (std::size_t other = 0; other < k; ++other)
            EXPECT_FALSE(entry.box.intersects(layout.legend[other].box)) << "over entry " << other;
        rowTops.insert(entry.box.top());
        if (entry.line >= 0) {
            linesNamed.push_back(entry.line);
            EXPECT_TRUE(namesLine(
                entry.text.text, layout.lines.at(static_cast<std::size_t>(entry.line)).name));
        }
    }
    EXPECT_LE(rowTops.size(), 2u);

    std::vector<int> everyLine(layout.lines.size());
    std::iota(everyLine.begin(), everyLine.end(), 0);
    EXPECT_EQ(linesNamed, everyLine) << "one entry per line, in their order";

    const std::size_t notDrawn = GetParam().accountsNotDrawn;
    ASSERT_FALSE(layout.legend.empty());
    const LegendEntry& last = layout.legend.back();
    EXPECT_EQ(last.line<0, notDrawn> 0) << "the note is there whenever accounts are not drawn";
    if (notDrawn > 0) {
        EXPECT_EQ(last.text.text, QStringLiteral("and %1 more in the table").arg(notDrawn));
    }
}

// Okabe and Ito's eight colours, which stay apart with every common
// colour-vision deficiency.
const std::vector<QColor> kOkabeIto { { 0, 0, 0 }, { 230, 159, 0 }, { 86, 180, 233 },
    { 0, 158, 115 }, { 240, 228, 66 }, { 0, 114, 178 }, { 213, 94, 0 }, { 204, 121, 167 } };

bool isBlue(const QColor& colour)
{
    return colour.hsvHue() >= 180 && colour.hsvHue() <= 250 && colour.hsvSaturationF() > 0.3f;
}

// Colours drawn beside the total's must be Okabe and Ito's, none the total's,
// none twice and no two of them blue.
void expectToldApart(const std::vector<QColor>& colours, const QColor& total)
{
    EXPECT_LE(colours.size(), kMostAccountLines);
    for (std::size_t k = 0; k < colours.size(); ++k) {
        SCOPED_TRACE(colours[k].name().toStdString());
        EXPECT_NE(std::find(kOkabeIto.begin(), kOkabeIto.end(), colours[k]), kOkabeIto.end());
        EXPECT_NE(colours[k], total);
        for (std::size_t other = 0; other < k; ++other)
            EXPECT_NE(colours[k], colours[other]);
    }
    EXPECT_LE(std::count_if(colours.begin(), colours.end(), isBlue), 1);
}

TEST_P(BalanceChartLegibility, TheLinesColoursAreToldApartFromEachOtherAndTheTotal)
{
    const BalanceChartLayout layout = GetParam().layout();
    std::vector<QColor> colours;
    for (std::size_t k = 1; k < layout.lines.size(); ++k)
        colours.push_back(layout.lines[k].colour);
    expectToldApart(colours, layout.lines.front().colour);
}

TEST(BalanceChartPalette, EveryAccountColourIsToldApartFromTheOthersAndTheTotal)
{
    expectToldApart({ kAccountLineColours.begin(), kAccountLineColours.end() }, Qt::black);
}

// The chart as drawn without the low point's label, to see what it covers.
QImage drawnWithoutTheLabel(BalanceChartLayout layout)
{
    for (std::size_t k = 0; k < layout.smallTexts.size(); ++k) {
        if (layout.smallTexts[k].text.startsWith(u"Lowest")) {
            layout.smallTexts.erase(layout.smallTexts.begin() + static_cast<std::ptrdiff_t>(k));
            layout.smallTextColours.erase(
                layout.smallTextColours.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    }
    layout.lowPointBox = QRect();
    return drawBalanceChart(layout);
}

// The box a text's letters can reach, as the golden pictures take it.
QRect letterBox(const PlacedText& text, bool inTitleFont)
{
    BalanceChartLayout alone;
    (inTitleFont ? alone.titleTexts : alone.smallTexts).push_back(text);
    return textBoxes(alone).front();
}

TEST_P(BalanceChartLegibility, TheLowPointsLabelCoversNoLineAndNoOtherText)
{
    const BalanceChartLayout layout = GetParam().layout();
    const QRect label = layout.lowPointBox;
    ASSERT_TRUE(kPicture.contains(label));
    EXPECT_EQ(layout.plot.contains(label), GetParam().roomInThePlot);
    std::set<QRgb> lineColours { qRgb(0, 0, 0) }; // the total's and the low point's mark
    for (const BalanceLine& line : layout.lines)
        lineColours.insert(line.colour.rgb());
    const QImage bare = drawnWithoutTheLabel(layout);
    int covered = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x)
            covered += lineColours.count(bare.pixel(x, y)) > 0 ? 1 : 0;
    }
    EXPECT_EQ(covered, 0) << "line pixels under the label at " << label.x() << ", " << label.y();

    int inside = 0;
    for (const PlacedText& text : layout.smallTexts) {
        const QRect box = letterBox(text, false);
        if (text.text.startsWith(u"Lowest")) {
            EXPECT_TRUE(label.adjusted(-1, -1, 1, 1).contains(box));
            ++inside;
        } else {
            EXPECT_FALSE(box.intersects(label)) << text.text.toStdString();
        }
    }
    for (const PlacedText& title : layout.titleTexts)
        EXPECT_FALSE(letterBox(title, true).intersects(label));
    EXPECT_EQ(inside, 1);
}

INSTANTIATE_TEST_SUITE_P(Charts, BalanceChartLegibility, testing::ValuesIn(kCharts), CaseName());

// The row of the picture an amount is drawn at, as the chart scales it.
int rowOf(const BalanceChartLayout& layout, Cents amount)
{
    const double share = static_cast<double>(layout.top - amount)
        / static_cast<double>(layout.top - layout.bottom);
    return layout.plot.top() + static_cast<int>(std::lround(share * layout.plot.height()));
}

// How many rows near `y` are `colour` over more than `share` of the plot's
// width.
int rowsInColour(const QImage& picture, const BalanceChartLayout& layout, int y,
    const QColor& colour, double share)
{
    int rows = 0;
    for (int row = y - 3; row <= y + 3; ++row) {
        int inColour = 0;
        for (int x = layout.plot.left() + 1; x < layout.plot.right(); ++x)
            inColour += picture.pixel(x, row) == colour.rgb() ? 1 : 0;
        rows += inColour > share * layout.plot.width() ? 1 : 0;
    }
    return rows;
}

TEST(BalanceChartPicture, DrawsEachLimitDashedInItsAccountsColourHeavierThanTheGrid)
{
    const QColor account = kAccountLineColours[1];
    const QPen limit = limitLinePen(account);
    const QPen grid = gridLinePen();
    EXPECT_EQ(limit.color(), account);
    EXPECT_EQ(limit.style(), Qt::DashLine);
    EXPECT_EQ(grid.style(), Qt::SolidLine);
    EXPECT_GE(limit.widthF(), 2 * grid.widthF());

    const DailyForecast forecast = forecastOf(eightAccountsTwoOverdrawn());
    const BalanceChartLayout layout = balanceChartLayout(forecast);
    const QImage picture = drawBalanceChart(forecast);
    const BalanceLine& line = layout.lines.at(1);
    const int y = rowOf(layout, *line.limitLine);
    EXPECT_EQ(rowsInColour(picture, layout, y, line.colour, 0.33), 2) << "the limit at row " << y;
    EXPECT_EQ(rowsInColour(picture, layout, y, line.colour, 0.9), 0) << "the limit is not dashed";
    // The grid line between the plot's edges and away from 0.
    const Cents gridAmount = layout.gridAmounts.at(layout.gridAmounts.size() - 2);
    ASSERT_LT(gridAmount, 0);
    EXPECT_EQ(rowsInColour(picture, layout, rowOf(layout, gridAmount), grid.color(), 0.5), 1);
}

} // namespace
} // namespace cashvane

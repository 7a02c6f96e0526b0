/*
 * Tests the balance chart against forecasts of fixed profiles. It checks which accounts get lines
 * and in what order, the steps each line follows, the low-point and axis texts, and the date axis
 * for each horizon. It also checks the mapping between x and days, the What If comparison chart,
 * cutting long lines down to pixel columns, unknown balances, and whole pictures against committed
 * ones. Each test builds a DailyForecast, turns it into a BalanceChartLayout with
 * balanceChartLayout or comparisonChartLayout, and checks the layout or its drawing.
 */
#include "engine/chart/BalanceChart.h"
#include "BalanceProfiles.h"
#include "GoldenPicture.h"
#include "engine/chart/DateAxis.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace cashvane {
namespace {

using test::eightAccountsTwoOverdrawn;
using test::forecastOf;
using test::fullProfile;
using test::sevenAccountsNoneOverdrawn;
using test::sevenLongNamesAllOverdrawn;
using test::twoAccounts;

// The lines' names in drawn order, total first, so a case can compare them as one list.
std::vector<QString> lineNames(const BalanceChartLayout& layout)
{
    std::vector<QString> names;
    for (const BalanceLine& line : layout.lines)
        names.push_back(line.name);
    return names;
}

// Exact match, searched in smallTexts only; titles live in titleTexts.
bool hasText(const BalanceChartLayout& layout, const QString& text)
{
    return std::any_of(layout.smallTexts.begin(), layout.smallTexts.end(),
        [&text](const PlacedText& placed) { return placed.text == text; });
}

bool hasPoint(const BalanceLine& line, ChartPoint point)
{
    return std::find(line.points.begin(), line.points.end(), point) != line.points.end();
}

// Line accounts are numbered from 1, with 0 for the total, so account n is at index n - 1. at()
// throws rather than reading out of range if given 0.
const LineOutlook& accountOf(const DailyForecast& forecast, int account)
{
    return forecast.accounts.at(static_cast<std::size_t>(account - 1));
}

struct LinesCase {
    const char* name;
    Profile (*profile)();
    std::vector<QString> lines; // the total first
    const char* notDrawn; // the legend's last words, or "" when every account is drawn

    friend void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }
};

class BalanceChartLines : public testing::TestWithParam<LinesCase> { };

// Besides the listed lines, checks several rules. The note appears exactly when accounts are left
// out. The total has no limit line. Each account line carries its account's name, and a limit line
// at minus its overdraftLimit.
TEST_P(BalanceChartLines, DrawsTheAccountsInTroubleOrTheFiveWithLeastRoom)
{
    const DailyForecast forecast = forecastOf(GetParam().profile());
    const BalanceChartLayout layout = balanceChartLayout(forecast);
    EXPECT_EQ(lineNames(layout), GetParam().lines);
    const QString notDrawn = QString::fromLatin1(GetParam().notDrawn);
    // Any text with "more in the table" counts, so a note with the wrong number is still caught,
    // by hasText below.
    const bool saysMore = std::any_of(layout.smallTexts.begin(), layout.smallTexts.end(),
        [](const PlacedText& placed) { return placed.text.contains(u"more in the table"); });
    EXPECT_EQ(saysMore, !notDrawn.isEmpty());
    if (!notDrawn.isEmpty()) {
        EXPECT_TRUE(hasText(layout, notDrawn)) << notDrawn.toStdString();
    }
    EXPECT_EQ(layout.lines.front().account, 0);
    EXPECT_FALSE(layout.lines.front().limitLine.has_value());
    for (std::size_t k = 1; k < layout.lines.size(); ++k) {
        const BalanceLine& line = layout.lines[k];
        // limitLine is optional; comparing it with a plain amount fails when it is empty.
        EXPECT_EQ(line.limitLine, -accountOf(forecast, line.account).overdraftLimit) << k;
        EXPECT_EQ(line.name, accountOf(forecast, line.account).name);
    }
}

// The cases cover no accounts (total only), two accounts both drawn, and eight with two overdrawn
// (only those two). They also cover seven with none overdrawn (the five with least room) and seven
// all overdrawn (the five furthest over). Chosen lines keep account order rather than being
// ranked.
INSTANTIATE_TEST_SUITE_P(Profiles, BalanceChartLines,
    testing::Values(LinesCase { "NoAccounts", [] { return Profile(); }, { "Total" }, "" },
        LinesCase { "TwoAccounts", twoAccounts, { "Total", "Everyday", "Savings" }, "" },
        LinesCase { "TwoOverTheirLimits", eightAccountsTwoOverdrawn,
            { "Total", "Account 1", "Account 2" }, "and 6 more in the table" },
        LinesCase { "FiveWithLeastRoomInAccountOrder", sevenAccountsNoneOverdrawn,
            { "Total", "Account 2", "Account 3", "Account 4", "Account 5", "Account 6" },
            "and 2 more in the table" },
        LinesCase { "FiveFurthestOverTheirLimitsInAccountOrder", sevenLongNamesAllOverdrawn,
            { "Total", "Business Trading Account Number Two", "Emergency Fund Instant Access Saver",
                "Holiday and Christmas Savings Pot", "Credit Union Loan Repayment Account",
                "Children's Pocket Money Account" },
            "and 2 more in the table" }),
    test::CaseName());

// Each line's steps are the forecast's balances at the end of the days that
// change them, from the first day on.
TEST(BalanceChartSteps, AreTheForecastsBalancesOnTheDaysThatChangeThem)
{
    // Pay of 300.00 every Friday from 13 August into Everyday (400.00), rent
    // of 900.00 on the 1st from September; the groceries are paid in cash.
    const DailyForecast forecast = forecastOf(twoAccounts(), 30);
    // Cents at day offsets from forecast.first, 11 August 2010. Day 2 is the first Friday's pay,
    // 40000 + 30000. Day 21 is the rent on 1 September, 130000 - 90000 = 40000.
    const std::vector<ChartPoint> everyday = { { 0, 40000 }, { 2, 70000 }, { 9, 100000 },
        { 16, 130000 }, { 21, 40000 }, { 23, 70000 }, { 30, 100000 } };
    EXPECT_EQ(stepsOf(forecast, 1, forecast.first), everyday);
    // The braced list is parenthesised so its comma does not split the macro's arguments.
    EXPECT_EQ(stepsOf(forecast, 2, forecast.first), (std::vector<ChartPoint> { { 0, 150000 } }))
        << "Savings never moves";
    const BalanceChartLayout layout = balanceChartLayout(forecast);
    EXPECT_EQ(layout.lines.at(1).points, everyday) << "a month has room for every step";
}

TEST(BalanceChartTexts, LabelTheLowPointWithItsDateAndTheAxesWithMoney)
{
    const DailyForecast forecast = forecastOf(twoAccounts());
    const BalanceChartLayout layout = balanceChartLayout(forecast);
    ASSERT_TRUE(layout.lowest.has_value());
    // lowest->day is an offset from forecast.first: 1 September 2010 is day 21.
    EXPECT_EQ(layout.lowest->day, forecast.first.daysTo(forecast.total.lowestDate));
    EXPECT_EQ(layout.lowest->balance, forecast.total.lowest);
    // The first rent, before three weeks' pay have made up for it.
    EXPECT_EQ(forecast.total.lowestDate, QDate(2010, 9, 1));
    EXPECT_EQ(forecast.total.lowest, 176350);
    // 176350 cents shows as 1763.50, and the date as dd / MM / yy.
    EXPECT_TRUE(hasText(layout, QStringLiteral("Lowest 1763.50, 01 / 09 / 10")));
    EXPECT_TRUE(hasText(layout, centsText(layout.top)));
    EXPECT_TRUE(hasText(layout, centsText(layout.bottom)));
    EXPECT_EQ(layout.titleTexts.at(0).text, QStringLiteral("Projected Balance"));
    EXPECT_EQ(layout.first, QDate(2010, 8, 11));
    EXPECT_EQ(layout.last, QDate(2011, 8, 11));
}

// Months are named up to a year, January by its year; longer spans name only
// the years. Each label is centred on its month's tick, and none is dropped
// for want of room.
struct AxisCase {
    const char* name;
    Horizon horizon;
    std::size_t ticks;
    std::vector<QString> labels;

    friend void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.name; }
};

class BalanceChartDates : public testing::TestWithParam<AxisCase> { };

TEST_P(BalanceChartDates, NameTheMonthsUpToAYearAndTheYearsBeyond)
{
    // Mid-December, so the first month tick is January, labelled by its year "2027" instead of
    // "Jan".
    const QDate today(2026, 12, 14);
    const int days = horizonDays(GetParam().horizon, today);
    const DailyForecast forecast = forecastDays(
        test::sevenAccountsNoneOverdrawn(), calendarTime(2026, 12, 14, 9, 30, 0), days);
    const BalanceChartLayout layout = balanceChartLayout(forecast);
    EXPECT_EQ(layout.monthTicks.size(), GetParam().ticks);
    std::vector<QString> labels;
    for (const PlacedText& text : layout.smallTexts) {
        // Axis labels are told apart from other small texts by sitting below the plot.
        if (text.topLeft.y() > layout.plot.bottom())
            labels.push_back(text.text);
    }
    EXPECT_EQ(labels, GetParam().labels);
    ASSERT_EQ(layout.labelTicks.size(), labels.size());

    // Rebuilds the axis with dateAxis over the same span and plot width. Each label tick must be
    // the plot's left edge plus that label's x.
    const DateAxis axis = dateAxis(layout.first, layout.last,
        { static_cast<int>(layout.first.daysTo(layout.last)), layout.plot.width() });
    ASSERT_EQ(axis.labels.size(), labels.size());
    for (std::size_t k = 0; k < axis.labels.size(); ++k)
        EXPECT_EQ(layout.labelTicks[k], layout.plot.left() + axis.labels[k].x) << k;
}

INSTANTIATE_TEST_SUITE_P(Horizons, BalanceChartDates,
    testing::Values(AxisCase { "ThreeMonths", Horizon::ThreeMonths, 3, { "2027", "Feb", "Mar" } },
        AxisCase {
            "SixMonths", Horizon::SixMonths, 6, { "2027", "Feb", "Mar", "Apr", "May", "Jun" } },
        AxisCase { "OneYear", Horizon::OneYear, 12,
            { "2027", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                "Dec" } },
        AxisCase { "TwoYears", Horizon::TwoYears, 24, { "2027", "2028" } },
        AxisCase {
            "FiveYears", Horizon::FiveYears, 60, { "2027", "2028", "2029", "2030", "2031" } }),
    test::CaseName());

TEST(BalanceChartDateAxis, ASpanWithNoMonthsBeginningIsLabelledWithItsEnds)
{
    // Ten days inside December, with no day beginning a month: no ticks, and the ends are labelled
    // with full dates at x 0 and x 456.
    const DateAxis axis = dateAxis(QDate(2026, 12, 14), QDate(2026, 12, 24), { 10, 456 });
    EXPECT_TRUE(axis.monthTicks.empty());
    EXPECT_EQ(
        axis.labels, (std::vector<AxisLabel> { { 0, "14 / 12 / 26" }, { 456, "24 / 12 / 26" } }));
    // 1 March to 1 April: both ends are first days, so both are ticks. Each is named by its month,
    // since neither is January.
    const DateAxis fromTheFirst = dateAxis(QDate(2027, 3, 1), QDate(2027, 4, 1), { 31, 456 });
    EXPECT_EQ(fromTheFirst.monthTicks, (std::vector<int> { 0, 456 })) << "both ends begin months";
    EXPECT_EQ(fromTheFirst.labels, (std::vector<AxisLabel> { { 0, "Mar" }, { 456, "Apr" } }));
}

// The What If window's chart: the plan with the changes bold and first, the
// plan as it is beside it, and the low point of the former labelled.
TEST(ComparisonChart, DrawsBothTotalsAndLabelsTheLowPointWithTheChanges)
{
    const Profile today = twoAccounts();
    Profile withoutRent = today;
    withoutRent.expenses.remove(1);
    const DailyForecast before = forecastOf(today);
    const DailyForecast after = forecastOf(withoutRent);
    // Removing the rent must change the total, or the comparison would draw two identical lines.
    ASSERT_NE(before.total, after.total);

    const BalanceChartLayout layout = comparisonChartLayout(before, after);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].name, "With the changes");
    EXPECT_EQ(layout.lines[1].name, "Today");
    EXPECT_EQ(layout.lines[0].colour, QColor(Qt::black));
    EXPECT_EQ(layout.lines[0].points, stepsOf(after, 0, after.first));
    // Both lines are stepped from after.first, so they share day offsets across the plot.
    EXPECT_EQ(layout.lines[1].points, stepsOf(before, 0, after.first));
    EXPECT_FALSE(layout.lines[1].limitLine);
    ASSERT_TRUE(layout.lowest.has_value());
    EXPECT_EQ(layout.lowest->balance, after.total.lowest);
    EXPECT_TRUE(hasText(layout,
        QStringLiteral("Lowest %1, %2")
            .arg(centsText(after.total.lowest), dayText(after.total.lowestDate))));
    // The vertical range covers both totals, not only the changed plan's, whose low without rent
    // is higher.
    EXPECT_LE(layout.bottom, before.total.lowest) << "today's line fits the plot too";
    EXPECT_EQ(
        drawComparisonChart(before, after).size(), QSize(kBalanceChartWidth, kBalanceChartHeight));
}

TEST(BalanceChartDays, APointOfTheWidthNamesTheNearestDayAndNoneOutsideThePlot)
{
    const BalanceChartLayout layout = balanceChartLayout(forecastOf(twoAccounts()));
    const QRect plot = layout.plot;
    const QDate first(2010, 8, 11);
    ASSERT_EQ(plot.width(), 456) << "the cases below are worked out for this width";
    // With 365 days over 456 pixels, x at left + 228 is day 182.5, which rounds up to 183. The
    // left edge plus the full width still names the last day. Anything left of the plot, or past
    // that point, gives a null date.
    const std::pair<int, QDate> cases[] = {
        { plot.left(), first },
        { plot.left() - 1, QDate() },
        { plot.left() + 5, first.addDays(4) }, // 5 x 365 / 456 = 4.0
        { plot.left() + 228, first.addDays(183) }, // 182.5, rounded up
        { plot.left() + plot.width(), QDate(2011, 8, 11) },
        { plot.left() + plot.width() + 1, QDate() },
        { 0, QDate() },
    };
    for (const auto& [x, date] : cases)
        EXPECT_EQ(dateAtChartX(layout, x), date) << "x " << x;
    // Up to a year, each day has a place of its own, and it names the day.
    for (QDate date = layout.first; date <= layout.last; date = date.addDays(1))
        ASSERT_EQ(dateAtChartX(layout, chartXOfDate(layout, date)), date)
            << dayText(date).toStdString();
    // A default layout has no dates, so any x names none.
    EXPECT_EQ(dateAtChartX(BalanceChartLayout(), 100), QDate()) << "no forecast shown";
}

// Five years of a full profile: far more steps than the plot has pixels
// across, so each line is cut down to its pixels, but the days the chart and
// the table name stay on it exactly.
class FiveYearsOfAFullProfile : public testing::Test {
protected:
    // Built once and shared by both tests of the suite, so the five-year forecast is computed a
    // single time. The static pointers are freed in TearDownTestSuite.
    static void SetUpTestSuite()
    {
        forecast_ = new DailyForecast(
            forecastOf(fullProfile(), horizonDays(Horizon::FiveYears, QDate(2010, 8, 11))));
        layout_ = new BalanceChartLayout(balanceChartLayout(*forecast_));
    }
    static void TearDownTestSuite()
    {
        delete layout_;
        delete forecast_;
    }

    static inline DailyForecast* forecast_ = nullptr;
    static inline BalanceChartLayout* layout_ = nullptr;
};

TEST_F(FiveYearsOfAFullProfile, KeepsTheLowestPointAndEachFirstDayOverTheLimitOnTheLine)
{
    const BalanceLine& total = layout_->lines.front();
    // The full profile fills every account line the chart allows, plus the total.
    ASSERT_EQ(layout_->lines.size(), 1 + kMostAccountLines);
    EXPECT_EQ(forecast_->total.lowestDate, QDate(2013, 3, 17)) << "the one-off";
    const ChartPoint lowest { static_cast<int>(
                                  forecast_->first.daysTo(forecast_->total.lowestDate)),
        forecast_->total.lowest };
    EXPECT_EQ(layout_->lowest, lowest);
    EXPECT_TRUE(hasPoint(total, lowest));
    for (std::size_t k = 1; k < layout_->lines.size(); ++k) {
        const BalanceLine& line = layout_->lines[k];
        SCOPED_TRACE(line.name.toStdString());
        const LineOutlook& account = accountOf(*forecast_, line.account);
        ASSERT_TRUE(account.firstDayOverLimit.has_value());
        const QDate over = *account.firstDayOverLimit;
        const Cents balance
            = endOfDay(*forecast_, over).accounts[static_cast<std::size_t>(line.account - 1)];
        // Confirms the day really is past the limit: the balance plus the limit is below zero.
        EXPECT_LT(balance + account.overdraftLimit, 0);
        // Both the first day over the limit and the account's lowest day must survive the cutting
        // down as exact points.
        EXPECT_TRUE(hasPoint(line, { static_cast<int>(forecast_->first.daysTo(over)), balance }));
        EXPECT_TRUE(hasPoint(line,
            { static_cast<int>(forecast_->first.daysTo(account.lowestDate)), account.lowest }));
    }
}

// Cut down, a line still enters each pixel column where it did, spans the
// same heights there and leaves it where it did: it draws the same pixels.
TEST_F(FiveYearsOfAFullProfile, CutsEachLineDownToThePixelsItDrawsWithoutChangingThem)
{
    // The same day-to-pixel scale the chart uses: days in the span over the plot's width.
    const DayScale scale { static_cast<int>(layout_->first.daysTo(layout_->last)),
        layout_->plot.width() };
    struct Column {
        Cents first, low, high, last;
    };
    // Groups points by pixel column. try_emplace seeds all four fields from a column's first
    // point, and later points update low, high and last. Two point lists that agree on these four
    // values in every column draw the same pixels.
    const auto columns = [&scale](const std::vector<ChartPoint>& points) {
        std::map<int, Column> found;
        for (const ChartPoint& p : points) {
            const auto [at, added] = found.try_emplace(
                scale.xOf(p.day), Column { p.balance, p.balance, p.balance, p.balance });
            Column& c = at->second;
            c.low = std::min(c.low, p.balance);
            c.high = std::max(c.high, p.balance);
            c.last = p.balance;
        }
        return found;
    };
    for (const BalanceLine& line : layout_->lines) {
        SCOPED_TRACE(line.name.toStdString());
        const std::vector<ChartPoint> steps = stepsOf(*forecast_, line.account, layout_->first);
        // Four steps a column at most, and the two named days.
        EXPECT_LE(line.points.size(), 4 * static_cast<std::size_t>(scale.width + 1) + 2);
        if (line.account == 0) {
            // The total changes every day over five years, so it must be cut to under 60% of its
            // steps.
            EXPECT_LT(line.points.size(), steps.size() * 6 / 10)
                << "something falls due every day: the total is cut down";
        }
        const auto drawn = columns(line.points);
        const auto whole = columns(steps);
        // No column may be gained or lost by the cutting.
        ASSERT_EQ(drawn.size(), whole.size());
        for (const auto& [x, column] : whole) {
            const Column& shown = drawn.at(x);
            EXPECT_EQ(shown.first, column.first) << "x " << x;
            EXPECT_EQ(shown.low, column.low) << "x " << x;
            EXPECT_EQ(shown.high, column.high) << "x " << x;
            EXPECT_EQ(shown.last, column.last) << "x " << x;
        }
    }
}

// A line that cannot be known is not drawn as if it were a number: an
// account's is left to the table, the total's is named without a line or a
// lowest point.
TEST(BalanceChartUnknown, LeavesOutWhatCannotBeKnownAndSaysSo)
{
    Profile profile = twoAccounts();
    // A NAN balance makes this account's forecast, and with it the total, unknown.
    profile.accounts.record(2).balance = NAN;
    const DailyForecast forecast = forecastOf(profile);
    ASSERT_FALSE(forecast.total.known());
    const BalanceChartLayout layout = balanceChartLayout(forecast);
    // Savings, now unknown, gets no line and is counted in the note. The total keeps its legend
    // entry but has no points.
    EXPECT_EQ(lineNames(layout), (std::vector<QString> { "Total", "Everyday" }));
    EXPECT_TRUE(layout.lines.front().points.empty());
    EXPECT_FALSE(layout.lines.at(1).points.empty());
    EXPECT_FALSE(layout.lowest.has_value());
    EXPECT_TRUE(hasText(layout, "Total (not known)"));
    EXPECT_TRUE(hasText(layout, "and 1 more in the table"));
    EXPECT_TRUE(hasText(layout, "Lowest not known"));
    // Checked case-insensitively so no spelling of "nan" reaches the picture.
    EXPECT_FALSE(std::any_of(layout.smallTexts.begin(), layout.smallTexts.end(),
        [](const PlacedText& text) { return text.text.contains(u"nan", Qt::CaseInsensitive); }));
    // The vertical range must stay non-empty, so the chart can still be drawn at full size.
    EXPECT_GT(layout.top, layout.bottom);
    EXPECT_EQ(drawBalanceChart(layout).size(), QSize(kBalanceChartWidth, kBalanceChartHeight));
}

// Whole pictures against committed ones, as the expenses chart's are.
struct GoldenBalanceCase {
    const char* name;
    const char* file; // in golden/, without ".png"
    Profile (*profile)();

    friend void PrintTo(const GoldenBalanceCase& c, std::ostream* out) { *out << c.name; }
};

class GoldenBalanceChart : public testing::TestWithParam<GoldenBalanceCase> { };

TEST_P(GoldenBalanceChart, MatchesTheCommittedPicture)
{
    const DailyForecast forecast = forecastOf(GetParam().profile());
    // The layout's text boxes go along with the drawn picture to expectGoldenPicture.
    test::expectGoldenPicture(QString::fromLatin1(GetParam().file), drawBalanceChart(forecast),
        test::textBoxes(balanceChartLayout(forecast)));
}

INSTANTIATE_TEST_SUITE_P(Charts, GoldenBalanceChart,
    testing::Values(GoldenBalanceCase { "TwoAccounts", "balance-two-accounts", twoAccounts },
        GoldenBalanceCase {
            "TwoOverTheirLimits", "balance-two-over-limits", eightAccountsTwoOverdrawn },
        GoldenBalanceCase { "SevenLongNamesOverTheirLimits", "balance-seven-long-names",
            sevenLongNamesAllOverdrawn }),
    test::CaseName());

} // namespace
} // namespace cashvane

#include "engine/chart/BalanceChart.h"
#include "BalanceProfiles.h"
#include "GoldenPicture.h"
#include "model/Money.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::eightAccountsTwoOverdrawn;
using test::forecastOf;
using test::sevenAccountsNoneOverdrawn;
using test::sevenLongNamesAllOverdrawn;
using test::twoAccounts;

std::vector<QString> lineNames(const BalanceChartLayout& layout)
{
    std::vector<QString> names;
    for (const BalanceLine& line : layout.lines)
        names.push_back(line.name);
    return names;
}

bool hasText(const BalanceChartLayout& layout, const QString& text)
{
    return std::any_of(layout.smallTexts.begin(), layout.smallTexts.end(),
        [&text](const PlacedText& placed) { return placed.text == text; });
}

struct LinesCase {
    const char* name;
    Profile (*profile)();
    std::vector<QString> lines; // the total first
    const char* notDrawn; // the legend's last words, or "" when every account is drawn

    friend void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }
};

class BalanceChartLines : public testing::TestWithParam<LinesCase> { };

TEST_P(BalanceChartLines, DrawsTheAccountsInTroubleOrTheFiveWithLeastRoom)
{
    const BalanceChartLayout layout = balanceChartLayout(forecastOf(GetParam().profile()));
    EXPECT_EQ(lineNames(layout), GetParam().lines);
    const QString notDrawn = QString::fromLatin1(GetParam().notDrawn);
    const bool saysMore = std::any_of(layout.smallTexts.begin(), layout.smallTexts.end(),
        [](const PlacedText& placed) { return placed.text.contains(u"more in the table"); });
    EXPECT_EQ(saysMore, !notDrawn.isEmpty());
    if (!notDrawn.isEmpty()) {
        EXPECT_TRUE(hasText(layout, notDrawn)) << notDrawn.toStdString();
    }
    for (std::size_t k = 1; k < layout.lines.size(); ++k)
        EXPECT_TRUE(layout.lines[k].limitLine.has_value()) << k;
    EXPECT_FALSE(layout.lines.front().limitLine.has_value());
}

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

TEST(BalanceChartTexts, LabelTheLowPointAndTheAxesWithMoneyAndWeekEndings)
{
    const Forecast forecast = forecastOf(twoAccounts());
    const BalanceChartLayout layout = balanceChartLayout(forecast);
    const ForecastWeek& low = forecast.weeks[static_cast<std::size_t>(forecast.total.week)];
    EXPECT_EQ(layout.lowestWeek, forecast.total.week);
    EXPECT_TRUE(hasText(layout,
        QStringLiteral("Lowest %1, %2")
            .arg(moneyText(low.balance), maskedDate(u"%dd / %mm / %yy", low.weekEnding))));
    EXPECT_TRUE(hasText(layout, QStringLiteral("14 / 08 / 10"))) << "week 0's ending";
    EXPECT_TRUE(hasText(layout, moneyText(layout.top)));
    EXPECT_TRUE(hasText(layout, moneyText(layout.bottom)));
    EXPECT_EQ(layout.titleTexts.at(0).text, QStringLiteral("Projected Balance"));
}

// The What If window's chart: the plan with the changes bold and first, the
// plan as it is beside it, and the low point of the former labelled.
TEST(ComparisonChart, DrawsBothTotalsAndLabelsTheLowPointWithTheChanges)
{
    const Profile today = twoAccounts();
    Profile withoutRent = today;
    withoutRent.expenses.remove(1);
    const Forecast before = forecastOf(today);
    const Forecast after = forecastOf(withoutRent);
    ASSERT_NE(before.total, after.total);

    const BalanceChartLayout layout = comparisonChartLayout(before, after);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].name, "With the changes");
    EXPECT_EQ(layout.lines[1].name, "Today");
    EXPECT_EQ(layout.lines[0].colour, QColor(Qt::black));
    for (std::size_t week = 0; week < kProjectedWeeks; ++week) {
        EXPECT_EQ(layout.lines[0].balances[week], after.weeks[week].balance);
        EXPECT_EQ(layout.lines[1].balances[week], before.weeks[week].balance);
    }
    EXPECT_FALSE(layout.lines[1].limitLine);
    EXPECT_EQ(layout.lowestWeek, after.total.week);
    EXPECT_EQ(layout.lowestBalance, after.total.balance);
    EXPECT_TRUE(hasText(layout,
        QStringLiteral("Lowest %1, %2")
            .arg(moneyText(after.total.balance), weekEndingText(after, after.total.week))));
    EXPECT_LE(layout.bottom, before.total.balance) << "today's line fits the plot too";
    EXPECT_EQ(
        drawComparisonChart(before, after).size(), QSize(kBalanceChartWidth, kBalanceChartHeight));
}

TEST(BalanceChartWeeks, APointOfTheWidthNamesTheWeekBelowIt)
{
    const BalanceChartLayout layout = balanceChartLayout(forecastOf(twoAccounts()));
    const QRect plot = layout.plot;
    const std::pair<int, int> cases[] = {
        { plot.left(), 0 },
        { plot.left() - 4, 0 },
        { plot.left() - 5, -1 },
        { plot.left() + plot.width() / 2, 26 },
        { plot.right(), kProjectedWeeks - 1 },
        { plot.right() + 4, kProjectedWeeks - 1 },
        { plot.right() + 5, -1 },
        { 0, -1 },
    };
    for (const auto& [x, week] : cases)
        EXPECT_EQ(weekAtChartX(layout, x), week) << "x " << x;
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
    const Forecast forecast = forecastOf(GetParam().profile());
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

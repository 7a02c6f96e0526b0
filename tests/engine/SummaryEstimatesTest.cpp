/*
 * Tests for summary estimates: summaryTotals turns a Profile into SummaryTotals, and
 * summaryReportFields, expenseTotalsRows and summaryTreeItems render those totals as report
 * fields, list rows and tree items. Parameterised cases pair a profile of income and expense
 * entries with the exact formatted texts expected, so both the arithmetic and the formatting are
 * pinned at once. Separate tests check where each report field is placed, that weeksBetween keeps
 * fractional weeks, and that tree items colour each balance by its sign.
 */
#include "engine/SummaryEstimates.h"
#include "engine/Colours.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace cashvane {
namespace {

using test::entry;
using F = FrequencyCode;

// Chains summaryTotals into summaryReportFields and keeps only the text of each field, so the
// comparison checks values and their order but not their positions, which GoToTheirReportPlaces
// checks on its own.
QStringList figureTexts(const Profile& profile)
{
    QStringList texts;
    for (const ReportField& field : summaryReportFields(summaryTotals(profile)))
        texts.push_back(field.text);
    return texts;
}

struct FigureCase {
    const char* name;
    // Built with test::profileWith, whose first list holds income entries and second list expense
    // entries, as the expense-only cases below show.
    Profile profile;
    // Income, expenses and balance for Current, Weekly, Monthly and Annual.
    QStringList figures;

    // Google Test finds this through argument-dependent lookup, so a failing case is reported by
    // its name instead of a byte dump of the struct.
    friend void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.name; }
};

class SummaryFigures : public testing::TestWithParam<FigureCase> { };

// Compares the whole list at once, so a missing, extra or reordered field fails as well as a wrong
// value.
TEST_P(SummaryFigures, AreWrittenInReportOrder)
{
    EXPECT_EQ(figureTexts(GetParam().profile), GetParam().figures);
}

// Used only by the last case, to check how a one-off entry of infinite amount propagates.
const float kInfinity = std::numeric_limits<float>::infinity();

// Worked numbers: weekly 100 gives monthly 400 and annual 5200; daily 10 gives weekly 70, monthly
// 300 and annual 3650; fortnightly 100 plus monthly 1000 gives weekly 50 + 250 = 300, monthly 200
// + 1000 = 1200 and annual 2600 + 12000 = 14600. A weekly entry lasting 364 days keeps its
// periodic figures, but one lasting exactly 51 weeks loses them; a yearly expense keeps them even
// over a single day. One-off amounts, and the unknown frequency value 3, appear only in the
// current and annual columns.
INSTANTIATE_TEST_SUITE_P(Cases, SummaryFigures,
    testing::Values(FigureCase { "WeeklyIncomeWithoutEnd",
                        test::profileWith({ entry(F::Weekly, 100, { 1, 1, 2010 }) }),
                        { "100.00", "0.00", "100.00", "100.00", "0.00", "100.00", "400.00", "0.00",
                            "400.00", "5200.00", "0.00", "5200.00" } },
        FigureCase { "WeeklyIncomeFor364Days",
            test::profileWith(
                { entry(F::Weekly, 100, { 1, 1, 2010 }, test::Date { 31, 12, 2010 }) }),
            { "100.00", "0.00", "100.00", "100.00", "0.00", "100.00", "400.00", "0.00", "400.00",
                "5200.00", "0.00", "5200.00" } },
        FigureCase { "WeeklyIncomeForExactly51Weeks",
            test::profileWith(
                { entry(F::Weekly, 100, { 1, 1, 2010 }, test::Date { 24, 12, 2010 }) }),
            { "100.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                "0.00", "0.00" } },
        FigureCase { "YearlyExpenseWhateverItsDates",
            test::profileWith(
                {}, { entry(F::Yearly, 1200, { 1, 1, 2010 }, test::Date { 2, 1, 2010 }) }),
            { "0.00", "1200.00", "-1200.00", "0.00", "23.04", "-23.04", "0.00", "100.00", "-100.00",
                "0.00", "1200.00", "-1200.00" } },
        FigureCase { "OneOffExpense",
            test::profileWith({}, { entry(F::OneOff, 500, { 1, 8, 2010 }) }),
            { "0.00", "500.00", "-500.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                "500.00", "-500.00" } },
        FigureCase { "UnknownFrequencyCountsAsOneOff",
            test::profileWith({ entry(static_cast<F>(3), 80, { 1, 8, 2010 }) }),
            { "80.00", "0.00", "80.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "80.00",
                "0.00", "80.00" } },
        FigureCase { "DailyExpenseWithoutEnd",
            test::profileWith({}, { entry(F::Daily, 10, { 1, 1, 2010 }) }),
            { "0.00", "10.00", "-10.00", "0.00", "70.00", "-70.00", "0.00", "300.00", "-300.00",
                "0.00", "3650.00", "-3650.00" } },
        FigureCase { "FortnightlyAndMonthlyFactors",
            test::profileWith({ entry(F::Fortnightly, 100, { 1, 1, 2010 }),
                entry(F::Monthly, 1000, { 1, 1, 2010 }) }),
            { "1100.00", "0.00", "1100.00", "300.00", "0.00", "300.00", "1200.00", "0.00",
                "1200.00", "14600.00", "0.00", "14600.00" } },
        // 31 February does not exist: the duration is negative.
        FigureCase { "EndDateThatDoesNotExist",
            test::profileWith(
                { entry(F::Weekly, 100, { 1, 1, 2010 }, test::Date { 31, 2, 2012 }) }),
            { "100.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                "0.00", "0.00" } },
        // Measured from the very start of 1970, so it counts everywhere.
        FigureCase { "StartDateThatDoesNotExist",
            test::profileWith(
                { entry(F::Weekly, 100, { 30, 2, 2010 }, test::Date { 1, 3, 2010 }) }),
            { "100.00", "0.00", "100.00", "100.00", "0.00", "100.00", "400.00", "0.00", "400.00",
                "5200.00", "0.00", "5200.00" } },
        FigureCase { "NeitherDateExists",
            test::profileWith(
                { entry(F::Weekly, 100, { 30, 2, 2010 }, test::Date { 31, 4, 2011 }) }),
            { "100.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                "0.00", "0.00" } },
        FigureCase { "DatesAfter2037",
            test::profileWith({ entry(F::Weekly, 100, { 1, 1, 2040 }, test::Date { 1, 1, 2041 }) }),
            { "100.00", "0.00", "100.00", "100.00", "0.00", "100.00", "400.00", "0.00", "400.00",
                "5200.00", "0.00", "5200.00" } },
        FigureCase { "DatesBefore1970",
            test::profileWith(
                { entry(F::Weekly, 100, { 1, 1, 1961 }, test::Date { 24, 12, 1961 }) }),
            { "100.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                "0.00", "0.00" } },
        // 2^24 + 1 is no float: each addition rounds back to 2^24, where one
        // sum of all three in double would give 16777218.
        FigureCase { "RoundsAfterEveryAddition",
            test::profileWith({ entry(F::OneOff, 16777216, { 1, 1, 2010 }),
                entry(F::OneOff, 1, { 1, 1, 2010 }), entry(F::OneOff, 1, { 1, 1, 2010 }) }),
            { "16777216.00", "0.00", "16777216.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                "16777216.00", "0.00", "16777216.00" } },
        // A one-off adds nothing to the weekly and monthly figures, not
        // 0 × infinity.
        FigureCase { "InfiniteOneOffLeavesWeeklyAlone",
            test::profileWith({ entry(F::OneOff, kInfinity, { 1, 1, 2010 }) }),
            { "+Infinity", "0.00", "+Infinity", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                "+Infinity", "0.00", "+Infinity" } }),
    test::CaseName {});

// Totals are default-constructed because a field's place does not depend on its value.
TEST(SummaryFigures, GoToTheirReportPlaces)
{
    std::vector<std::pair<int, int>> places;
    for (const ReportField& field : summaryReportFields(SummaryTotals {}))
        places.emplace_back(field.line, field.column);
    // Three fields per period, income, expenses then balance, on consecutive lines, with a
    // one-line gap between the current, weekly, monthly and annual groups; within a group each row
    // has its own column.
    const std::vector<std::pair<int, int>> expected
        = { { 5, 16 }, { 6, 18 }, { 7, 17 }, { 9, 15 }, { 10, 17 }, { 11, 16 }, { 13, 16 },
              { 14, 18 }, { 15, 17 }, { 17, 15 }, { 18, 17 }, { 19, 16 } };
    EXPECT_EQ(places, expected);
}

// Arguments are day, month, year of the start, then of the end. The result is days divided by 7 as
// a float: 10 days gives 1.4285715, 357 days gives exactly 51, 358 days gives 51.142857, and a
// reversed range gives a negative value. Exact float equality holds only while the division yields
// these nearest floats.
TEST(WeeksBetween, IsNotRoundedToWholeWeeks)
{
    EXPECT_EQ(weeksBetween(1, 8, 2010, 11, 8, 2010), 1.4285715f);
    EXPECT_EQ(weeksBetween(1, 1, 2010, 24, 12, 2010), 51.0f);
    EXPECT_EQ(weeksBetween(1, 1, 2010, 25, 12, 2010), 51.142857f);
    EXPECT_EQ(weeksBetween(11, 8, 2010, 1, 8, 2010), -1.4285715f);
}

struct ExpenseTotalsCase {
    const char* name;
    Profile profile;
    // Expected label and formatted value pairs, one per period, in display order.
    std::vector<ListRow> rows;

    friend void PrintTo(const ExpenseTotalsCase& c, std::ostream* out) { *out << c.name; }
};

class ExpenseTotals : public testing::TestWithParam<ExpenseTotalsCase> { };

// Unlike the report fields, these rows add daily and fortnightly periods, so they also check the
// figures derived from the weekly total.
TEST_P(ExpenseTotals, ShowEachPeriod)
{
    EXPECT_EQ(expenseTotalsRows(summaryTotals(GetParam().profile)), GetParam().rows);
}

// Worked numbers: daily 10 gives fortnightly 140, twice the weekly 70; yearly 1200 gives weekly
// 23.04, fortnightly 46.08 and daily 3.29, which is 23.04 / 7 rounded to two places. An empty
// profile still yields all six rows, each at 0.00.
INSTANTIATE_TEST_SUITE_P(Cases, ExpenseTotals,
    testing::Values(
        ExpenseTotalsCase { "Empty", Profile {},
            { { "Current", "0.00" }, { "Daily", "0.00" }, { "Weekly", "0.00" },
                { "Fortnightly", "0.00" }, { "Monthly", "0.00" }, { "Annual", "0.00" } } },
        ExpenseTotalsCase { "DailyTen",
            test::profileWith({}, { entry(F::Daily, 10, { 1, 1, 2010 }) }),
            { { "Current", "10.00" }, { "Daily", "10.00" }, { "Weekly", "70.00" },
                { "Fortnightly", "140.00" }, { "Monthly", "300.00" }, { "Annual", "3650.00" } } },
        // The daily figure is the weekly one divided by 7: 1200 × 0.0192 / 7.
        ExpenseTotalsCase { "YearlyTwelveHundred",
            test::profileWith({}, { entry(F::Yearly, 1200, { 1, 1, 2010 }) }),
            { { "Current", "1200.00" }, { "Daily", "3.29" }, { "Weekly", "23.04" },
                { "Fortnightly", "46.08" }, { "Monthly", "100.00" }, { "Annual", "1200.00" } } },
        // The monthly factor is 0.08333, not a twelfth: 12000 gives 999.96.
        ExpenseTotalsCase { "YearlyTwelveThousand",
            test::profileWith({}, { entry(F::Yearly, 12000, { 1, 1, 2010 }) }),
            { { "Current", "12000.00" }, { "Daily", "32.91" }, { "Weekly", "230.40" },
                { "Fortnightly", "460.80" }, { "Monthly", "999.96" }, { "Annual", "12000.00" } } },
        // Income never enters the expense totals.
        ExpenseTotalsCase { "IncomeOnly",
            test::profileWith({ entry(F::Daily, 10, { 1, 1, 2010 }) }),
            { { "Current", "0.00" }, { "Daily", "0.00" }, { "Weekly", "0.00" },
                { "Fortnightly", "0.00" }, { "Monthly", "0.00" }, { "Annual", "0.00" } } }),
    test::CaseName {});

struct BalanceColourCase {
    // The same value is written into all four balances, so every balance item shows the same
    // expected colour.
    float balance;
    QColor colour;
};

TEST(SummaryTree, ColoursEveryBalanceBySign)
{
    // Positive zero and negative zero both take the non-negative colour, while a tiny negative
    // value and NaN take the negative colour; these edge values fix how the sign test treats them.
    const std::vector<BalanceColourCase> cases = {
        { 0.0f, colours::kBalanceNotNegative },
        { -0.0f, colours::kBalanceNotNegative },
        { 12.5f, colours::kBalanceNotNegative },
        { -0.01f, colours::kBalanceNegative },
        { std::numeric_limits<float>::quiet_NaN(), colours::kBalanceNegative },
    };
    for (const BalanceColourCase& c : cases) {
        SummaryTotals totals;
        totals.currentBalance = totals.weeklyBalance = totals.monthlyBalance = totals.annualBalance
            = c.balance;
        const std::vector<TreeItem> items = summaryTreeItems(totals);
        // Seventeen items: item 0, then four groups of four with a balance item last in each
        // group.
        ASSERT_EQ(items.size(), 17u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Balance items therefore sit at indices 4, 8, 12 and 16; index 0 is excluded
            // explicitly even though 0 % 4 == 0.
            const bool isBalance = i % 4 == 0 && i > 0;
            // Every item that is not a balance must have no colour at all, rather than a default
            // colour, and the streamed message names the item and balance that failed.
            EXPECT_EQ(items[i].colour, isBalance ? std::optional<QColor>(c.colour) : std::nullopt)
                << "item " << i << " for balance " << c.balance;
        }
    }
}

} // namespace
} // namespace cashvane

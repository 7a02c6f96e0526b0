/*
 * Checks the weekly cashflow projection. firstWeekEnd picks the Saturday that ends the current
 * week, and weekWindow spans Sunday 00:00:00 to Saturday 23:59:59 counted from that Saturday.
 * projectCashflow turns a profile, a starting balance and a start time into a 16-row outlook from
 * week 0, a 52-row projection from week 1 and a text block. A parameterised suite checks on which
 * of weeks 0 to 52 a single entry pays, by its frequency, start and end. Other tests check running
 * balances, float rounding, row colours, and that every row matches the forecast week of its
 * number.
 */
#include "engine/forecast/CashflowProjection.h"
#include "engine/Colours.h"
#include "model/Money.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace cashvane {
namespace {

using test::Date;
using test::entry;
using F = FrequencyCode;

TEST(FirstWeekEnd, IsTheComingSaturdayAtTheSameTime)
{
    // 11 August 2010 is a Wednesday, so its week ends on Saturday 14 August, at the same time of
    // day.
    EXPECT_EQ(firstWeekEnd(test::kWednesday11August2010), test::at({ 14, 8, 2010 }));
    // A Saturday is already its own week end, while the Sunday after it starts the next week and
    // maps to 21 August.
    EXPECT_EQ(firstWeekEnd(test::at({ 14, 8, 2010 })), test::at({ 14, 8, 2010 }));
    EXPECT_EQ(firstWeekEnd(test::at({ 15, 8, 2010 })), test::at({ 21, 8, 2010 }));
    // Dates after 2037 are handled the same way.
    EXPECT_EQ(firstWeekEnd(test::at({ 1, 1, 2040 })), test::at({ 7, 1, 2040 }));
}

TEST(WeekWindow, RunsFromSundayToTheFollowingSaturday)
{
    // Week n runs from the Sunday after the first week end plus 7n days to the Saturday six days
    // later. From Saturday 14 August, week 0 is 15 to 21 August, and week 52, 364 days on, is 14
    // to 20 August 2011.
    const CalendarTime first = firstWeekEnd(test::kWednesday11August2010);
    struct Case {
        int week;
        Date sunday;
        Date saturday;
    };
    const std::vector<Case> cases = {
        { 0, { 15, 8, 2010 }, { 21, 8, 2010 } },
        { 1, { 22, 8, 2010 }, { 28, 8, 2010 } },
        { 52, { 14, 8, 2011 }, { 20, 8, 2011 } },
    };
    for (const Case& c : cases) {
        const WeekWindow window = weekWindow(first, c.week);
        EXPECT_EQ(window.start, test::at(c.sunday, 0, 0, 0)) << c.week;
        // The end is the last second of the Saturday, so a window covers whole days.
        EXPECT_EQ(window.end, test::at(c.saturday, 23, 59, 59)) << c.week;
    }
}

TEST(CashflowProjection, LabelsEachRowWithTheSaturdayBeforeIt)
{
    // An empty profile with a zero balance still gives 16 outlook rows from week 0 and 52
    // projection rows from week 1.
    const CashflowProjection p = projectCashflow(Profile {}, 0.0f, test::kWednesday11August2010);
    ASSERT_EQ(p.outlook.size(), 16u);
    ASSERT_EQ(p.projection.size(), 52u);
    // The row for week w is labelled with the first week end plus 7w days, which is the Saturday
    // before its window. Week 15 is 14 August plus 105 days, 27 November, and week 52 is 13 August
    // 2011.
    EXPECT_EQ(p.outlook[0].cells[0], QStringLiteral("14 / 08 / 10"));
    EXPECT_EQ(p.outlook[15].cells[0], QStringLiteral("27 / 11 / 10"));
    // Projection rows put the week number before the label, which shifts every later column one
    // place along.
    EXPECT_EQ(p.projection[0].cells.mid(0, 2), QStringList({ "1", "21 / 08 / 10" }));
    EXPECT_EQ(p.projection[51].cells.mid(0, 2), QStringList({ "52", "13 / 08 / 11" }));
    EXPECT_EQ(p.outlook[0].weekEnding, (CalendarDate { 2010, 8, 14 }));
    EXPECT_EQ(p.projection[0].weekEnding, (CalendarDate { 2010, 8, 21 }));
    EXPECT_EQ(p.projection[51].weekEnding, (CalendarDate { 2011, 8, 13 }));
}

TEST(CashflowProjection, WorksAfter2037)
{
    // Wednesday 15 August 2040.
    const CashflowProjection p
        = projectCashflow(test::profileWith({ entry(F::Weekly, 10, { 1, 1, 2040 }) }), 0.0f,
            test::at({ 15, 8, 2040 }));
    // The run starts on Wednesday 15 August 2040, so week 0 ends on 18 August. The cells are
    // label, income, expenses, net and running balance.
    EXPECT_EQ(
        p.outlook[0].cells, QStringList({ "18 / 08 / 40", "10.00", "0.00", "10.00", "10.00" }));
    // Week 52 is the 53rd paying week from a zero balance, so the balance is 53 times 10.00, which
    // is 530.00.
    EXPECT_EQ(p.projection[51].cells,
        QStringList({ "52", "17 / 08 / 41", "10.00", "0.00", "10.00", "530.00" }));
    EXPECT_EQ(p.projection[51].weekEnding, (CalendarDate { 2041, 8, 17 }));
}

// Chooses whether a case's entry goes into the profile's incomes or its expenses.
enum class Side { Income, Expense };

// One entry, the set of weeks 0 to 52 in which it should pay, the text of one week's payment and
// the time the run starts.
struct PaymentCase {
    const char* name;
    Side side;
    RecurringEntry entry;
    std::set<int> payingWeeks;
    const char* share = "100.00";
    CalendarTime now = test::kWednesday11August2010;

    // Lets googletest print a failing case by its name alone.
    friend void PrintTo(const PaymentCase& c, std::ostream* out) { *out << c.name; }
};

// What the entry's side takes in each week 0 to 52.
QStringList weekSums(const CashflowProjection& p, Side side)
{
    // Income is column 1 and expenses column 2 of an outlook row. Projection rows carry the week
    // number first, so their columns sit one further along.
    const int column = side == Side::Income ? 1 : 2;
    QStringList sums;
    // Week 0 exists only in the outlook, and the 52 projection rows supply weeks 1 to 52, giving
    // 53 entries in all.
    sums.push_back(p.outlook[0].cells[column]);
    for (const ColouredRow& row : p.projection)
        sums.push_back(row.cells[column + 1]);
    return sums;
}

class PaymentWeeks : public testing::TestWithParam<PaymentCase> { };

TEST_P(PaymentWeeks, FollowTheActivePeriodAndCycle)
{
    const PaymentCase& c = GetParam();
    // profileWith takes the incomes first and the expenses second.
    const Profile profile = c.side == Side::Income ? test::profileWith({ c.entry })
                                                   : test::profileWith({}, { c.entry });
    QStringList expected;
    // Every week outside payingWeeks must show 0.00, so a payment in a stray week fails the case.
    for (int w = 0; w < kProjectedWeeks; ++w)
        expected.push_back(
            c.payingWeeks.contains(w) ? QString::fromLatin1(c.share) : QStringLiteral("0.00"));
    EXPECT_EQ(weekSums(projectCashflow(profile, 0.0f, c.now), c.side), expected);
}

// Every step-th week from first up to last inclusive. For example, weeksFrom(1, 4) gives 1, 5,
// ..., 49, and weeksFrom(0) gives all 53 weeks.
std::set<int> weeksFrom(int first, int step = 1, int last = 52)
{
    std::set<int> weeks;
    for (int w = first; w <= last; w += step)
        weeks.insert(w);
    return weeks;
}

// As these cases expect, an entry pays in a week only when its active period covers that week's
// window. A start on Wednesday 18 August misses week 0 (15 to 21 August). An end on Friday 27
// August drops week 1 (22 to 28 August), while an end on Saturday 28 August keeps it. Monthly pays
// every fourth week, yearly and unknown codes pay weeks 0 and 52, and daily pays seven times a
// week. Without an end, a start of 1 December 2008 runs to 1 December 2010, inside week 15, so
// only weeks 0 to 14 pay.
INSTANTIATE_TEST_SUITE_P(Cases, PaymentWeeks,
    testing::Values(PaymentCase { "WeeklyStartingOnWednesday", Side::Expense,
                        entry(F::Weekly, 50, { 18, 8, 2010 }), weeksFrom(1), "50.00" },
        PaymentCase { "FortnightlyStartedAMonthAgo", Side::Income,
            entry(F::Fortnightly, 100, { 11, 7, 2010 }), weeksFrom(0, 2) },
        PaymentCase { "MonthlyStartedAMonthAgo", Side::Income,
            entry(F::Monthly, 100, { 11, 7, 2010 }), weeksFrom(0, 4) },
        // The rhythm starts at the first active week, not at the start date.
        PaymentCase { "MonthlyStartingNextWeek", Side::Income,
            entry(F::Monthly, 100, { 16, 8, 2010 }), weeksFrom(1, 4) },
        PaymentCase { "YearlyStartedThisYear", Side::Expense, entry(F::Yearly, 100, { 1, 1, 2010 }),
            { 0, 52 } },
        PaymentCase {
            "Daily", Side::Expense, entry(F::Daily, 10, { 1, 1, 2010 }), weeksFrom(0), "70.00" },
        PaymentCase { "OneOffEarlyThisMonth", Side::Expense, entry(F::OneOff, 100, { 1, 8, 2010 }),
            { 0, 52 } },
        PaymentCase {
            "OneOffLastYear", Side::Expense, entry(F::OneOff, 100, { 1, 6, 2009 }), { 0 } },
        PaymentCase {
            "OneOffNextWeek", Side::Expense, entry(F::OneOff, 100, { 18, 8, 2010 }), { 1 } },
        // A one-off runs two years whatever its end date says.
        PaymentCase { "OneOffIgnoresItsEndDate", Side::Income,
            entry(F::OneOff, 100, { 1, 8, 2010 }, Date { 2, 8, 2010 }), { 0, 52 } },
        PaymentCase { "EndingOnASaturday", Side::Income,
            entry(F::Weekly, 100, { 1, 1, 2010 }, Date { 28, 8, 2010 }), { 0, 1 } },
        PaymentCase { "EndingOnAFriday", Side::Income,
            entry(F::Weekly, 100, { 1, 1, 2010 }, Date { 27, 8, 2010 }), { 0 } },
        PaymentCase { "EndedBeforeTheRun", Side::Income,
            entry(F::Weekly, 100, { 1, 1, 2010 }, Date { 1, 8, 2010 }), {} },
        PaymentCase { "EndBeforeStart", Side::Income,
            entry(F::Weekly, 100, { 1, 9, 2010 }, Date { 1, 8, 2010 }), {} },
        // Without end date an entry runs two years from its start.
        PaymentCase { "NoEndDateStartedTwoYearsAgo", Side::Income,
            entry(F::Weekly, 100, { 1, 8, 2008 }), {} },
        PaymentCase { "NoEndDateRunsOutWithinTheYear", Side::Income,
            entry(F::Weekly, 100, { 1, 12, 2008 }), weeksFrom(0, 1, 14) },
        // A start that does not exist lies before every week.
        PaymentCase { "StartThatDoesNotExist", Side::Income,
            entry(F::Weekly, 100, { 31, 4, 2010 }, Date { 28, 8, 2010 }), { 0, 1 } },
        PaymentCase { "EndThatDoesNotExist", Side::Income,
            entry(F::Weekly, 100, { 1, 1, 2010 }, Date { 31, 2, 2011 }), {} },
        // 29 February two years on does not exist, so the entry never pays.
        PaymentCase { "NoEndDateFrom29February", Side::Income,
            entry(F::Weekly, 100, { 29, 2, 2012 }), {}, "100.00", test::at({ 15, 8, 2012 }) },
        PaymentCase { "NoEndDateFrom1March", Side::Income, entry(F::Weekly, 100, { 1, 3, 2012 }),
            weeksFrom(0), "100.00", test::at({ 15, 8, 2012 }) },
        PaymentCase { "UnknownCodePaysOnceIn52Weeks", Side::Income,
            entry(static_cast<F>(3), 100, { 1, 1, 2010 }, Date { 1, 1, 2012 }), { 0, 52 } }),
    test::CaseName {});

TEST(CashflowProjection, CountsWeekZeroIntoEveryRunningBalance)
{
    // Week 0 is added to the opening 50.00 before any projection row, so week 1 already shows
    // 250.00. Week 52 shows 50.00 plus 53 weeks of 100.00, which is 5350.00.
    const CashflowProjection p
        = projectCashflow(test::profileWith({ entry(F::Weekly, 100, { 1, 1, 2010 }) }), 50.0f,
            test::kWednesday11August2010);
    EXPECT_EQ(
        p.outlook[0].cells, QStringList({ "14 / 08 / 10", "100.00", "0.00", "100.00", "150.00" }));
    EXPECT_EQ(p.projection[0].cells,
        QStringList({ "1", "21 / 08 / 10", "100.00", "0.00", "100.00", "250.00" }));
    EXPECT_EQ(p.projection[51].cells[5], QStringLiteral("5350.00"));
}

TEST(CashflowProjection, WritesTheBlockWithAHeadingAnd52Weeks)
{
    const CashflowProjection p
        = projectCashflow(test::profileWith({}, { entry(F::Weekly, 10, { 1, 1, 2010 }) }), 100.0f,
            test::kWednesday11August2010);
    // The block holds a heading line and one line per projection week, each ending in a line
    // break.
    const QStringList lines = p.block.split(u'\n');
    ASSERT_EQ(lines.size(), 54); // the last line break leaves an empty piece
    EXPECT_EQ(lines[0], QStringLiteral("Wk \tWk-End      \tBalance"));
    // The block shows only the week number, label and balance. 100.00 less 10.00 for each of weeks
    // 0 and 1 is 80.00, and after 53 weeks 100.00 less 530.00 is -430.00.
    EXPECT_EQ(lines[1], QStringLiteral("1\t21 / 08 / 10\t80.00"));
    EXPECT_EQ(lines[52], QStringLiteral("52\t13 / 08 / 11\t-430.00"));
    EXPECT_EQ(lines[53], QString());
}

TEST(CashflowProjection, RoundsEveryWeekSumAfterEachAddition)
{
    // 2^24 + 1 rounds back to 2^24 at each step.
    const CashflowProjection p = projectCashflow(
        test::profileWith({ entry(F::Weekly, 16777216, { 1, 1, 2010 }),
            entry(F::Weekly, 1, { 1, 1, 2010 }), entry(F::Weekly, 1, { 1, 1, 2010 }) }),
        0.0f, test::kWednesday11August2010);
    EXPECT_EQ(p.outlook[0].cells[1], QStringLiteral("16777216.00"));
}

TEST(WeekColour, WarnsAboutOverdraftFirstThenLosses)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float net;
        float running;
        QColor colour;
    };
    const std::vector<Case> cases = {
        { 5.0f, -1.0f, colours::kWeekOverdrawn },
        { -5.0f, -1.0f, colours::kWeekOverdrawn },
        { 5.0f, nan, colours::kWeekOverdrawn },
        { -1.0f, 0.0f, colours::kWeekLosing },
        { nan, 5.0f, colours::kWeekLosing },
        { 0.0f, 0.0f, colours::kWeekFine },
        { 3.0f, 10.0f, colours::kWeekFine },
    };
    for (const Case& c : cases)
        EXPECT_EQ(weekColour(c.net, c.running), c.colour) << c.net << " " << c.running;
}

TEST(CashflowProjection, ColoursRowsByTheirWeek)
{
    // From -150, a weekly net of +100 turns the balance at week 1; a yearly
    // expense in week 0 and week 52 makes those weeks lose money.
    const Profile profile = test::profileWith(
        { entry(F::Weekly, 100, { 1, 1, 2010 }) }, { entry(F::Yearly, 300, { 1, 1, 2010 }) });
    const CashflowProjection p = projectCashflow(profile, -150.0f, test::kWednesday11August2010);
    EXPECT_EQ(p.outlook[0].background, colours::kWeekOverdrawn); // -350
    EXPECT_EQ(p.outlook[1].background, colours::kWeekOverdrawn); // -250
    EXPECT_EQ(p.outlook[4].background, colours::kWeekFine); // 50
    EXPECT_EQ(p.projection[3].background, colours::kWeekFine);
    // Week 52 pays both the weekly 100.00 and the yearly 300.00. The balance is -150.00 plus 53
    // weeks of 100.00 less two yearly payments, 4550.00, so the negative net alone colours the
    // row.
    EXPECT_EQ(
        p.projection[51].cells.mid(2), QStringList({ "100.00", "300.00", "-200.00", "4550.00" }));
    EXPECT_EQ(p.projection[51].background, colours::kWeekLosing);
}

// Both lists are the forecast's weeks written out. Each row carries the
// number of the week it shows, by which the window finds that week's items,
// so a row shown beside another week's items would be caught here.
TEST(CashflowProjection, EachRowShowsTheForecastWeekOfItsNumber)
{
    // Fractional amounts make any mismatch between a row and its week show up in the money text.
    const Profile profile = test::profileWith({ entry(F::Fortnightly, 100.1f, { 1, 1, 2010 }) },
        { entry(F::Monthly, 250.7f, { 1, 1, 2010 }), entry(F::Weekly, 3.3f, { 18, 8, 2010 }) });
    // The forecast is built first and kept, so each row can be checked against the week it claims
    // to show.
    const Forecast forecast = forecastCashflow(profile, 75.5f, test::kWednesday11August2010);
    const CashflowProjection p = projectCashflow(forecast);
    struct Case {
        const char* list;
        const std::vector<ColouredRow>& rows;
        int firstWeek;
        int labelColumn;
    };
    const std::vector<Case> cases
        = { { "outlook", p.outlook, 0, 0 }, { "projection", p.projection, 1, 1 } };
    for (const Case& c : cases) {
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            const ColouredRow& row = c.rows[r];
            ASSERT_EQ(row.week, c.firstWeek + static_cast<int>(r)) << c.list;
            const ForecastWeek& week = forecast.weeks.at(static_cast<std::size_t>(row.week));
            // QStringList::value gives an empty string for a missing column instead of failing, so
            // a short row shows up as a mismatch.
            EXPECT_EQ(row.cells.value(c.labelColumn), weekEndingText(forecast, row.week));
            EXPECT_EQ(row.cells.value(c.labelColumn + 1), moneyText(week.income)) << c.list;
            EXPECT_EQ(row.cells.value(c.labelColumn + 2), moneyText(week.expenses)) << c.list;
            // The running balance is the last column in both lists.
            EXPECT_EQ(row.cells.back(), moneyText(week.balance)) << c.list;
            EXPECT_EQ(row.weekEnding, dateOf(week.weekEnding)) << c.list;
        }
    }
}

} // namespace
} // namespace cashvane

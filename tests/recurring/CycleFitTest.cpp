/*
 * Checks fitCycle on short runs of payment dates. Each case gives the dates, the cycle expected or
 * none, and the next date the fit must predict. The accepted runs test the tolerance: dates moved
 * off a weekend, month ends that follow each month's length through February, and yearly dates up
 * to three days late. The rejected runs have a gap, two periods mixed, four-weekly spacing or too
 * few dates.
 */
#include "engine/recurring/CycleFit.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>

namespace cashvane {
namespace {

// With no cycle, fitCycle must return nothing, and next is then never compared.
struct CycleCase {
    std::string name;
    std::vector<QDate> dates;
    std::optional<Cycle> cycle;
    QDate next;
};

class CycleFitTest : public testing::TestWithParam<CycleCase> { };

TEST_P(CycleFitTest, FindsTheCycleAndTheNextDate)
{
    const CycleCase& c = GetParam();
    const std::optional<CycleFit> fit = fitCycle(c.dates);
    // Both sides must agree on whether a fit exists before its fields can be compared.
    ASSERT_EQ(fit.has_value(), c.cycle.has_value());
    if (!fit)
        return;
    // Cycles are compared by their names, so a mismatch shows as readable text.
    EXPECT_EQ(cycleName(fit->cycle), cycleName(*c.cycle));
    EXPECT_EQ(fit->next, c.next);
}

// Short builder that keeps the date lists in the table readable.
QDate d(int year, int month, int day)
{
    return QDate(year, month, day);
}

// Weekly 5, 12 and 19 January step seven days to the 26th. The run 31 Jan, 29 Feb, 31 Mar, 30 Apr
// takes each month's last day and predicts 31 May. A yearly run accepts 13 June for 10 June and
// predicts 10 June again, while 14 June gives no fit. Two monthly dates are too few, though two
// yearly dates suffice, and one date never fits.
INSTANTIATE_TEST_SUITE_P(Runs, CycleFitTest,
    testing::Values(CycleCase { "Weekly", { d(2024, 1, 5), d(2024, 1, 12), d(2024, 1, 19) },
                        Cycle::Weekly, d(2024, 1, 26) },
        CycleCase { "WeeklyWithAHolidayShift",
            { d(2024, 3, 25), d(2024, 4, 2), d(2024, 4, 8), d(2024, 4, 15) }, Cycle::Weekly,
            d(2024, 4, 22) },
        CycleCase { "Fortnightly", { d(2024, 1, 5), d(2024, 1, 19), d(2024, 2, 2) },
            Cycle::Fortnightly, d(2024, 2, 16) },
        // The 1st of June 2024 is a Saturday, paid on Monday the 3rd.
        CycleCase { "MonthlyMovedOffAWeekend",
            { d(2024, 4, 1), d(2024, 5, 1), d(2024, 6, 3), d(2024, 7, 1) }, Cycle::Monthly,
            d(2024, 8, 1) },
        CycleCase { "MonthEndsThroughALeapFebruary",
            { d(2024, 1, 31), d(2024, 2, 29), d(2024, 3, 31), d(2024, 4, 30) }, Cycle::Monthly,
            d(2024, 5, 31) },
        CycleCase { "MonthEndsThroughAPlainFebruary",
            { d(2023, 1, 31), d(2023, 2, 28), d(2023, 3, 31) }, Cycle::Monthly, d(2023, 4, 30) },
        // 31 March 2024 is a Sunday: paid on Monday 1 April, in the next month.
        CycleCase { "MonthEndMovedIntoTheNextMonth",
            { d(2024, 1, 31), d(2024, 2, 29), d(2024, 4, 1), d(2024, 4, 30) }, Cycle::Monthly,
            d(2024, 5, 31) },
        CycleCase { "OnTheThirtiethInFebruary", { d(2023, 1, 30), d(2023, 2, 28), d(2023, 3, 30) },
            Cycle::Monthly, d(2023, 4, 30) },
        CycleCase { "Quarterly", { d(2023, 2, 14), d(2023, 5, 15), d(2023, 8, 14) },
            Cycle::Quarterly, d(2023, 11, 14) },
        CycleCase {
            "YearlyOverALeapDay", { d(2023, 3, 1), d(2024, 3, 1) }, Cycle::Yearly, d(2025, 3, 1) },
        CycleCase { "YearlyFromALeapDay", { d(2024, 2, 29), d(2025, 2, 28) }, Cycle::Yearly,
            d(2026, 2, 28) },
        CycleCase { "YearlyThreeDaysLate", { d(2023, 6, 10), d(2024, 6, 13) }, Cycle::Yearly,
            d(2025, 6, 10) },
        CycleCase { "YearlyFourDaysLate", { d(2023, 6, 10), d(2024, 6, 14) }, std::nullopt, {} },
        CycleCase { "TwoMonthsAreTooFew", { d(2024, 1, 1), d(2024, 2, 1) }, std::nullopt, {} },
        CycleCase {
            "AMissedMonth", { d(2024, 1, 1), d(2024, 2, 1), d(2024, 4, 1) }, std::nullopt, {} },
        CycleCase { "TwiceInAMonth",
            { d(2024, 1, 1), d(2024, 1, 15), d(2024, 2, 1), d(2024, 3, 1) }, std::nullopt, {} },
        CycleCase { "FourWeekly", { d(2024, 1, 1), d(2024, 1, 29), d(2024, 2, 26), d(2024, 3, 25) },
            std::nullopt, {} },
        CycleCase { "OneDate", { d(2024, 1, 1) }, std::nullopt, {} }),
    test::CaseName());

} // namespace
} // namespace cashvane

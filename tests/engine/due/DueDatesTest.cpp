/*
 * Parameterised tests of how duePlan turns recurring entries into schedules. Each DatesCase puts
 * one entry into an income-only profile, plans it and expands its schedule with datesWithin over
 * an ISO range, then compares ISO texts. Each OffCase checks that an entry that cannot be
 * scheduled goes into offCalendar with its list, position, title and a reason text. The
 * DuePlanOfAProfile fixture checks that dueDates merges both lists into one date-ordered list with
 * signed amounts and resolved account names.
 */
#include "engine/due/DueDates.h"
#include "tests/engine/due/DueDateTexts.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::chargedTo;
using test::Date;
using test::entry;
using test::isoDates;
using F = FrequencyCode;

// An entry's due dates over a range, as ISO dates.
struct DatesCase {
    const char* name;
    RecurringEntry entry;
    const char* first;
    const char* last;
    QStringList dates;
};

// Writes the end fields directly, so an end that does not exist, such as 31 April or month 13, can
// be set after entry() has built the record.
RecurringEntry withEnd(RecurringEntry e, Date end)
{
    e.endDay = end.day;
    e.endMonth = end.month;
    e.endYear = end.year;
    return e;
}

// Fills in a real end and also sets noEndDate, to show that the flag wins over the fields.
RecurringEntry withoutEnd(RecurringEntry e, Date end)
{
    e = withEnd(e, end);
    e.noEndDate = 1;
    return e;
}

// Month ends clamp without sticking: from 30 November the dates run 30 Dec, 30 Jan, 28 Feb, 30
// Mar. 2100 is not a leap year, so a 29 February yearly falls on the 28th until 2104. An end date
// counts when a due date falls on it. An end that does not exist means there is no end. A reversed
// range yields nothing.
const DatesCase kDates[] = {
    { "OneOffOnItsStart", entry(F::OneOff, 10, { 5, 3, 2026 }), "2026-03-01", "2026-03-31",
        { "2026-03-05" } },
    { "OneOffBeforeTheRange", entry(F::OneOff, 10, { 5, 2, 2026 }), "2026-03-01", "2026-03-31",
        {} },
    { "UnknownCodeIsOneOff", entry(static_cast<F>(3), 10, { 5, 3, 2026 }), "2026-01-01",
        "2027-12-31", { "2026-03-05" } },
    { "NegativeUnknownCodeIsOneOff", entry(static_cast<F>(-7), 10, { 5, 3, 2026 }), "2026-03-05",
        "2026-03-05", { "2026-03-05" } },
    { "DailyAcrossTheYearsEnd", entry(F::Daily, 10, { 30, 12, 2026 }), "2026-12-28", "2027-01-02",
        { "2026-12-30", "2026-12-31", "2027-01-01", "2027-01-02" } },
    { "DailyFromDecadesAgo", entry(F::Daily, 10, { 1, 1, 1920 }), "2028-02-28", "2028-03-01",
        { "2028-02-28", "2028-02-29", "2028-03-01" } },
    { "WeeklyFromItsStart", entry(F::Weekly, 10, { 1, 1, 2026 }), "2025-12-01", "2026-01-31",
        { "2026-01-01", "2026-01-08", "2026-01-15", "2026-01-22", "2026-01-29" } },
    { "WeeklyJumpsIntoTheRange", entry(F::Weekly, 10, { 1, 1, 2009 }), "2026-12-27", "2027-01-10",
        { "2026-12-31", "2027-01-07" } },
    { "FortnightlyAcrossTheYear", entry(F::Fortnightly, 10, { 25, 12, 2025 }), "2025-12-26",
        "2026-02-28", { "2026-01-08", "2026-01-22", "2026-02-05", "2026-02-19" } },
    { "MonthlyFrom31stTakesEachMonthsLastDay", entry(F::Monthly, 10, { 31, 1, 2027 }), "2027-01-01",
        "2027-05-31", { "2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30", "2027-05-31" } },
    { "MonthlyFrom31stInALeapYear", entry(F::Monthly, 10, { 31, 1, 2028 }), "2028-02-01",
        "2028-03-31", { "2028-02-29", "2028-03-31" } },
    { "MonthlyFrom30th", entry(F::Monthly, 10, { 30, 11, 2026 }), "2026-12-01", "2027-03-31",
        { "2026-12-30", "2027-01-30", "2027-02-28", "2027-03-30" } },
    { "MonthlyFrom29thInCommonAndLeapFebruaries", entry(F::Monthly, 10, { 29, 1, 2027 }),
        "2027-02-01", "2028-03-31",
        { "2027-02-28", "2027-03-29", "2027-04-29", "2027-05-29", "2027-06-29", "2027-07-29",
            "2027-08-29", "2027-09-29", "2027-10-29", "2027-11-29", "2027-12-29", "2028-01-29",
            "2028-02-29", "2028-03-29" } },
    { "MonthlyFromDecadesAgoAcrossTheYear", entry(F::Monthly, 10, { 15, 6, 1950 }), "2026-11-20",
        "2027-02-14", { "2026-12-15", "2027-01-15" } },
    { "Yearly", entry(F::Yearly, 10, { 31, 12, 2020 }), "2025-06-01", "2027-12-31",
        { "2025-12-31", "2026-12-31", "2027-12-31" } },
    { "YearlyFrom29February", entry(F::Yearly, 10, { 29, 2, 2024 }), "2024-01-01", "2028-12-31",
        { "2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29" } },
    { "YearlyFrom29FebruaryIn2100", entry(F::Yearly, 10, { 29, 2, 2096 }), "2099-01-01",
        "2104-12-31",
        { "2099-02-28", "2100-02-28", "2101-02-28", "2102-02-28", "2103-02-28", "2104-02-29" } },
    { "EndDateIsIncluded", entry(F::Weekly, 10, { 1, 1, 2026 }, Date { 15, 1, 2026 }), "2026-01-01",
        "2026-12-31", { "2026-01-01", "2026-01-08", "2026-01-15" } },
    { "EndDateBetweenDueDates", entry(F::Monthly, 10, { 31, 1, 2027 }, Date { 30, 3, 2027 }),
        "2027-01-01", "2027-12-31", { "2027-01-31", "2027-02-28" } },
    { "EndBeforeTheRange", entry(F::Daily, 10, { 1, 1, 2026 }, Date { 31, 1, 2026 }), "2026-02-01",
        "2026-02-28", {} },
    { "EndThatDoesNotExistMeansNoEnd",
        withEnd(entry(F::Monthly, 10, { 1, 1, 2026 }, Date { 1, 1, 2026 }), { 31, 4, 2026 }),
        "2026-11-01", "2027-01-31", { "2026-11-01", "2026-12-01", "2027-01-01" } },
    { "EndInMonth13MeansNoEnd",
        withEnd(entry(F::Yearly, 10, { 1, 1, 2026 }, Date { 1, 1, 2026 }), { 1, 13, 2026 }),
        "2027-01-01", "2028-01-01", { "2027-01-01", "2028-01-01" } },
    { "NoEndDateIgnoresTheEndFields",
        withoutEnd(entry(F::Weekly, 10, { 1, 1, 2026 }), { 8, 1, 2026 }), "2029-01-01",
        "2029-01-14", { "2029-01-04", "2029-01-11" } },
    { "NoEndDateRunsPastTwoYears", entry(F::Yearly, 10, { 10, 3, 2026 }), "2040-01-01",
        "2040-12-31", { "2040-03-10" } },
    { "RangeOfOneDay", entry(F::Fortnightly, 10, { 2, 1, 2026 }), "2026-01-16", "2026-01-16",
        { "2026-01-16" } },
    { "RangeTheWrongWayRound", entry(F::Daily, 10, { 2, 1, 2026 }), "2026-02-16", "2026-02-01",
        {} },
};

class DueDatesOfAnEntry : public testing::TestWithParam<DatesCase> { };

TEST_P(DueDatesOfAnEntry, FallOnTheirDays)
{
    const DatesCase& c = GetParam();
    // The entry goes in as the only income; every case here has to be schedulable, which the next
    // line asserts.
    const DuePlan plan = duePlan(test::profileWith({ c.entry }));
    ASSERT_EQ(plan.entries.size(), 1u);
    // An ISO text such as "2026-03-05" parses to the matching QDate; the ranges include both ends.
    const QDate first = QDate::fromString(QString::fromLatin1(c.first), Qt::ISODate);
    const QDate last = QDate::fromString(QString::fromLatin1(c.last), Qt::ISODate);
    EXPECT_EQ(isoDates(datesWithin(plan.entries[0].schedule, first, last)), c.dates);
}

INSTANTIATE_TEST_SUITE_P(Cases, DueDatesOfAnEntry, testing::ValuesIn(kDates), test::CaseName());

// An entry that cannot be on the calendar, and what it is told apart with.
struct OffCase {
    const char* name;
    RecurringEntry entry;
    const char* reason;
};

// Reasons print dates as dd/mm/yyyy, with day and month zero-padded but the year not, as "01/01/0"
// shows. A year past 9999 has a reason of its own, and an end before the start is refused even for
// a one-off.
const OffCase kOff[] = {
    { "StartOn31February", entry(F::Monthly, 10, { 31, 2, 2026 }),
        "its start date 31/02/2026 does not exist" },
    { "StartOn29FebruaryOfACommonYear", entry(F::Yearly, 10, { 29, 2, 2027 }),
        "its start date 29/02/2027 does not exist" },
    { "StartInMonth13", entry(F::OneOff, 10, { 1, 13, 2026 }),
        "its start date 01/13/2026 does not exist" },
    { "StartOnDay0", entry(F::Daily, 10, { 0, 1, 2026 }),
        "its start date 00/01/2026 does not exist" },
    { "StartInYear0", entry(F::Daily, 10, { 1, 1, 0 }), "its start date 01/01/0 does not exist" },
    { "StartPastTheYear9999", entry(F::Daily, 10, { 1, 1, 10000 }),
        "its start date 01/01/10000 lies past the year 9999" },
    { "EndsBeforeItStarts", entry(F::Weekly, 10, { 1, 6, 2026 }, Date { 31, 5, 2026 }),
        "it ends on 31/05/2026, before it starts on 01/06/2026" },
    { "OneOffEndsBeforeItStarts", entry(F::OneOff, 10, { 1, 6, 2026 }, Date { 1, 1, 2026 }),
        "it ends on 01/01/2026, before it starts on 01/06/2026" },
};

class OffTheCalendar : public testing::TestWithParam<OffCase> { };

TEST_P(OffTheCalendar, IsListedApartWithTheReason)
{
    const OffCase& c = GetParam();
    RecurringEntry e = c.entry;
    // The custom title is set so the test can show that offCalendar reports that title.
    e.useCustom = 1;
    e.customTitle = QStringLiteral("Gym");
    // A valid daily expense comes first, so the bad entry is expense record 2. That 2 is its
    // 1-based position within Expenses, and it is what OffCalendar must report.
    const DuePlan plan = duePlan(test::profileWith({}, { entry(F::Daily, 1, { 1, 1, 2026 }), e }));
    ASSERT_EQ(plan.entries.size(), 1u);
    ASSERT_EQ(plan.offCalendar.size(), 1u);
    EXPECT_EQ(plan.offCalendar[0],
        (OffCalendar {
            ListKind::Expenses, 2, QStringLiteral("Gym"), QString::fromUtf8(c.reason) }));
}

INSTANTIATE_TEST_SUITE_P(Cases, OffTheCalendar, testing::ValuesIn(kOff), test::CaseName());

// Wages into the first account, rent from the second, a market stall in cash,
// coffee paid in cash from an account, a loan linked to no account there is.
class DuePlanOfAProfile : public testing::Test {
protected:
    // The second account has no name, so Rent's account reads "Account #2". Loan is charged to
    // account 7, which does not exist, and the expected list shows it as account 0 with no name.
    // Coffee is charged to account 1 but is still expected as account 0.
    Profile profile = test::profileWith(
        { chargedTo(entry(F::Monthly, 2000, { 28, 1, 2026 }, std::nullopt, "Wages / Salary"), 1),
            entry(F::Weekly, 85, { 3, 1, 2026 }, std::nullopt, "Market") },
        { chargedTo(entry(F::Monthly, 950, { 1, 1, 2026 }, std::nullopt, "Rent/Mortgage"), 2),
            chargedTo(entry(F::Daily, 2.8f, { 1, 1, 2026 }, std::nullopt, "Coffee"), 1, 1),
            chargedTo(entry(F::Monthly, 120, { 28, 1, 2026 }, std::nullopt, "Loan"), 7) },
        { test::account("Everyday", "Bank", 100), test::account("", "", 0) });
};

TEST_F(DuePlanOfAProfile, EachDueDateCarriesItsEntryAndAccount)
{
    const std::vector<DueDate> due
        = dueDates(duePlan(profile), QDate(2026, 2, 28), QDate(2026, 3, 1));
    // Within a day, incomes come before expenses, each in list order. Market runs weekly from
    // Saturday 3 January: 3, 10, … 21, 28 February. Rent falls on the 1st, so it first appears on
    // 1 March.
    const std::vector<DueDate> expected = {
        { QDate(2026, 2, 28), { ListKind::Incomes, 1, "Wages / Salary", 2000, 1, "Everyday" } },
        { QDate(2026, 2, 28), { ListKind::Incomes, 2, "Market", 85, 0, {} } },
        { QDate(2026, 2, 28), { ListKind::Expenses, 2, "Coffee", -2.8f, 0, {} } },
        { QDate(2026, 2, 28), { ListKind::Expenses, 3, "Loan", -120, 0, {} } },
        { QDate(2026, 3, 1), { ListKind::Expenses, 1, "Rent/Mortgage", -950, 2, "Account #2" } },
        { QDate(2026, 3, 1), { ListKind::Expenses, 2, "Coffee", -2.8f, 0, {} } },
    };
    EXPECT_EQ(due, expected);
}

TEST_F(DuePlanOfAProfile, AnEmptyRangeHasNothingDue)
{
    // A range given the wrong way round has nothing due rather than failing.
    EXPECT_TRUE(dueDates(duePlan(profile), QDate(2026, 3, 2), QDate(2026, 3, 1)).empty());
}

} // namespace
} // namespace cashvane

/*
 * Tests the calendar export by parsing calendarFile's bytes back with libical and checking them
 * against the due plan of a varied profile. The read-back fixture plans the profile once, exports
 * it with a three-day alarm and collects the VEVENT components in file order, and each test pairs
 * events[k] with plan.entries[k]. The expected recurrence comes from the engine's own datesWithin,
 * while the actual dates come from libical expanding DTSTART and RRULE, so the two sides are
 * worked out independently. The EventUids fixture checks which profile edits keep an event's UID
 * and which change it.
 */
#include "engine/due/CalendarFile.h"
#include "engine/due/EventIds.h"
#include "tests/engine/due/DueDateTexts.h"
#include "tests/support/ProfileBuilders.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <memory>

namespace cashvane {
namespace {

using test::chargedTo;
using test::Date;
using test::entry;
using test::isoDates;
using F = FrequencyCode;

// Lets a unique_ptr free a parsed calendar with icalcomponent_free. The event pointers collected
// from the calendar are borrowed from its tree and must not outlive it.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

QDate dateOfTime(icaltimetype time)
{
    // Keeps only year, month and day and drops any time part, so DATE and DATE-TIME values compare
    // as plain dates.
    return QDate(time.year, time.month, time.day);
}

// An event's dates from `first` to `last` as libical expands its DTSTART and
// RRULE.
std::vector<QDate> expandedDates(icalcomponent* event, QDate first, QDate last)
{
    const icaltimetype start = icalcomponent_get_dtstart(event);
    icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    std::vector<QDate> dates;
    // With no RRULE the event happens once, on DTSTART, and that date counts only if it lies
    // inside the range.
    if (!rule) {
        const QDate only = dateOfTime(start);
        if (only >= first && only <= last)
            dates.push_back(only);
        return dates;
    }
    // EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that returns a
    // value. The loop condition also tests recur, so a null iterator yields no dates.
    icalrecur_iterator* recur = icalrecur_iterator_new(icalproperty_get_rrule(rule), start);
    EXPECT_NE(recur, nullptr);
    // A null time marks the end of a rule that stops, through UNTIL or COUNT.
    for (icaltimetype t = icalrecur_iterator_next(recur); recur && !icaltime_is_null_time(t);
         t = icalrecur_iterator_next(recur)) {
        const QDate date = dateOfTime(t);
        // The iterator gives dates in rising order, so the first date past `last` ends the walk.
        // Earlier dates are still stepped through but are not kept.
        if (date > last)
            break;
        if (date >= first)
            dates.push_back(date);
    }
    icalrecur_iterator_free(recur);
    return dates;
}

QString textOf(const char* text)
{
    return QString::fromUtf8(text);
}

// Every rhythm, month ends, 29 February, end dates, a start decades ago, an
// unknown frequency code and an entry that cannot be on a calendar.
Profile variedProfile()
{
    // Incomes, then expenses, then accounts; chargedTo's 1 and 2 name Everyday and Joint.
    // "Impossible" starts on 31 February and falls off the calendar, so the plan holds 15 entries
    // and Rent is index 6, after the six incomes.
    return test::profileWith(
        { chargedTo(entry(F::Monthly, 2350, { 28, 1, 2026 }, std::nullopt, "Wages / Salary"), 1),
            entry(F::Weekly, 85, { 3, 1, 2026 }, Date { 30, 9, 2026 }, "Market"),
            entry(F::Fortnightly, 96.2f, { 25, 12, 2025 }, std::nullopt, "Benefit"),
            entry(F::Yearly, 42.5f, { 31, 12, 2025 }, std::nullopt, "Interest"),
            entry(F::OneOff, 300, { 14, 7, 2026 }, std::nullopt, "Bonus"),
            entry(F::OneOff, 300, { 14, 7, 2020 }, std::nullopt, "Old bonus") },
        { chargedTo(
              entry(F::Monthly, 950, { 31, 1, 2026 }, Date { 31, 7, 2027 }, "Rent/Mortgage"), 2),
            entry(F::Monthly, 30, { 30, 1, 2026 }, std::nullopt, "Gym"),
            entry(F::Monthly, 12, { 29, 1, 2027 }, std::nullopt, "Phone"),
            entry(F::Monthly, 12, { 29, 11, 2025 }, Date { 28, 11, 2026 }, "Old phone"),
            entry(F::Monthly, 5, { 1, 3, 2026 }, std::nullopt, "Paper"),
            entry(F::Yearly, 80, { 29, 2, 2024 }, std::nullopt, "Licence"),
            entry(F::Yearly, 80, { 15, 6, 2027 }, Date { 14, 6, 2029 }, "Insurance"),
            entry(F::Daily, 2.8f, { 1, 3, 2009 }, std::nullopt, "Coffee"),
            entry(static_cast<F>(3), 70, { 2, 2, 2026 }, std::nullopt, "Odd code"),
            entry(F::Monthly, 70, { 31, 2, 2026 }, std::nullopt, "Impossible") },
        { test::account("Everyday", "Bank", 100), test::account("Joint", "Bank", 0) });
}

CalendarFileOptions options(std::optional<int> alarmDays = std::nullopt)
{
    // Options are the title, a fixed UTC moment instead of the clock, and the number of alarm
    // days, where nullopt means no VALARM.
    return { QStringLiteral("Test profile"), QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC),
        alarmDays };
}

class CalendarFileReadBack : public testing::Test {
protected:
    void SetUp() override
    {
        // The Component takes ownership of the parsed tree; the export asks for alarms three days
        // before each event.
        calendar.reset(icalparser_parse_string(calendarFile(plan, options(3)).constData()));
        ASSERT_NE(calendar, nullptr);
        for (icalcomponent* event
             = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
             event; event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
            events.push_back(event);
        // There is one VEVENT per planned entry, in plan order, which the index pairing in the
        // tests relies on.
        ASSERT_EQ(events.size(), plan.entries.size());
    }

    DuePlan plan = duePlan(variedProfile());
    Component calendar;
    std::vector<icalcomponent*> events;
};

TEST_F(CalendarFileReadBack, EachEventRecursOnExactlyTheEntrysDueDatesFor24Months)
{
    // The two years also cross the end dates of Market (30/09/2026), Old phone (28/11/2026) and
    // Rent (31/07/2027), and the late start of Insurance (15/06/2027), so UNTIL and DTSTART are
    // checked as well.
    const QDate first(2026, 7, 1); // a common February and a leap one
    const QDate last(2028, 6, 30);
    const std::vector<QString> uids = eventUids(plan);
    for (std::size_t k = 0; k < events.size(); ++k) {
        const DueEntry& entry = plan.entries[k];
        SCOPED_TRACE(entry.payment.name.toStdString());
        EXPECT_EQ(textOf(icalcomponent_get_uid(events[k])), uids[k]);
        EXPECT_EQ(dateOfTime(icalcomponent_get_dtstart(events[k])), entry.schedule.start);
        const std::vector<QDate> expected = datesWithin(entry.schedule, first, last);
        EXPECT_EQ(isoDates(expandedDates(events[k], first, last)), isoDates(expected));
    }
}

TEST_F(CalendarFileReadBack, EventsAreWholeDaysNamedWithTheirSignedAmountsAndAccounts)
{
    EXPECT_EQ(textOf(icalcomponent_get_summary(events[0])), "Wages / Salary +2350.00");
    EXPECT_EQ(textOf(icalcomponent_get_description(events[0])), "Income, paid into Everyday");
    EXPECT_EQ(textOf(icalcomponent_get_summary(events[6])), u"Rent/Mortgage \u2212950.00");
    EXPECT_EQ(textOf(icalcomponent_get_description(events[6])), "Expense, paid from Joint");
    // Gym was never charged to an account, so it reads as paid in cash.
    EXPECT_EQ(textOf(icalcomponent_get_description(events[7])), "Expense, paid in cash");
    const icaltimetype start = icalcomponent_get_dtstart(events[0]);
    const icaltimetype end = icalcomponent_get_dtend(events[0]);
    // DTSTART is a DATE value and DTEND is the day after, which makes a one-day all-day event.
    EXPECT_TRUE(start.is_date);
    EXPECT_EQ(dateOfTime(end), dateOfTime(start).addDays(1));
}

TEST_F(CalendarFileReadBack, EachEventAlarmsTheDaysAskedForBefore)
{
    for (icalcomponent* event : events) {
        icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
        ASSERT_NE(alarm, nullptr);
        const icaltriggertype trigger = icalproperty_get_trigger(
            icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
        // The trigger is in seconds: 3 days × 86,400 = 259,200 before the start, matching
        // options(3).
        EXPECT_EQ(icaldurationtype_as_int(trigger.duration), -3 * 86'400);
    }
}

TEST(CalendarFile, HasNoAlarmUnlessAsked)
{
    const QByteArray file = calendarFile(duePlan(variedProfile()), options());
    // Without alarm days the text VALARM should appear nowhere in the file, while events still do.
    EXPECT_FALSE(file.contains("VALARM"));
    EXPECT_TRUE(file.contains("BEGIN:VEVENT"));
}

TEST(CalendarFile, WithoutEntriesIsAnEmptyCalendar)
{
    const Component calendar(
        icalparser_parse_string(calendarFile(DuePlan {}, options()).constData()));
    ASSERT_NE(calendar, nullptr);
    // An empty plan still parses as a valid calendar, just with zero events.
    EXPECT_EQ(icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT), 0);
}

// The UIDs across edits that keep an entry the same one, and across those
// that make it another.
class EventUids : public testing::Test {
protected:
    std::vector<QString> uidsOf(const Profile& changed) const
    {
        return eventUids(duePlan(changed));
    }

    Profile profile = variedProfile();
    // Computed from the unedited profile when the fixture is built; each test then edits `profile`
    // and compares.
    std::vector<QString> before = uidsOf(profile);
};

TEST_F(EventUids, AreTheSameInEveryExport)
{
    EXPECT_EQ(uidsOf(variedProfile()), before);
    // Besides being stable across exports, no two entries may share a UID.
    std::set<QString> distinct(before.begin(), before.end());
    EXPECT_EQ(distinct.size(), before.size());
}

TEST_F(EventUids, StayWhenTheAmountOrAccountChanges)
{
    // Record 1 of the expenses is Rent, so this changes its amount and moves it from Joint to
    // Everyday.
    profile.expenses.record(1).amount = 975;
    profile.expenses.record(1).bankIndex = 1;
    EXPECT_EQ(uidsOf(profile), before);
}

TEST_F(EventUids, StayWhenAnEarlierRecordIsRemoved)
{
    // Removes Rent, the first expense, which sits at plan index 6.
    profile.expenses.remove(1);
    const std::vector<QString> after = uidsOf(profile);
    const std::size_t incomes = 6;
    ASSERT_EQ(after.size(), before.size() - 1);
    // Every later entry moves up one place but keeps its old UID, so a UID does not depend on the
    // record's position.
    EXPECT_EQ(std::vector<QString>(after.begin() + incomes, after.end()),
        std::vector<QString>(before.begin() + incomes + 1, before.end()));
}

TEST_F(EventUids, ChangeWithTheStartDate)
{
    // Moving Rent from the 31st to the 30th gives it a new UID.
    profile.expenses.record(1).startDay = 30;
    EXPECT_NE(uidsOf(profile)[6], before[6]);
}

TEST_F(EventUids, TellTwinEntriesApart)
{
    // Appends an exact copy of Gym (index 7) at the end of the expenses. The copy must get its own
    // UID, and the original must keep its old one.
    profile.expenses.append(profile.expenses.record(2));
    const std::vector<QString> after = uidsOf(profile);
    EXPECT_NE(after.back(), after[7]);
    EXPECT_EQ(after[7], before[7]);
}

} // namespace
} // namespace cashvane

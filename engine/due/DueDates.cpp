/*
 * Turns a profile's recurring incomes and expenses into a due plan and expands each plan entry
 * into the dates it falls due. duePlan walks incomes, then expenses, in record order; scheduleOf
 * either gives an entry a schedule or a reason to keep it apart, and lineOf picks its account or
 * cash. datesWithin narrows the window to the schedule's start and end and hands it to
 * steppedDates or calendarDates, which jump straight to the first date in the window. dueDates
 * gathers every entry's dates and sorts them by day.
 */
#include "DueDates.h"

#include "engine/BankingList.h"
#include "model/Calendar.h"
#include "model/Choices.h"

#include <algorithm>

namespace cashvane {

namespace {

// Calendars write a year in four digits, so a date past 9999 cannot be put on
// one; no reminder could ever come due for it either.
constexpr int kLastCalendarYear = 9999;

// Day and month are padded to two digits, so 5, 3, 2026 gives "05/03/2026".
QString fieldsText(int day, int month, int year)
{
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year);
}

std::optional<QDate> existingDate(int day, int month, int year)
{
    if (calendarTime(year, month, day, 0, 0, 0) == kInvalidTime)
        return std::nullopt;
    return QDate(year, month, day);
}

// The entry's schedule, or the reason it has none.
struct ScheduleOrReason {
    std::optional<DueSchedule> schedule;
    QString reason;
};

// The checks run in order: a start that does not exist, a start past 9999, then an end before the
// start. An end that does not exist, or any nonzero noEndDate, leaves the schedule without an end.
ScheduleOrReason scheduleOf(const RecurringEntry& entry)
{
    const QString startText = fieldsText(entry.startDay, entry.startMonth, entry.startYear);
    const std::optional<QDate> start
        = existingDate(entry.startDay, entry.startMonth, entry.startYear);
    if (!start)
        return { std::nullopt, QStringLiteral("its start date %1 does not exist").arg(startText) };
    if (start->year() > kLastCalendarYear)
        return { std::nullopt,
            QStringLiteral("its start date %1 lies past the year %2")
                .arg(startText)
                .arg(kLastCalendarYear) };
    const std::optional<QDate> end = entry.noEndDate == 0
        ? existingDate(entry.endDay, entry.endMonth, entry.endYear)
        : std::nullopt;
    // An end on the start day itself passes, and leaves that one day.
    if (end && *end < *start)
        return { std::nullopt,
            QStringLiteral("it ends on %1, before it starts on %2")
                .arg(fieldsText(entry.endDay, entry.endMonth, entry.endYear), startText) };
    return { DueSchedule { rhythmOf(entry.frequency), *start, end }, {} };
}

// Whole months and years from a date: the start's day, or the month's last
// day where the month is shorter.
QDate monthsAfter(QDate start, qint64 months)
{
    // For 31 January 2024 and one month, count is 1, so the month is February 2024; that month has
    // 29 days, so min(31, 29) − 1 = 28 days after the first gives 29 February.
    const qint64 count = start.month() - 1 + months;
    const int year = static_cast<int>(start.year() + count / 12);
    const int month = static_cast<int>(count % 12) + 1;
    const QDate first(year, month, 1);
    return first.addDays(std::min(start.day(), first.daysInMonth()) - 1);
}

qint64 monthsBetween(QDate from, QDate to)
{
    return (qint64 { to.year() } - from.year()) * 12 + to.month() - from.month();
}

int stepDays(Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Weekly:
        return 7;
    case Rhythm::Fortnightly:
        return 14;
    default:
        return 1;
    }
}

void steppedDates(const DueSchedule& schedule, QDate first, QDate stop, std::vector<QDate>& dates)
{
    // skipped rounds up, so the first date is never before `first`. For a weekly schedule starting
    // 1 January with `first` on 10 January, behind is 9, skipped is (9 + 6) / 7 = 2, and the dates
    // begin on 15 January.
    const qint64 step = stepDays(schedule.rhythm);
    const qint64 behind = schedule.start.daysTo(first);
    const qint64 skipped = behind > 0 ? (behind + step - 1) / step : 0;
    for (QDate d = schedule.start.addDays(skipped * step); d <= stop; d = d.addDays(step))
        dates.push_back(d);
}

// Monthly dates, or yearly ones as every twelfth month.
void calendarDates(
    const DueSchedule& schedule, qint64 period, QDate first, QDate stop, std::vector<QDate>& dates)
{
    // Counting whole months lands in `first`'s month or earlier, so at most one more period is
    // needed. For a yearly schedule starting 15 March 2020 with `first` on 10 June 2024: 51 months
    // / 12 = 4, giving 15 March 2024, which is before `first`, so k = 5 gives 15 March 2025.
    qint64 k = std::max<qint64>(0, monthsBetween(schedule.start, first) / period);
    QDate d = monthsAfter(schedule.start, k * period);
    if (d < first)
        d = monthsAfter(schedule.start, ++k * period);
    while (d <= stop) {
        dates.push_back(d);
        // Each date is counted from the start, not from the previous date, so a day cut short in
        // one month (29 February) does not carry into later months (31 March).
        d = monthsAfter(schedule.start, ++k * period);
    }
}

const RecordList<RecurringEntry>& entriesOf(const Profile& profile, ListKind list)
{
    return list == ListKind::Incomes ? profile.incomes : profile.expenses;
}

} // namespace

Rhythm rhythmOf(FrequencyCode code)
{
    switch (code) {
    case FrequencyCode::Daily:
        return Rhythm::Daily;
    case FrequencyCode::Weekly:
        return Rhythm::Weekly;
    case FrequencyCode::Fortnightly:
        return Rhythm::Fortnightly;
    case FrequencyCode::Monthly:
        return Rhythm::Monthly;
    case FrequencyCode::Yearly:
        return Rhythm::Yearly;
    default:
        return Rhythm::Once;
    }
}

std::vector<QDate> datesWithin(const DueSchedule& schedule, QDate first, QDate last)
{
    std::vector<QDate> dates;
    // The window shrinks to end no later than the schedule's end and to begin no earlier than its
    // start.
    const QDate stop = schedule.end ? std::min(*schedule.end, last) : last;
    first = std::max(first, schedule.start);
    if (stop < first)
        return dates;
    switch (schedule.rhythm) {
    case Rhythm::Once:
        // Since `first` is at least the start, they are equal only when the start lies inside the
        // window.
        if (schedule.start == first)
            dates.push_back(first);
        break;
    case Rhythm::Daily:
    case Rhythm::Weekly:
    case Rhythm::Fortnightly:
        steppedDates(schedule, first, stop, dates);
        break;
    case Rhythm::Monthly:
        calendarDates(schedule, 1, first, stop, dates);
        break;
    case Rhythm::Yearly:
        calendarDates(schedule, 12, first, stop, dates);
        break;
    }
    return dates;
}

// A bank index outside 1 to bankCount is treated as cash.
int lineOf(const RecurringEntry& entry, int bankCount)
{
    const bool onAccount
        = entry.paidInCash == 0 && entry.bankIndex >= 1 && entry.bankIndex <= bankCount;
    return onAccount ? entry.bankIndex : 0;
}

DuePlan duePlan(const Profile& profile)
{
    DuePlan plan;
    const int bankCount = profile.bankCount();
    for (const ListKind list : { ListKind::Incomes, ListKind::Expenses }) {
        const float sign = list == ListKind::Incomes ? 1.0f : -1.0f;
        const RecordList<RecurringEntry>& entries = entriesOf(profile, list);
        for (int k = 1; k <= entries.count(); ++k) {
            const RecurringEntry& entry = entries.record(k);
            ScheduleOrReason scheduled = scheduleOf(entry);
            if (!scheduled.schedule) {
                // The entry is left out of the plan's entries and kept with the reason from
                // scheduleOf.
                plan.offCalendar.push_back({ list, k, entryName(entry), scheduled.reason });
                continue;
            }
            const int account = lineOf(entry, bankCount);
            const QString accountName = account == 0
                ? QString()
                : accountShownName(profile.accounts.record(account), account);
            plan.entries.push_back(
                { { list, k, entryName(entry), sign * entry.amount, account, accountName },
                    *scheduled.schedule });
        }
    }
    return plan;
}

std::vector<DueDate> dueDates(const DuePlan& plan, QDate first, QDate last)
{
    std::vector<DueDate> due;
    for (const DueEntry& entry : plan.entries) {
        for (const QDate& date : datesWithin(entry.schedule, first, last))
            due.push_back({ date, entry.payment });
    }
    // The sort is stable, so payments on the same day keep the plan's order: incomes before
    // expenses, each in record order.
    std::stable_sort(
        due.begin(), due.end(), [](const DueDate& a, const DueDate& b) { return a.date < b.date; });
    return due;
}

} // namespace cashvane

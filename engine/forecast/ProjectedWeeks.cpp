/*
 * Turns the present time into the projection's Saturday-labelled weeks and their
 * Sunday-to-Saturday windows.
 */
#include "ProjectedWeeks.h"

namespace cashvane {

namespace {

constexpr int kSaturday = 6;

} // namespace

CalendarTime firstWeekEnd(CalendarTime now)
{
    return now + (kSaturday - dayOfWeek(now)) * kSecondsPerDay;
}

CalendarTime weekLabelTime(CalendarTime firstWeekEnd, int w)
{
    return firstWeekEnd + w * kSecondsPerWeek;
}

WeekWindow weekWindow(CalendarTime firstWeekEnd, int w)
{
    // Week w's days end on the next week's label; going through its date drops the time of day
    // that firstWeekEnd carries.
    const CalendarDate saturday = dateOf(weekLabelTime(firstWeekEnd, w + 1));
    const CalendarTime midnight
        = calendarTime(saturday.year, saturday.month, saturday.day, 0, 0, 0);
    return { midnight - 6 * kSecondsPerDay,
        calendarTime(saturday.year, saturday.month, saturday.day, 23, 59, 59) };
}

QString weekLabelText(CalendarTime labelTime)
{
    return maskedDate(u"%dd / %mm / %yy", labelTime);
}

} // namespace cashvane

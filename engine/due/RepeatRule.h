#pragma once

#include "engine/due/DueDates.h"

#include <QString>

// A schedule as an iCalendar (RFC 5545) recurrence rule. With DTSTART on the
// schedule's start, the rule gives exactly datesWithin()'s dates:
//  - weekly and fortnightly as FREQ=WEEKLY, with INTERVAL=2 for a fortnight;
//  - monthly from the 1st to the 28th on that day (BYMONTHDAY=d); from the
//    31st on every month's last day (BYMONTHDAY=-1); from the 29th or 30th on
//    the first of "that day" and "the last day" the month has
//    (BYMONTHDAY=d,-1;BYSETPOS=1), so February gives its last day and every
//    other month the day itself;
//  - yearly on the start's month and day, or from 29 February on February's
//    last day (BYMONTH=2;BYMONTHDAY=-1), which is the 28th in common years;
//  - UNTIL on the end date, as a date since the event lasts all day. An end
//    past 9999 cannot be written and is the same as no end on any calendar.
namespace cashvane {

// The rule's value, "FREQ=MONTHLY;BYMONTHDAY=-1;UNTIL=20271231"; empty for a
// one-off payment, which needs no rule.
QString repeatRule(const DueSchedule& schedule);

} // namespace cashvane

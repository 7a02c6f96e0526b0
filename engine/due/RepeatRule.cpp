/*
 * Picks the RRULE value for a schedule's rhythm, from the start's day and month where the rhythm
 * needs them, and adds UNTIL for an end that can be written.
 */
#include "RepeatRule.h"

namespace cashvane {

namespace {

QString monthlyRule(int day)
{
    if (day <= 28)
        return QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=%1").arg(day);
    if (day == 31)
        return QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=-1");
    // For day 30, February's set holds only its last day, April's is {30} and March's {30, 31}, of
    // which BYSETPOS=1 takes the 30th.
    return QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=%1,-1;BYSETPOS=1").arg(day);
}

QString yearlyRule(QDate start)
{
    if (start.month() == 2 && start.day() == 29)
        return QStringLiteral("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1");
    return QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYMONTHDAY=%2")
        .arg(start.month())
        .arg(start.day());
}

QString frequencyPart(const DueSchedule& schedule)
{
    switch (schedule.rhythm) {
    case Rhythm::Daily:
        return QStringLiteral("FREQ=DAILY");
    case Rhythm::Weekly:
        return QStringLiteral("FREQ=WEEKLY");
    case Rhythm::Fortnightly:
        return QStringLiteral("FREQ=WEEKLY;INTERVAL=2");
    case Rhythm::Monthly:
        return monthlyRule(schedule.start.day());
    case Rhythm::Yearly:
        return yearlyRule(schedule.start);
    case Rhythm::Once:
        break;
    }
    return {};
}

} // namespace

QString repeatRule(const DueSchedule& schedule)
{
    QString rule = frequencyPart(schedule);
    // A one-off gets no UNTIL, having no rule to end.
    if (!rule.isEmpty() && schedule.end && schedule.end->year() <= 9999)
        rule += QStringLiteral(";UNTIL=") + schedule.end->toString(QStringLiteral("yyyyMMdd"));
    return rule;
}

} // namespace cashvane

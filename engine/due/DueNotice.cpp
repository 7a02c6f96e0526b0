/*
 * Gathers a reminder's content at one moment: the profile's due dates from today to `days` on, and
 * the accounts a fresh daily forecast takes over their limit, each with that day's closing balance
 * read back through endOfDay.
 */
#include "DueNotice.h"

namespace cashvane {

std::vector<OverLimitWarning> overLimitWithin(const DailyForecast& forecast, int days)
{
    const QDate last = forecast.first.addDays(days);
    std::vector<OverLimitWarning> warnings;
    for (const LineOutlook& account : forecast.accounts) {
        if (!account.known() || !account.firstDayOverLimit || *account.firstDayOverLimit > last)
            continue;
        const QDate date = *account.firstDayOverLimit;
        const ForecastDay day = endOfDay(forecast, date);
        warnings.push_back({ account.index, account.name, date,
            day.accounts.at(static_cast<std::size_t>(account.index - 1)), account.overdraftLimit });
    }
    return warnings;
}

DueNotice dueNotice(const Profile& profile, CalendarTime now, int days)
{
    DueNotice notice;
    notice.first = dayOf(now);
    notice.last = notice.first.addDays(days);
    DuePlan plan = duePlan(profile);
    notice.due = dueDates(plan, notice.first, notice.last);
    notice.overLimit = overLimitWithin(forecastDays(profile, now, kWarningDays), kWarningDays);
    // Moved out only after dueDates has read the plan.
    notice.notOnCalendar = std::move(plan.offCalendar);
    return notice;
}

} // namespace cashvane

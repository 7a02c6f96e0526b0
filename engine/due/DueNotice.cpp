#include "DueNotice.h"

namespace cashvane {

std::vector<OverLimitWarning> overLimitWithin(const Forecast& forecast, int weeks)
{
    std::vector<OverLimitWarning> warnings;
    for (const AccountOutlook& account : forecast.accounts) {
        if (!account.firstWeekOverLimit || *account.firstWeekOverLimit >= weeks)
            continue;
        const int w = *account.firstWeekOverLimit;
        const ForecastWeek& week = forecast.weeks.at(static_cast<std::size_t>(w));
        warnings.push_back({ account.index, account.name, w, week.weekEnding,
            week.accounts.at(static_cast<std::size_t>(account.index - 1)),
            account.overdraftLimit });
    }
    return warnings;
}

DueNotice dueNotice(const Profile& profile, CalendarTime now, int days)
{
    const CalendarDate today = dateOf(now);
    DueNotice notice;
    notice.first = QDate(today.year, today.month, today.day);
    notice.last = notice.first.addDays(days);
    DuePlan plan = duePlan(profile);
    notice.due = dueDates(plan, notice.first, notice.last);
    notice.overLimit = overLimitWithin(forecastCashflow(profile, now), kWarningWeeks);
    notice.notOnCalendar = std::move(plan.offCalendar);
    return notice;
}

} // namespace cashvane

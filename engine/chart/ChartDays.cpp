/*
 * Builds the text a reader gets for one day of the Forecast chart and finds the days Left and
 * Right step to; both step functions binary-search forecast.days, so they rely on its days being
 * in date order.
 */
#include "ChartDays.h"

#include <QStringList>

#include <algorithm>

namespace cashvane {

namespace {

QString balanceText(const BalanceLine& line, const ForecastDay& day)
{
    // A line the chart could not draw has no balance to give.
    if (line.points.empty())
        return QStringLiteral("not known");
    return centsText(lineBalance(day, line.account));
}

} // namespace

QString chartDayText(const DailyForecast& forecast, const BalanceChartLayout& layout, QDate date)
{
    const ForecastDay day = endOfDay(forecast, date);
    QStringList lines { dayText(date) };
    for (const DayItem& item : day.items)
        lines << item.name + QStringLiteral(": ") + centsText(item.amount);
    if (day.items.empty())
        lines << QStringLiteral("Nothing falls due this day");
    lines << QStringLiteral("Balances at the end of the day:");
    for (const BalanceLine& line : layout.lines)
        lines << line.name + QStringLiteral(": ") + balanceText(line, day);
    return lines.join(u'\n');
}

QDate nextDayWithItems(const DailyForecast& forecast, QDate date)
{
    // upper_bound gives the first listed day strictly after `date`, whether or not `date` itself
    // is listed.
    const auto next = std::upper_bound(forecast.days.begin(), forecast.days.end(), date,
        [](QDate d, const ForecastDay& day) { return d < day.date; });
    return next == forecast.days.end() ? date : next->date;
}

QDate previousDayWithItems(const DailyForecast& forecast, QDate date)
{
    // lower_bound lands on the first day not before `date`; the entry before it is the last one
    // strictly earlier, and at the start of the list there is none.
    const auto from = std::lower_bound(forecast.days.begin(), forecast.days.end(), date,
        [](const ForecastDay& day, QDate d) { return day.date < d; });
    return from == forecast.days.begin() ? date : (from - 1)->date;
}

} // namespace cashvane

/*
 * Turns a forecast into the chart's step lines and thins them to the plot's pixel columns. stepsOf
 * reads a line's balances in date order and keeps only the days that change it; simplified then
 * groups those steps by the column DayScale::xOf gives them, and keepColumn picks what each column
 * needs. Both rely on steps coming in day order, so that steps sharing a column sit next to each
 * other.
 */
#include "ChartLine.h"

#include <algorithm>

namespace cashvane {

namespace {

bool isKept(const std::vector<int>& kept, int day)
{
    return std::find(kept.begin(), kept.end(), day) != kept.end();
}

// Of the steps [from, to), all on one column: the first, the first lowest,
// the first highest, the last and those kept, in day order.
void keepColumn(const std::vector<ChartPoint>& steps, std::size_t from, std::size_t to,
    const std::vector<int>& kept, std::vector<ChartPoint>& out)
{
    std::size_t lowest = from;
    std::size_t highest = from;
    for (std::size_t k = from + 1; k < to; ++k) {
        // Strict comparisons leave the earliest of equal lowest or highest steps as the one kept.
        if (steps[k].balance < steps[lowest].balance)
            lowest = k;
        if (steps[k].balance > steps[highest].balance)
            highest = k;
    }
    for (std::size_t k = from; k < to; ++k) {
        // A column of a single step adds it once, as first and last alike.
        if (k == from || k == lowest || k == highest || k + 1 == to || isKept(kept, steps[k].day))
            out.push_back(steps[k]);
    }
}

} // namespace

Cents lineBalance(const ForecastDay& day, int account)
{
    // Account numbers start at 1, so account n's balance sits at index n - 1.
    return account == 0 ? day.total : day.accounts[static_cast<std::size_t>(account - 1)];
}

int DayScale::xOf(int day) const
{
    // Adding `days` before dividing by twice `days` rounds to the nearest pixel: 10 days over 536
    // pixels put day 3 at (3216 + 10) / 20 = 161, for 160.8.
    const long long scaled = 2LL * day * width + days;
    return static_cast<int>(scaled / (2LL * days));
}

int DayScale::dayAt(int x) const
{
    // The same rounding the other way: x 161 on that scale gives (3220 + 536) / 1072 = 3; the
    // clamp keeps offsets past either edge on day 0 or `days`.
    const long long scaled = (2LL * x * days + width) / (2LL * width);
    return static_cast<int>(std::clamp<long long>(scaled, 0, days));
}

std::vector<ChartPoint> stepsOf(const DailyForecast& forecast, int account, QDate origin)
{
    const ForecastDay start = endOfDay(forecast, origin);
    std::vector<ChartPoint> steps { { 0, lineBalance(start, account) } };
    const auto after = std::upper_bound(forecast.days.begin(), forecast.days.end(), origin,
        [](QDate date, const ForecastDay& day) { return date < day.date; });
    for (auto day = after; day != forecast.days.end(); ++day) {
        const Cents balance = lineBalance(*day, account);
        // Equal balances on later days add no step, so a line that never changes is a single
        // point.
        if (balance != steps.back().balance)
            steps.push_back({ static_cast<int>(origin.daysTo(day->date)), balance });
    }
    return steps;
}

std::vector<ChartPoint> simplified(
    const std::vector<ChartPoint>& steps, const DayScale& scale, const std::vector<int>& kept)
{
    std::vector<ChartPoint> out;
    // Columns run from 0 to width, and each keeps at most four steps besides any kept days, so the
    // reserve is capped at four per column.
    out.reserve(std::min<std::size_t>(steps.size(), 4 * static_cast<std::size_t>(scale.width + 1)));
    for (std::size_t from = 0; from < steps.size();) {
        const int column = scale.xOf(steps[from].day);
        std::size_t to = from + 1;
        while (to < steps.size() && scale.xOf(steps[to].day) == column)
            ++to;
        keepColumn(steps, from, to, kept, out);
        from = to;
    }
    return out;
}

} // namespace cashvane

#include "CycleFit.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace cashvane {

namespace {

constexpr std::size_t kFewestRepeats = 3;
constexpr std::size_t kFewestYearly = 2;

std::optional<QDate> fitDays(const std::vector<QDate>& dates, qint64 period)
{
    // Where each date lies against the first's cycle; the cycle's own day is
    // the middle one of those, so one shifted first date does not pull it.
    std::vector<qint64> offsets;
    offsets.reserve(dates.size());
    for (std::size_t i = 0; i < dates.size(); ++i)
        offsets.push_back(dates.front().daysTo(dates[i]) - period * static_cast<qint64>(i));
    std::vector<qint64> sorted = offsets;
    std::nth_element(sorted.begin(),
        sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const qint64 middle = sorted[sorted.size() / 2];
    for (std::size_t i = 0; i < dates.size(); ++i) {
        if (std::abs(offsets[i] - middle) > kShiftDays)
            return std::nullopt;
        if (i > 0 && dates[i - 1] >= dates[i])
            return std::nullopt;
    }
    const qint64 count = static_cast<qint64>(dates.size());
    return dates.front().addDays(middle + period * count);
}

int monthNumber(QDate date)
{
    return date.year() * 12 + date.month() - 1;
}

// Day `day` of the month numbered `month`, or that month's last day.
QDate dayInMonth(int month, int day)
{
    const QDate first(month / 12, month % 12 + 1, 1);
    return first.addDays(std::min(day, first.daysInMonth()) - 1);
}

// How far the dates lie from day `day` of every `step`th month from `start`
// in all, or nothing where one lies too far.
std::optional<qint64> monthlyMiss(const std::vector<QDate>& dates, int start, int step, int day)
{
    qint64 miss = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const QDate place = dayInMonth(start + step * static_cast<int>(i), day);
        const qint64 off = std::abs(place.daysTo(dates[i]));
        if (off > kShiftDays)
            return std::nullopt;
        miss += off;
    }
    return miss;
}

std::optional<QDate> fitMonths(const std::vector<QDate>& dates, int step)
{
    // The cycle's day is one the dates fall on, or the month's end; a first
    // date moved past its month's end starts the cycle a month earlier.
    std::set<int> days = { 31 };
    for (QDate date : dates)
        days.insert(date.day());
    std::optional<qint64> best;
    QDate next;
    for (int start : { monthNumber(dates.front()), monthNumber(dates.front()) - 1 }) {
        for (int day : days) {
            const std::optional<qint64> miss = monthlyMiss(dates, start, step, day);
            if (miss && (!best || *miss < *best)) {
                best = miss;
                next = dayInMonth(start + step * static_cast<int>(dates.size()), day);
            }
        }
    }
    if (!best)
        return std::nullopt;
    return next;
}

std::optional<QDate> fit(const std::vector<QDate>& dates, Cycle cycle)
{
    switch (cycle) {
    case Cycle::Weekly:
        return fitDays(dates, 7);
    case Cycle::Fortnightly:
        return fitDays(dates, 14);
    case Cycle::Monthly:
        return fitMonths(dates, 1);
    case Cycle::Quarterly:
        return fitMonths(dates, 3);
    case Cycle::Yearly:
        break;
    }
    return fitMonths(dates, 12);
}

// The shortest and longest time a run of dates can span in the cycle, so
// that most runs are turned down before their dates are looked at.
bool spanFits(const std::vector<QDate>& dates, Cycle cycle)
{
    static constexpr qint64 kShortest[] = { 7, 14, 28, 89, 365 };
    static constexpr qint64 kLongest[] = { 7, 14, 31, 92, 366 };
    const qint64 gaps = static_cast<qint64>(dates.size()) - 1;
    const qint64 span = dates.front().daysTo(dates.back());
    const auto k = static_cast<std::size_t>(cycle);
    return span >= kShortest[k] * gaps - 2 * kShiftDays
        && span <= kLongest[k] * gaps + 2 * kShiftDays;
}

} // namespace

QString cycleName(Cycle cycle)
{
    switch (cycle) {
    case Cycle::Weekly:
        return QStringLiteral("weekly");
    case Cycle::Fortnightly:
        return QStringLiteral("fortnightly");
    case Cycle::Monthly:
        return QStringLiteral("monthly");
    case Cycle::Quarterly:
        return QStringLiteral("quarterly");
    case Cycle::Yearly:
        break;
    }
    return QStringLiteral("yearly");
}

std::optional<CycleFit> fitCycle(const std::vector<QDate>& dates)
{
    if (dates.size() < kFewestYearly)
        return std::nullopt;
    for (Cycle cycle :
        { Cycle::Weekly, Cycle::Fortnightly, Cycle::Monthly, Cycle::Quarterly, Cycle::Yearly }) {
        const std::size_t fewest = cycle == Cycle::Yearly ? kFewestYearly : kFewestRepeats;
        if (dates.size() < fewest || !spanFits(dates, cycle))
            continue;
        if (const std::optional<QDate> next = fit(dates, cycle))
            return CycleFit { cycle, *next };
    }
    return std::nullopt;
}

} // namespace cashvane

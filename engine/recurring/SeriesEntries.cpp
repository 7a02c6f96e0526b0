/*
 * Turns a found series into plan entries. For every cycle except quarterly, seriesEntries makes
 * one entry that starts at the last occurrence. A quarterly series becomes four yearly entries,
 * whose start dates come from quarterStarts. entryFrom fills every entry from the series in the
 * same way and moves a 29 February start back one day.
 */
#include "SeriesEntries.h"

#include "engine/recurring/EntryCategory.h"

namespace cashvane {

namespace {

constexpr int kQuartersInYear = 4;
constexpr int kMonthsInQuarter = 3;

QDate startable(QDate date)
{
    if (date.month() == 2 && date.day() == 29)
        return date.addDays(-1);
    return date;
}

RecurringEntry entryFrom(const FoundSeries& series, QDate start, int bankIndex)
{
    RecurringEntry entry;
    // The category is chosen from the series' list and grouping key.
    entry.title = categoryOf(series.list, series.key);
    entry.useCustom = 1;
    entry.customTitle = series.name;
    entry.frequency = entryFrequency(series.cycle);
    start = startable(start);
    entry.startDay = entry.endDay = start.day();
    entry.startMonth = entry.endMonth = start.month();
    entry.startYear = entry.endYear = start.year();
    entry.noEndDate = 1;
    entry.bankIndex = bankIndex;
    // The one step from exact cents to the plan's single precision.
    entry.amount = static_cast<float>(static_cast<double>(series.amount) / 100.0);
    return entry;
}

// The starts of the four yearly entries: the latest four occurrences, or
// with three, those and the next date.
std::vector<QDate> quarterStarts(const FoundSeries& series, const std::vector<QDate>& dates)
{
    std::vector<QDate> starts;
    // Keeps the last four dates, or all of them when there are fewer: six dates keep the 3rd to
    // the 6th.
    const std::size_t from = dates.size() > kQuartersInYear ? dates.size() - kQuartersInYear : 0;
    starts.assign(dates.begin() + static_cast<std::ptrdiff_t>(from), dates.end());
    // Tops the starts up to four from series.next, three months apart; with three dates, only
    // series.next is added.
    for (QDate next = series.next; starts.size() < kQuartersInYear;
         next = next.addMonths(kMonthsInQuarter))
        starts.push_back(next);
    return starts;
}

} // namespace

FrequencyCode entryFrequency(Cycle cycle)
{
    switch (cycle) {
    case Cycle::Weekly:
        return FrequencyCode::Weekly;
    case Cycle::Fortnightly:
        return FrequencyCode::Fortnightly;
    case Cycle::Monthly:
        return FrequencyCode::Monthly;
    case Cycle::Quarterly:
    // Quarterly falls through with yearly, since a plan has no quarterly frequency.
    case Cycle::Yearly:
        break;
    }
    return FrequencyCode::Yearly;
}

std::vector<RecurringEntry> seriesEntries(
    const FoundSeries& series, const std::vector<QDate>& dates, int bankIndex)
{
    if (series.cycle != Cycle::Quarterly)
        return { entryFrom(series, dates.back(), bankIndex) };
    std::vector<RecurringEntry> entries;
    for (QDate start : quarterStarts(series, dates))
        entries.push_back(entryFrom(series, start, bankIndex));
    return entries;
}

} // namespace cashvane

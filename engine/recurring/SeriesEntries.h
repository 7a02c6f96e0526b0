#pragma once

#include "engine/recurring/RecurringFindings.h"

#include <QDate>

#include <vector>

// The plan entries a series found in a statement becomes.
namespace cashvane {

// The frequency of the series' entries: a plan has no quarterly entries, so
// a quarterly series is planned as yearly ones.
FrequencyCode entryFrequency(Cycle cycle);

// One entry, or four yearly entries three months apart for a quarterly
// series: filed under the category its key names, titled with its name,
// without end date, charged to account `bankIndex` (0 for none), at its
// amount. `dates` are the dates of its occurrences, in order.
//
// A plan entry without an end date runs for two years from its start, so an
// entry started at the first of two years of occurrences would already have
// run out: each entry starts at the latest occurrence on its own cycle
// instead (for a quarterly series with only three, the fourth quarter's
// entry starts at the next date). A start on 29 February would never come
// round again and is taken to be the 28th.
std::vector<RecurringEntry> seriesEntries(
    const FoundSeries& series, const std::vector<QDate>& dates, int bankIndex);

} // namespace cashvane

#pragma once

#include "engine/recurring/RecurringFindings.h"
#include "model/Profile.h"

#include <vector>

// Which series found in a statement the profile's plan already holds.
namespace cashvane {

// Sets `inPlan` of each series that an entry of the same list stands for:
// one named as the series is, or else one of the same frequency whose
// amount lies within 10% of the series'. Each entry stands for one series at
// the most, taken in the order given.
void markPlanned(std::vector<FoundSeries>& found, const Profile& profile);

} // namespace cashvane

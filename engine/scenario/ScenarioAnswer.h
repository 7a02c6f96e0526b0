#pragma once

#include "engine/forecast/Forecast.h"
#include "engine/scenario/Scenario.h"
#include "model/Result.h"

#include <QString>

#include <vector>

// What a what-if does to the forecast, as the What If window shows it beside
// the forecast of the profile as it is: the lowest point of each, and each
// account's first week over its limit before and after.
namespace cashvane {

struct ScenarioAnswer {
    Forecast withChanges;
    QString lowestToday; // "Today: lowest -120.00, week ending 14 / 03 / 27"
    QString lowestWithChanges; // "With the changes: lowest ..."
    // "Everyday: from 14 / 03 / 27 → never" for each account whose first
    // week over its limit moves, then "2 accounts unchanged" for the rest.
    std::vector<QString> accountLines;
};

// `today` is the forecast of `profile` at `now`, worked out once for every
// answer. A refusal says why the what-if cannot be applied to the profile.
Result<ScenarioAnswer> answerScenario(
    const Profile& profile, const Forecast& today, const Scenario& scenario, CalendarTime now);

// The same answer for forecasts already made: of the profile as it is, and
// with whatever changes. REQUIRES: both forecast the same accounts.
ScenarioAnswer compareForecasts(const Forecast& today, Forecast withChanges);

// "from 14 / 03 / 27", "never" for an account that stays within its limit, or
// "unknown" for one whose balance stops being a number before either is seen.
QString overLimitText(const Forecast& forecast, const AccountOutlook& account);

} // namespace cashvane

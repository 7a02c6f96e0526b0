#pragma once

#include "engine/forecast/DailyForecast.h"
#include "engine/scenario/Scenario.h"
#include "model/Result.h"

#include <QString>

#include <vector>

// What a what-if does to the daily forecast, as the What If and Import
// Statement windows show it beside the forecast of the profile as it is: the
// total's lowest point in each, and each account's first day over its limit
// before and after. Both forecasts look the same number of days ahead.
namespace cashvane {

struct ScenarioAnswer {
    DailyForecast withChanges;
    QString lowestToday; // "Today: lowest 812.40 on 03 / 01 / 27"
    QString lowestWithChanges; // "With the changes: lowest ..."
    // "Everyday: over its limit on 28 / 12 / 26 → never" for each account
    // whose first day over its limit moves, then "2 accounts unchanged" for
    // the rest.
    std::vector<QString> accountLines;
    // Each entry the changes leave with no due date, which pays nothing:
    // "Expense "Car" is not counted: its start date 31/02/2027 does not
    // exist".
    std::vector<QString> notCounted;
};

// `today` is the forecast of `profile` at `now` over `days`, worked out once
// for every answer. A refusal says why the what-if cannot be applied to the
// profile. REQUIRES: `today` looks `days` ahead.
Result<ScenarioAnswer> answerScenario(const Profile& profile, const DailyForecast& today,
    const Scenario& scenario, CalendarTime now, int days);

// The same answer for forecasts already made: of the profile as it is, and
// with whatever changes. REQUIRES: both forecast the same accounts over the
// same days.
ScenarioAnswer compareForecasts(const DailyForecast& today, DailyForecast withChanges);

// "over its limit on 28 / 12 / 26", "never" for an account that stays within
// its limit, or "unknown" for one whose figures cannot be counted.
QString overLimitText(const LineOutlook& account);

} // namespace cashvane

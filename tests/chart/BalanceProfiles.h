#pragma once

#include "engine/forecast/Forecast.h"
#include "model/Profile.h"

// Profiles whose forecasts the balance chart tests draw, each shaped to show
// one thing about the chart.
namespace cashvane::test {

// Pay comes into Everyday weekly and the rent leaves it monthly, so the
// line saws up and down; Savings stays put; the groceries are paid in cash.
Profile twoAccounts();

// Eight accounts; a weekly payment drains each of the first two, which go
// over their limits at different weeks.
Profile eightAccountsTwoOverdrawn();

// Seven accounts, none over its limit: the room above the limit falls from
// the first account to the fourth and rises after it.
Profile sevenAccountsNoneOverdrawn();

// Seven accounts with long names, each drained by a weekly payment larger
// than the one before, so every one goes over its limit and the last five
// furthest.
Profile sevenLongNamesAllOverdrawn();

// One account that a fortnightly payment in and another out, a week apart,
// swing from the top of the plot to its bottom every week, leaving no room
// in the plot for a label.
Profile swingingEveryWeek();

Forecast forecastOf(const Profile& profile);

} // namespace cashvane::test

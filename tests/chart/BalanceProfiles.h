#pragma once

#include "engine/forecast/DailyForecast.h"
#include "model/Calendar.h"
#include "model/Profile.h"

// Profiles whose forecasts the balance chart tests draw, each shaped to show
// one thing about the chart.
namespace cashvane::test {

// Pay comes into Everyday weekly and the rent leaves it monthly, so the
// line saws up and down; Savings stays put; the groceries are paid in cash.
Profile twoAccounts();

// Eight accounts; a weekly payment drains each of the first two, which go
// over their limits on different days.
Profile eightAccountsTwoOverdrawn();

// Seven accounts, none over its limit: the room above the limit falls from
// the first account to the fourth and rises after it.
Profile sevenAccountsNoneOverdrawn();

// Seven accounts with long names, each drained by a weekly payment larger
// than the one before, so every one goes over its limit and the last five
// furthest.
Profile sevenLongNamesAllOverdrawn();

// One account that a fortnightly payment in and another out, a week apart,
// swing between 1800.00 and -1800.00, from the top of the plot to its bottom
// every week, leaving no room in the plot for a label.
Profile swingingEveryWeek();

// 100 accounts, each with a weekly income and a monthly expense; a third of
// them are drained below their limits, and a one-off of 1,000,000.00 in the
// third year takes the total to its lowest point there.
Profile fullProfile();

// The forecast of Wednesday 11 August 2010, a year ahead unless told.
DailyForecast forecastOf(const Profile& profile, int days = kDefaultForecastDays);

} // namespace cashvane::test

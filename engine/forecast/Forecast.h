#pragma once

#include "engine/forecast/ProjectedWeeks.h"
#include "model/Calendar.h"
#include "model/ListKind.h"
#include "model/Profile.h"

#include <QString>

#include <vector>

// The cashflow projection's pass over the weeks 0 to 52 (ProjectedWeeks.h)
// and the profile's payment cycles. Each week, every income source and
// expense is asked for its share in record order; the shares are summed for
// the whole week, each addition rounded to single precision, and the running
// balance of all the money, starting at the balances summed, adds the week's
// incomes − expenses. Beside every week go the items due in it.
//
// These are the projection's own figures, which the At A Glance and Cashflow
// Projection pages and the quick report show exactly as they stand here. What
// looks ahead on the entries' real due dates is the daily forecast
// (DailyForecast.h).
namespace cashvane {

// An income source or expense due in a week: its list, record number, name as
// the lists show it, and its share, positive for an income and negative for
// an expense.
struct DueItem {
    ListKind list = ListKind::Incomes;
    int index = 0;
    QString name;
    float amount = 0.0f;

    bool operator==(const DueItem&) const = default;
};

struct ForecastWeek {
    int week = 0;
    CalendarTime weekEnding = 0; // the date the projection's row shows
    float income = 0.0f; // all the week's incomes
    float expenses = 0.0f; // all the week's expenses
    float balance = 0.0f; // the running balance of all the money
    std::vector<DueItem> items; // incomes first, each list in record order

    bool operator==(const ForecastWeek&) const = default;
};

struct Forecast {
    std::vector<ForecastWeek> weeks; // 0 to 52

    bool operator==(const Forecast&) const = default;
};

Forecast forecastCashflow(const Profile& profile, CalendarTime now);

// As above, with the running balance starting from `totalBalance` instead of
// from the balances summed.
Forecast forecastCashflow(const Profile& profile, float totalBalance, CalendarTime now);

// The date week `week` ends, as the projection's rows show it: "14 / 03 / 27".
QString weekEndingText(const Forecast& forecast, int week);

} // namespace cashvane

#pragma once

#include "engine/forecast/Cents.h"
#include "engine/forecast/DailyForecast.h"

#include <QDate>

#include <vector>

// A line of the balance chart as steps: a balance holds from the end of one
// day until the next day that changes it. Five years of days are far more
// than the plot has pixels across, so a line is cut down to what its pixels
// can show: of the steps that fall on one column, the first, the lowest, the
// highest and the last, which draw the same pixels as all of them (the line
// enters the column at its first step's height, runs up and down over the
// range between the lowest and the highest, and leaves at the last's). Days
// the chart names, such as the lowest point, are always kept as they are.
namespace cashvane {

// A step: from `day` days after the chart's first day on, the line stands
// at `balance`.
struct ChartPoint {
    int day = 0;
    Cents balance = 0;

    bool operator==(const ChartPoint&) const = default;
};

// Days across the plot: day 0 at its left edge, `days` at its right edge,
// `width` pixels further on.
struct DayScale {
    int days = 1;
    int width = 1;

    // The offset across the plot of a day, rounded to the nearest pixel.
    int xOf(int day) const;
    // The nearest day to an offset across the plot, within 0 to `days`.
    int dayAt(int x) const;
};

// The balance at the end of `day` of the total for account 0, otherwise of
// account `account`.
Cents lineBalance(const ForecastDay& day, int account);

// A line of the forecast, from `origin` on: the total for account 0,
// otherwise account `account`'s. The first step is at day 0, with the
// balance at the end of `origin`; each later one is a day that changes it.
// REQUIRES: the line is known, and origin is within the forecast's days.
std::vector<ChartPoint> stepsOf(const DailyForecast& forecast, int account, QDate origin);

// The steps that draw the same pixels on `scale`, with every step of `kept`
// among them.
std::vector<ChartPoint> simplified(
    const std::vector<ChartPoint>& steps, const DayScale& scale, const std::vector<int>& kept);

} // namespace cashvane

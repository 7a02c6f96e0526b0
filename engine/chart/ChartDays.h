#pragma once

#include "BalanceChart.h"
#include "engine/forecast/DailyForecast.h"

#include <QDate>
#include <QString>

// The days of the Forecast page's chart as a reader meets them, by pointer or
// by keyboard: what a day's tooltip and the chart's description say, and the
// days Left and Right step between, those on which something falls due.
namespace cashvane {

// The day's date, each item falling due on it with its signed amount, and
// the balance of every line the chart draws at the day's end:
//   03 / 01 / 27
//   Rent/Mortgage: -1500.00
//   Balances at the end of the day:
//   Total: 812.40
//   Everyday: -187.60
// REQUIRES: `layout` was made from `forecast`, and `date` is one of its days.
QString chartDayText(const DailyForecast& forecast, const BalanceChartLayout& layout, QDate date);

// The first day after `date` with items, or `date` itself when none is left.
QDate nextDayWithItems(const DailyForecast& forecast, QDate date);

// The last day before `date` with items, or `date` itself when none is.
QDate previousDayWithItems(const DailyForecast& forecast, QDate date);

} // namespace cashvane

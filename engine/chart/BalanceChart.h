#pragma once

#include "ChartText.h"
#include "engine/forecast/Forecast.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

// The Forecast page's chart: the projected balance over weeks 0 to 52 as
// lines. The total is drawn bold in black. Each account that goes over its
// overdraft limit has a line, or, when none does, the five with the least
// room above their limit; each with its limit, negated, as a dashed line in
// the same colour, in a palette that colour-blind eyes tell apart. The
// total's lowest point is marked and labelled. Axis labels are money texts
// and week-ending dates. Drawing text needs a QGuiApplication.
namespace cashvane {

inline constexpr int kBalanceChartWidth = 536;
inline constexpr int kBalanceChartHeight = 226;

struct BalanceLine {
    QString name;
    QColor colour;
    std::vector<float> balances; // weeks 0 to 52
    std::optional<float> limitLine; // the negated overdraft limit, for an account
};

// What goes where, worked out before anything is drawn: the plot area, the
// lines, and every text with its font and place.
struct BalanceChartLayout {
    QRect plot;
    float top = 0.0f; // the amounts at the plot's top and bottom edges
    float bottom = 0.0f;
    std::vector<float> gridAmounts; // from top to bottom, each labelled
    std::vector<BalanceLine> lines; // the total first
    int lowestWeek = 0; // the bold line's lowest point, marked and labelled
    float lowestBalance = 0.0f;
    QRect lowPointBox; // cleared behind the low point's label, so lines do not cross it
    std::vector<PlacedText> titleTexts; // in chartTitleFont()
    std::vector<PlacedText> smallTexts; // in chartLegendFont(): legend, axes, the low point
    std::vector<QColor> smallTextColours; // one per small text
};

// REQUIRES: the forecast holds its 53 weeks.
BalanceChartLayout balanceChartLayout(const Forecast& forecast);
QImage drawBalanceChart(const Forecast& forecast);

// The What If window's chart: the total as the profile has it ("Today") and
// with a what-if's changes, bold, with the lowest point of the latter marked.
// REQUIRES: both forecasts hold their 53 weeks.
BalanceChartLayout comparisonChartLayout(const Forecast& today, const Forecast& withChanges);
QImage drawComparisonChart(const Forecast& today, const Forecast& withChanges);

// The week a point of the chart's width lies over, or -1 outside the plot.
int weekAtChartX(const BalanceChartLayout& layout, int x);

// Where week `week` lies across the chart's width, the other way round.
int chartXOfWeek(const BalanceChartLayout& layout, int week);

} // namespace cashvane

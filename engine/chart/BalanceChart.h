#pragma once

#include "BalanceLegend.h"
#include "ChartText.h"
#include "engine/forecast/Forecast.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The Forecast page's chart: the projected balance over weeks 0 to 52 as
// lines. The total is drawn bold in black. Of the accounts that go over their
// overdraft limit, or of all when none does, the five with the least room
// above their limit have a line, each with its limit, negated, as a heavier
// dashed line in the same colour, in a palette that colour-blind eyes tell
// apart; the legend says how many more only the table shows. The total's
// lowest point is marked and labelled where the label hides no line. Axis
// labels are money texts and week-ending dates. Drawing text needs a
// QGuiApplication.
namespace cashvane {

inline constexpr int kBalanceChartWidth = 536;
inline constexpr int kBalanceChartHeight = 226;
inline constexpr std::size_t kMostAccountLines = 5;

// Okabe and Ito's colours, told apart with every common colour-vision
// deficiency: their blue, vermilion, bluish green, reddish purple and
// orange. Their sky blue is left out beside the blue, their yellow for
// being faint on white, and their black is the total's.
inline const std::array<QColor, kMostAccountLines> kAccountLineColours { QColor(0, 114, 178),
    QColor(213, 94, 0), QColor(0, 158, 115), QColor(204, 121, 167), QColor(230, 159, 0) };

// A limit is drawn twice as heavy as a grid line, dashed and in its
// account's colour, so it is never taken for one.
QPen gridLinePen();
QPen limitLinePen(const QColor& accountColour);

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
    QRect lowPointBox; // the low point's label, cleared behind it; no line passes through it
    std::vector<LegendEntry> legend; // one entry per line, in their order, then any note
    std::vector<PlacedText> titleTexts; // in chartTitleFont()
    std::vector<PlacedText> smallTexts; // in chartLegendFont(): legend, axes, the low point
    std::vector<QColor> smallTextColours; // one per small text
};

// REQUIRES: the forecast holds its 53 weeks.
BalanceChartLayout balanceChartLayout(const Forecast& forecast);
QImage drawBalanceChart(const Forecast& forecast);
QImage drawBalanceChart(const BalanceChartLayout& layout);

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

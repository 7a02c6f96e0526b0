#pragma once

#include "BalanceLegend.h"
#include "ChartLine.h"
#include "ChartText.h"
#include "engine/forecast/Cents.h"
#include "engine/forecast/DailyForecast.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The Forecast page's chart: the balance at the end of each day, from the
// forecast's first day to its last, as step lines on a date axis. The total
// is drawn bold in black. Of the accounts that go over their overdraft limit,
// or of all when none does, the five with the least room above their limit
// have a line, each with its limit, negated, as a heavier dashed line in the
// same colour, in a palette that colour-blind eyes tell apart; the legend
// says how many more only the table shows. A line that cannot be known is not
// drawn. The total's lowest point is marked and labelled with its date where
// the label hides no line. Drawing text needs a QGuiApplication.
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
    int account = 0; // the account's number; 0 for a total
    // The steps as drawn, simplified to what the plot's pixels can show
    // (ChartLine.h); empty for a line that cannot be known.
    std::vector<ChartPoint> points;
    std::optional<Cents> limitLine; // the negated overdraft limit, for an account
};

// What goes where, worked out before anything is drawn: the plot area, the
// lines, the date axis and every text with its font and place.
struct BalanceChartLayout {
    QRect plot;
    QDate first; // the days at the plot's left and right edges
    QDate last;
    Cents top = 0; // the amounts at the plot's top and bottom edges
    Cents bottom = 0;
    std::vector<Cents> gridAmounts; // from top to bottom, each labelled
    std::vector<int> monthTicks; // where each month begins across the width
    std::vector<int> labelTicks; // those of the labelled months, with a grid line
    std::vector<BalanceLine> lines; // the total first
    // The bold line's lowest point, marked and labelled; none when that line
    // cannot be known.
    std::optional<ChartPoint> lowest;
    QRect lowPointBox; // the low point's label, cleared behind it; no line passes through it
    std::vector<LegendEntry> legend; // one entry per line, in their order, then any note
    std::vector<PlacedText> titleTexts; // in chartTitleFont()
    std::vector<PlacedText> smallTexts; // in chartLegendFont(): legend, axes, the low point
    std::vector<QColor> smallTextColours; // one per small text
};

BalanceChartLayout balanceChartLayout(const DailyForecast& forecast);
QImage drawBalanceChart(const DailyForecast& forecast);
QImage drawBalanceChart(const BalanceChartLayout& layout);

// The What If window's chart: the total as the profile has it ("Today") and
// with a what-if's changes, bold, with the lowest point of the latter marked.
// The dates are those of the forecast with the changes.
BalanceChartLayout comparisonChartLayout(
    const DailyForecast& today, const DailyForecast& withChanges);
QImage drawComparisonChart(const DailyForecast& today, const DailyForecast& withChanges);

// The day a point of the chart's width lies over, the nearest where several
// share a pixel; an invalid date outside the plot.
QDate dateAtChartX(const BalanceChartLayout& layout, int x);

// Where a day lies across the chart's width, the other way round.
int chartXOfDate(const BalanceChartLayout& layout, QDate date);

} // namespace cashvane

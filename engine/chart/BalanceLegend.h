#pragma once

#include "ChartText.h"

#include <QLine>
#include <QRect>
#include <QString>

#include <vector>

// The balance chart's legend: a stroke and a name for every line drawn, then
// a note of how many accounts only the table shows, flowed along the top of
// the chart in rows. Names are cut short with "…" only as far as it takes to
// keep the legend to two rows.
namespace cashvane {

struct LegendEntry {
    PlacedText text; // in chartLegendFont()
    QRect box; // the stroke and the text together
    int line = -1; // the line whose name it is, or -1 for the note
};

struct BalanceLegend {
    std::vector<LegendEntry> entries;
    int rows = 0;
};

inline constexpr int kLegendTop = 22;

// `names` are the lines' in drawing order; `note`, when not empty, ends the
// legend without a stroke. The legend spans `left` to `right`.
BalanceLegend balanceLegend(
    const std::vector<QString>& names, const QString& note, int left, int right);

// The distance from one row of the legend to the next.
int legendRowStep();

// Where the stroke before an entry's text runs, at the text's middle.
QLine legendStroke(const LegendEntry& entry);

} // namespace cashvane

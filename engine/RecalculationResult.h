#pragma once

#include "engine/ChartSlice.h"
#include "engine/ListRows.h"
#include "engine/ReportField.h"
#include "engine/forecast/DailyForecast.h"
#include "engine/forecast/Forecast.h"

#include <QString>

#include <vector>

// Everything one recalculation puts on screen, as plain values. The engine
// fills it; the window and cashvane-cli only show it. Each list keeps the
// order in which the pass produced it, which is the order rows and tree items
// are appended and report fields written.
namespace cashvane {

struct RecalculationResult {
    QString profileNameLabel;
    QString dateLabel;
    std::vector<ListRow> history; // date and action, newest first
    std::vector<TreeItem> summaryTree; // all four branches in order
    std::vector<ListRow> expenseTotals; // period and amount, six rows
    std::vector<ColouredRow> outlook; // weeks 0 to 15
    std::vector<ListRow> income;
    std::vector<ListRow> expenses;
    std::vector<ListRow> banking;
    std::vector<ColouredRow> projection; // weeks 1 to 52
    std::vector<ReportField> reportFields;
    ChartSlices chartSlices; // one per expense
    Forecast forecast; // the projection's weeks, with the items behind each week
    DailyForecast dailyForecast; // the Forecast page's, on the entries' due dates

    bool operator==(const RecalculationResult&) const = default;
};

} // namespace cashvane

#pragma once

#include "engine/import/ImportChanges.h"
#include "engine/recurring/RecurringFindings.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QTableWidget;

// The Import Statement window's "Found in the statement": a row for each
// series the plan could take, ticked where the plan does not hold it yet,
// its name and amount edited in place; then, in a quieter colour and without
// a tick, the series that ended and the spending that keeps no rhythm, for
// information.
namespace cashvane::importing {

enum Column : int {
    kTicked,
    kName,
    kCategory,
    kCycle,
    kAmount,
    kFirstSeen,
    kOccurrences,
    kInPlan,
    kColumnCount
};

// What a row of the table stands for.
struct RowSource {
    enum class Kind { Series, Spending };
    Kind kind = Kind::Series;
    std::size_t index = 0; // into the findings' found or spending
};

// The series that can be imported first, in the findings' order, then the
// ended ones, then the spending.
std::vector<RowSource> rowSources(const RecurringFindings& findings);

void setUpFoundTable(QTableWidget& table);

// Fills the table; `rows` are the user's ticks, names and amounts, one per
// series of the findings. `inPlanName` names an entry of the profile.
void fillFoundTable(QTableWidget& table, const RecurringFindings& findings,
    const std::vector<RowSource>& sources, const std::vector<ImportRow>& rows,
    const std::vector<QString>& inPlanNames);

// Shows the user's tick, name and amount of a series again in the row's own
// items, after an edit was taken or refused.
void showUserChoice(QTableWidget& table, int row, const ImportRow& user);

// The amount a cell shows, "1234.50".
QString amountCellText(Cents cents);
// The date as the window shows dates, "28 / 02 / 2027".
QString dateText(QDate date);

} // namespace cashvane::importing

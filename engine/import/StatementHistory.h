#pragma once

#include "statement/Statement.h"

#include <QDate>

#include <optional>
#include <vector>

// One or more statement files read as one history, for the recurring-item
// finder and the import of a statement into a plan.
namespace cashvane {

struct StatementHistory {
    std::vector<StatementTransaction> lines;
    std::optional<QDate> end; // the latest closing date any statement gives
};

// Statements exported for overlapping dates hold the same lines twice. A
// line is taken as many times as the file that holds it most often has it,
// so two equal coffees on one day stay two, and an overlap counts once.
StatementHistory combinedHistory(const std::vector<StatementFile>& files);

} // namespace cashvane

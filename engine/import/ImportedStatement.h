#pragma once

#include "statement/Statement.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// A statement file as the import takes it: every statement it holds read as
// one history, the dates it covers, the account it names and the balance the
// bank closed it with.
namespace cashvane {

struct ImportedStatement {
    QString account; // the first account id a statement gives, or empty
    std::vector<StatementTransaction> lines;
    std::optional<QDate> historyEnd; // the latest closing date, for the finder
    // The days the statement covers: its first line to its closing date, or
    // to its last line where that is later or no closing date is given.
    // Invalid for a statement without a line or a closing date.
    QDate first;
    QDate last;
    // The balance of the statement closed last, where it gives one.
    std::optional<Cents> closingBalance;
    std::optional<QDate> closingDate;

    bool operator==(const ImportedStatement&) const = default;
};

ImportedStatement importedStatement(const StatementFile& file);

} // namespace cashvane

/*
 * Builds the import view of one statement file. The file's lines come from combinedHistory run on
 * that file alone, which keeps every line. Each statement then gives the account id, a closing
 * balance from the latest-dated statement and its closing date. Those closing dates and the line
 * dates widen the covered range.
 */
#include "ImportedStatement.h"

#include "StatementHistory.h"

#include <algorithm>

namespace cashvane {

namespace {

void widen(ImportedStatement& imported, QDate date)
{
    // An invalid first or last means nothing has widened the range yet, so the first date given
    // sets both ends.
    if (!imported.first.isValid() || date < imported.first)
        imported.first = date;
    if (!imported.last.isValid() || imported.last < date)
        imported.last = date;
}

void takeClosing(ImportedStatement& imported, const Statement& statement)
{
    if (!statement.closingBalance || !statement.closingDate)
        return;
    // Only an earlier closing date is skipped, so on equal dates the later statement in the file
    // wins.
    if (imported.closingDate && *statement.closingDate < *imported.closingDate)
        return;
    imported.closingBalance = statement.closingBalance;
    imported.closingDate = statement.closingDate;
}

} // namespace

ImportedStatement importedStatement(const StatementFile& file)
{
    ImportedStatement imported;
    StatementHistory history = combinedHistory({ file });
    imported.lines = std::move(history.lines);
    imported.historyEnd = history.end;
    for (const Statement& statement : file.statements) {
        if (imported.account.isEmpty())
            imported.account = statement.account.trimmed();
        takeClosing(imported, statement);
        if (statement.closingDate && statement.closingDate->isValid())
            widen(imported, *statement.closingDate);
    }
    for (const StatementTransaction& line : imported.lines) {
        if (line.date.isValid())
            widen(imported, line.date);
    }
    return imported;
}

} // namespace cashvane

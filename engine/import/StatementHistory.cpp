/*
 * Merges statement files into one line list and the latest closing date. Each line's key is
 * counted per file, so a line is kept only as often as the file holding the most copies of it has
 * it.
 */
#include "StatementHistory.h"

#include <QHash>
#include <QString>

namespace cashvane {

namespace {

QString lineKey(const StatementTransaction& line)
{
    return QStringLiteral("%1\x1f%2\x1f%3\x1f%4")
        .arg(line.date.toString(Qt::ISODate))
        .arg(line.amount)
        .arg(line.payee, line.memo);
}

void addStatementLines(
    StatementHistory& history, const StatementFile& file, QHash<QString, int>& taken)
{
    QHash<QString, int> inThisFile;
    for (const Statement& statement : file.statements) {
        if (statement.closingDate && (!history.end || *history.end < *statement.closingDate))
            history.end = statement.closingDate;
        for (const StatementTransaction& line : statement.transactions) {
            const QString key = lineKey(line);
            // For example, take a key held twice in the first file and three times in the second.
            // It is kept at the first file's two copies and at the second file's third copy, three
            // in all.
            if (++inThisFile[key] > taken.value(key)) {
                taken[key] = inThisFile[key];
                history.lines.push_back(line);
            }
        }
    }
}

} // namespace

StatementHistory combinedHistory(const std::vector<StatementFile>& files)
{
    StatementHistory history;
    QHash<QString, int> taken;
    for (const StatementFile& file : files)
        addStatementLines(history, file, taken);
    return history;
}

} // namespace cashvane

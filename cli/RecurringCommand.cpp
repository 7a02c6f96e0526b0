#include "CountOption.h"
#include "Output.h"
#include "PassOptions.h"
#include "RecurringTable.h"
#include "SessionInput.h"
#include "StatementTable.h"
#include "Subcommands.h"
#include "engine/recurring/RecurringFinder.h"
#include "statement/StatementReader.h"

#include <QHash>

namespace cashvane::cli {

namespace {

const QString kRecurringCommand = QStringLiteral("recurring");
const QString kRecurringUsage = QStringLiteral(
    "recurring FILE... [--profile P.cfp] [--account K] [--now T] [--date-format ISO|DMY|MDY] "
    "[-o OUT]");

// The history of several statement files, read as one.
struct History {
    std::vector<StatementTransaction> lines;
    std::optional<QDate> end; // the latest closing date any statement gives
};

QString lineKey(const StatementTransaction& line)
{
    return QStringLiteral("%1\x1f%2\x1f%3\x1f%4")
        .arg(line.date.toString(Qt::ISODate))
        .arg(line.amount)
        .arg(line.payee, line.memo);
}

// Statements exported for overlapping dates hold the same lines twice. A
// line is taken as many times as the file that holds it most often has it,
// so two equal coffees on one day stay two, and an overlap counts once.
void addStatementLines(History& history, const StatementFile& file, QHash<QString, int>& taken)
{
    QHash<QString, int> inThisFile;
    for (const Statement& statement : file.statements) {
        if (statement.closingDate && (!history.end || *history.end < *statement.closingDate))
            history.end = statement.closingDate;
        for (const StatementTransaction& line : statement.transactions) {
            const QString key = lineKey(line);
            if (++inThisFile[key] > taken.value(key)) {
                taken[key] = inThisFile[key];
                history.lines.push_back(line);
            }
        }
    }
}

std::optional<History> readHistory(const QStringList& paths, std::optional<DateOrder> order)
{
    History history;
    QHash<QString, int> taken;
    for (const QString& path : paths) {
        const Result<StatementFile> file = readStatementFile(path, order);
        if (!file.ok()) {
            fail(QStringLiteral("%1: %2").arg(kRecurringCommand, file.reason()));
            return std::nullopt;
        }
        addStatementLines(history, file.value(), taken);
    }
    return history;
}

} // namespace

int findRecurringItems(const QStringList& words)
{
    const Result<Arguments> parsed = parseArguments(words,
        { QStringLiteral("--profile"), QStringLiteral("--account"), QStringLiteral("--now"),
            QStringLiteral("--date-format"), QStringLiteral("-o") },
        kOneOrMore);
    if (!parsed.ok())
        return fail(QStringLiteral("%1: %2; usage: %3")
                        .arg(kRecurringCommand, parsed.reason(), kRecurringUsage));
    const Arguments& arguments = parsed.value();
    const std::optional<CalendarTime> now = nowOption(arguments, kRecurringCommand);
    if (!now)
        return kFailure;
    const DateOrderOption order = dateOrderOption(arguments, kRecurringCommand);
    if (!order.valid)
        return kFailure;
    std::optional<Profile> profile;
    if (const std::optional<QString> path = arguments.option(QStringLiteral("--profile"))) {
        profile = readSessionProfile(*path);
        if (!profile)
            return kFailure;
    }
    // Without a profile any account a profile can hold may be named.
    const int accounts = profile ? profile->bankCount() : RecordList<BankAccount>::kCapacity;
    const std::optional<int> account = countOption(
        arguments, kRecurringCommand, QStringLiteral("--account"), { 0, 0, accounts });
    if (!account)
        return kFailure;

    const std::optional<History> history = readHistory(arguments.positional, order.order);
    if (!history)
        return kFailure;
    const RecurringFindings findings = findRecurring(
        history->lines, { *now, history->end, profile ? &*profile : nullptr, *account });
    return writeResult(arguments.option(QStringLiteral("-o")),
        QByteArray::fromStdString(recurringJson(findings).dump(2) + "\n"));
}

} // namespace cashvane::cli

/*
 * Runs the recurring subcommand. It first checks every option, then reads the profile if one is
 * named, then reads each statement file. The combined history goes to findRecurring, and the
 * findings are written as JSON through writeResult. Each failing step has already reported its one
 * line, so the function only returns kFailure. Because of this order, a bad option is reported
 * before any statement file is opened.
 */
#include "CountOption.h"
#include "Output.h"
#include "PassOptions.h"
#include "RecurringTable.h"
#include "SessionInput.h"
#include "StatementTable.h"
#include "Subcommands.h"
#include "engine/import/StatementHistory.h"
#include "engine/recurring/RecurringFinder.h"
#include "statement/StatementReader.h"

namespace cashvane::cli {

namespace {

const QString kRecurringCommand = QStringLiteral("recurring");
const QString kRecurringUsage = QStringLiteral(
    "recurring FILE... [--profile P.cfp] [--account K] [--now T] [--date-format ISO|DMY|MDY] "
    "[-o OUT]");

// Reads the files in the order given and stops at the first one that cannot be read. That failure
// is reported with the subcommand's name in front, and no history is built from the files read
// before it.
std::optional<StatementHistory> readHistory(
    const QStringList& paths, std::optional<DateOrder> order)
{
    std::vector<StatementFile> files;
    for (const QString& path : paths) {
        Result<StatementFile> file = readStatementFile(path, order);
        if (!file.ok()) {
            fail(QStringLiteral("%1: %2").arg(kRecurringCommand, file.reason()));
            return std::nullopt;
        }
        files.push_back(std::move(file.value()));
    }
    return combinedHistory(files);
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
    // The profile is read before --account is checked, because its bank count sets the highest
    // account number allowed.
    if (const std::optional<QString> path = arguments.option(QStringLiteral("--profile"))) {
        profile = readSessionProfile(*path);
        if (!profile)
            return kFailure;
    }
    // Without a profile any account a profile can hold may be named.
    const int accounts = profile ? profile->bankCount() : RecordList<BankAccount>::kCapacity;
    // Defaults to 0 and accepts 0 through accounts. For example, a profile holding three accounts
    // allows 0 to 3.
    const std::optional<int> account = countOption(
        arguments, kRecurringCommand, QStringLiteral("--account"), { 0, 0, accounts });
    if (!account)
        return kFailure;

    const std::optional<StatementHistory> history = readHistory(arguments.positional, order.order);
    if (!history)
        return kFailure;
    // When --profile was not given, the finder receives a null profile pointer.
    const RecurringFindings findings = findRecurring(
        history->lines, { *now, history->end, profile ? &*profile : nullptr, *account });
    return writeResult(arguments.option(QStringLiteral("-o")),
        QByteArray::fromStdString(recurringJson(findings).dump(2) + "\n"));
}

} // namespace cashvane::cli

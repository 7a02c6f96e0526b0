/*
 * Runs the statement subcommand. It parses the options, picks the output format and the date
 * order, and reads the one statement file named. It then writes that file as JSON or CSV through
 * writeResult. A failure at any step has already been reported and ends the command with kFailure.
 */
#include "Output.h"
#include "StatementTable.h"
#include "Subcommands.h"
#include "TableFormat.h"
#include "statement/StatementReader.h"

namespace cashvane::cli {

namespace {

const QString kStatementCommand = QStringLiteral("statement");
const QString kStatementUsage
    = QStringLiteral("statement FILE [--format json|csv] [--date-format ISO|DMY|MDY] [-o OUT]");

} // namespace

int showStatement(const QStringList& words)
{
    const Result<Arguments> parsed = parseArguments(words,
        { QStringLiteral("--format"), QStringLiteral("--date-format"), QStringLiteral("-o") }, 1);
    if (!parsed.ok())
        return fail(QStringLiteral("%1: %2; usage: %3")
                        .arg(kStatementCommand, parsed.reason(), kStatementUsage));
    const Arguments& arguments = parsed.value();
    // JSON unless CSV is asked for: the statements' accounts and balances
    // have no place in the CSV's rows.
    const std::optional<TableFormat> format
        = formatOption(arguments, kStatementCommand, TableFormat::JsonArray);
    if (!format)
        return kFailure;
    const DateOrderOption order = dateOrderOption(arguments, kStatementCommand);
    if (!order.valid)
        return kFailure;

    // order.order is none when --date-format is absent, and it is passed to the reader as none.
    const Result<StatementFile> file = readStatementFile(arguments.positional[0], order.order);
    if (!file.ok())
        return fail(QStringLiteral("%1: %2").arg(kStatementCommand, file.reason()));
    // The JSON is dumped with two-space indentation and a final newline. The CSV bytes from
    // statementCsv are written as they are.
    const QByteArray bytes = *format == TableFormat::Csv
        ? statementCsv(file.value())
        : QByteArray::fromStdString(statementJson(file.value()).dump(2) + "\n");
    return writeResult(arguments.option(QStringLiteral("-o")), bytes);
}

} // namespace cashvane::cli

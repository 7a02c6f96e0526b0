/*
 * Reads the --format option for subcommands that write tables. "csv" and "json" pick a format, a
 * missing option gives the caller's fallback, and any other value, "CSV" in capitals included, is
 * refused.
 */
#include "TableFormat.h"

#include "Output.h"

namespace cashvane::cli {

std::optional<TableFormat> formatOption(
    const Arguments& arguments, const QString& command, TableFormat fallback)
{
    const std::optional<QString> given = arguments.option(QStringLiteral("--format"));
    if (!given)
        return fallback;
    if (*given == u"csv")
        return TableFormat::Csv;
    if (*given == u"json")
        return TableFormat::JsonArray;
    // The message names the subcommand and the rejected value; the empty optional tells the caller
    // to stop.
    fail(QStringLiteral("%1: --format \"%2\" is not csv or json").arg(command, *given));
    return std::nullopt;
}

} // namespace cashvane::cli

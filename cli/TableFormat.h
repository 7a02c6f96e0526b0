#pragma once

#include "Arguments.h"

#include <QString>

#include <optional>

// The --format option of the subcommands that write tables: CSV or JSON.
namespace cashvane::cli {

// JSON, as an array or an object as the subcommand writes it.
enum class TableFormat { Csv, JsonArray };

// The format asked for, `fallback` when none is; a value that is neither is
// reported as one line naming the subcommand, and nothing is returned.
std::optional<TableFormat> formatOption(
    const Arguments& arguments, const QString& command, TableFormat fallback);

} // namespace cashvane::cli

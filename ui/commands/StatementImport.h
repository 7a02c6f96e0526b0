#pragma once

#include "engine/import/ImportedStatement.h"
#include "ui/prompts/Prompts.h"

#include <QString>

#include <optional>

// The way from a bank statement file to the Import Statement window: the
// file chosen, and read with the user's help where a CSV file cannot tell
// its own columns.
namespace cashvane {

// Asks for a statement file in any format the program reads, starting in the
// home folder; empty when cancelled.
QString chooseStatementFile(Prompts& prompts, const QString& homeDir);

// The statement the file holds. A file that cannot be read gives one Error
// message naming it and why; one the user declined to go on with gives none.
std::optional<ImportedStatement> readStatementForImport(Prompts& prompts, const QString& path);

} // namespace cashvane

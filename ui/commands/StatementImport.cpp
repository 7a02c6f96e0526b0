#include "StatementImport.h"

#include "model/WholeFile.h"
#include "statement/CsvQuestion.h"
#include "statement/ReadLimits.h"
#include "statement/StatementReader.h"

#include <QDir>

namespace cashvane {

namespace {

const QString kStatementFilter = QStringLiteral(
    "Bank Statements | *.ofx *.qfx *.xml *.052 *.053 *.054 *.camt *.qif *.csv *.txt;;"
    "All Files | *");

void showUnread(Prompts& prompts, const QString& reason)
{
    prompts.message(Tone::Error, QStringLiteral("Error"),
        QStringLiteral("The statement could not be read, and nothing was changed.\n\n%1")
            .arg(reason),
        Buttons::Ok);
}

} // namespace

QString chooseStatementFile(Prompts& prompts, const QString& homeDir)
{
    return prompts.openFileName(QStringLiteral("Import Statement"),
        QDir(homeDir).filePath(QStringLiteral("*.ofx")), kStatementFilter);
}

// A CSV file that does not tell its columns or its date order is read as the
// user says, once asked; Cancel there needs no message. Dates that read both
// ways are offered in the order of the desktop's own dates.
std::optional<ImportedStatement> readStatementForImport(Prompts& prompts, const QString& path)
{
    const Result<StatementFile> read = readStatementFile(path);
    if (read.ok())
        return importedStatement(read.value());
    const Result<QByteArray, ReadFailure> bytes = readWholeFile(path, kMostStatementBytes);
    const std::optional<CsvQuestion> question
        = bytes.ok() ? csvQuestion(bytes.value(), usualDateOrder(QLocale())) : std::nullopt;
    if (!question) {
        showUnread(prompts, read.reason());
        return std::nullopt;
    }
    const std::optional<CsvColumnChoice> choice = prompts.chooseCsvColumns(path, *question);
    if (!choice)
        return std::nullopt;
    const Result<StatementFile> chosen = readStatementBytes(bytes.value(), *choice);
    if (!chosen.ok()) {
        showUnread(prompts, QStringLiteral("%1: %2").arg(path, chosen.reason()));
        return std::nullopt;
    }
    return importedStatement(chosen.value());
}

} // namespace cashvane

#include "StatementImport.h"

#include "statement/StatementReader.h"

#include <QDir>

namespace cashvane {

namespace {

const QString kStatementFilter = QStringLiteral(
    "Bank Statements | *.ofx *.qfx *.xml *.052 *.053 *.054 *.camt *.qif *.csv *.txt;;"
    "All Files | *");

} // namespace

QString chooseStatementFile(Prompts& prompts, const QString& homeDir)
{
    return prompts.openFileName(QStringLiteral("Import Statement"),
        QDir(homeDir).filePath(QStringLiteral("*.ofx")), kStatementFilter);
}

std::optional<ImportedStatement> readStatementForImport(Prompts& prompts, const QString& path)
{
    const Result<StatementFile> read = readStatementFile(path);
    if (!read.ok()) {
        prompts.message(Tone::Error, QStringLiteral("Error"),
            QStringLiteral("The statement could not be read, and nothing was changed.\n\n%1")
                .arg(read.reason()),
            Buttons::Ok);
        return std::nullopt;
    }
    return importedStatement(read.value());
}

} // namespace cashvane

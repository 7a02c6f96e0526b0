/*
 * Runs the quick report's Export command. An empty dialog answer writes nothing. Otherwise the
 * report is written to the path that reportExportPath derives from the chosen name. A result of
 * Written shows the profile name and path; any other WriteOutcome shows the path and the outcome's
 * numeric value.
 */
#include "ui/commands/QuickReportExport.h"

#include "engine/report/ReportExport.h"

namespace cashvane {

void exportQuickReport(Prompts& prompts, const QTextDocument& report, const QString& profileName,
    const QString& homeDir)
{
    // The dialog opens in the home folder without proposing a file name.
    const QString chosen = prompts.saveFileName(QStringLiteral("Export Quick-Report to File.."),
        homeDir, QStringLiteral("Rich Text Format | *.rtf"));
    if (chosen.isEmpty())
        return;
    const QString path = reportExportPath(chosen);
    const WriteOutcome result = writeReportFile(report, path);
    if (result == WriteOutcome::Written) {
        prompts.message(Tone::Information, QStringLiteral("Success!"),
            QStringLiteral("The Quick-Report for %1 has been exported to...\n\"%2\"")
                .arg(profileName, path),
            Buttons::Ok);
        return;
    }
    prompts.message(Tone::Error, QStringLiteral("Error"),
        QStringLiteral("Error saving report file to...\n%1\nError Code: %2")
            .arg(path)
            .arg(static_cast<int>(result)),
        Buttons::Ok);
}

} // namespace cashvane

#include "OffscreenApplication.h"
#include "Output.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "engine/Recalculate.h"
#include "engine/report/QuickReport.h"
#include "engine/report/ReportExport.h"
#include "model/ProgramDir.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace cashvane::cli {

namespace {

// A name ending in ".pdf", in any case, asks for a PDF; any other gets the
// RTF the window's Export writes, with ".rtf" added as Export adds it.
bool asksForPdf(const QString& out)
{
    return out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

} // namespace

int writeReport(const QStringList& words)
{
    const std::optional<SessionInput> input = readSessionInput(
        { QStringLiteral("report"), QStringLiteral("report FILE.cfp -o OUT.rtf|OUT.pdf [--now T]"),
            { QStringLiteral("-o"), QStringLiteral("--now") }, QStringLiteral("OUT.rtf") },
        words);
    if (!input)
        return kFailure;

    OffscreenApplication application;
    SeededRandom random(input->seed); // the report shows no random colours
    const RecalculationResult result = recalculate(input->profile, input->now, input->now, random);
    const QString programDir = findProgramDir(QCoreApplication::applicationDirPath());
    const QString templatePath = reportTemplatePath(programDir);
    // The report as the report view holds it after the same recalculation.
    QTextDocument report;
    if (!fillQuickReport(report, templatePath, result.reportFields)) {
        return fail(
            QStringLiteral("report: the report template \"%1\" cannot be read").arg(templatePath));
    }
    const bool pdf = asksForPdf(*input->out);
    const QString path = pdf ? *input->out : reportExportPath(*input->out);
    const WriteOutcome written = pdf ? writeReportPdf(report, path) : writeReportFile(report, path);
    if (written != WriteOutcome::Written) {
        return fail(QStringLiteral("cannot write the report to \"%1\" (error code %2)")
                        .arg(path)
                        .arg(static_cast<int>(written)));
    }
    return kSuccess;
}

} // namespace cashvane::cli

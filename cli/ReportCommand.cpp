#include "Arguments.h"
#include "Commands.h"
#include "OffscreenApplication.h"
#include "OpenSessionFile.h"
#include "Output.h"
#include "PassOptions.h"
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
    const QString usage = QStringLiteral("usage: report FILE.cfp -o OUT.rtf|OUT.pdf [--now T]");
    const ParsedArguments parsed
        = parseArguments(words, { QStringLiteral("-o"), QStringLiteral("--now") }, 1);
    if (!parsed.arguments)
        return fail(QStringLiteral("report: %1; %2").arg(parsed.reason, usage));
    const std::optional<QString> out = parsed.arguments->option(QStringLiteral("-o"));
    if (!out)
        return fail(QStringLiteral("report: no -o OUT.rtf given; %1").arg(usage));
    const std::optional<CalendarTime> now = nowOption(*parsed.arguments, QStringLiteral("report"));
    if (!now)
        return kFailure;
    const std::optional<Profile> profile = openSessionFile(parsed.arguments->positional[0]);
    if (!profile)
        return kFailure;

    OffscreenApplication application;
    SeededRandom random(kDefaultSeed); // the report shows no random colours
    const RecalculationResult result = recalculate(*profile, *now, *now, random);
    const QString programDir = findProgramDir(QCoreApplication::applicationDirPath());
    const QString templatePath = reportTemplatePath(programDir);
    // The report as the report view holds it after the same recalculation.
    QTextDocument report;
    if (!fillQuickReport(report, templatePath, result.reportFields)) {
        return fail(
            QStringLiteral("report: the report template \"%1\" cannot be read").arg(templatePath));
    }
    const bool pdf = asksForPdf(*out);
    const QString path = pdf ? *out : reportExportPath(*out);
    const WriteOutcome written = pdf ? writeReportPdf(report, path) : writeReportFile(report, path);
    if (written != WriteOutcome::Written) {
        return fail(QStringLiteral("cannot write the report to \"%1\" (error code %2)")
                        .arg(path)
                        .arg(static_cast<int>(written)));
    }
    return kSuccess;
}

} // namespace cashvane::cli

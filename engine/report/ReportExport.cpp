#include "ReportExport.h"

#include "ReportPdf.h"
#include "RichTextDocument.h"
#include "RtfWriter.h"

#include "model/WholeFile.h"

namespace cashvane {

QString reportExportPath(const QString& chosen)
{
    if (chosen.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".rtf");
}

namespace {

ExportResult writeReportBytes(const QString& path, const QByteArray& bytes)
{
    const WholeFileWrite written = writeWholeFile(path, bytes);
    if (written.outcome == WriteOutcome::NotCreated)
        return ExportResult::NotCreated;
    return written.ok() ? ExportResult::Written : ExportResult::NotWritten;
}

} // namespace

ExportResult writeReportFile(const QTextDocument& document, const QString& path)
{
    return writeReportBytes(path, writeRtf(richTextOf(document)));
}

ExportResult writeReportPdf(const QTextDocument& document, const QString& path)
{
    return writeReportBytes(path, reportPdf(document));
}

} // namespace cashvane

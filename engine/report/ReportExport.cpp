/*
 * Chooses the export file name and writes a report document as RTF or PDF. Each format is turned
 * into bytes in memory first and then handed whole to writeWholeFile.
 */
#include "ReportExport.h"

#include "ReportPdf.h"
#include "RichTextDocument.h"
#include "RtfWriter.h"

namespace cashvane {

QString reportExportPath(const QString& chosen)
{
    if (chosen.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".rtf");
}

WriteOutcome writeReportFile(const QTextDocument& document, const QString& path)
{
    return outcomeOf(writeWholeFile(path, writeRtf(richTextOf(document))));
}

WriteOutcome writeReportPdf(const QTextDocument& document, const QString& path)
{
    return outcomeOf(writeWholeFile(path, reportPdf(document)));
}

} // namespace cashvane

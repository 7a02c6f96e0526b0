#pragma once

#include "model/WholeFile.h"

#include <QString>
#include <QTextDocument>

// Writing the report view's content to an RTF or PDF file of the user's choice. The
// dialog and the messages around it belong to the window; this is the file.
namespace cashvane {

// ".rtf" is appended unless the path already ends in it, in any case:
// "Report.RTF" is kept, "report.txt" becomes "report.txt.rtf".
QString reportExportPath(const QString& chosen);

// Writes the document as RTF through a temporary file that replaces `path`
// only once the whole report is on disk, so an old report is never left
// half-overwritten.
WriteOutcome writeReportFile(const QTextDocument& document, const QString& path);

// The same as a PDF, written just as safely.
WriteOutcome writeReportPdf(const QTextDocument& document, const QString& path);

} // namespace cashvane

#pragma once

#include <QByteArray>
#include <QTextDocument>

// The quick report as a PDF: A4 pages with the report's fonts embedded and its
// text kept as text, so a reader can select and search it. Filling the report
// and writing the file are left to others.
namespace cashvane {

// The document laid out on A4 with 20 mm margins, broken over as many pages
// as it needs, always between lines. The document itself is not changed.
QByteArray reportPdf(const QTextDocument& document);

} // namespace cashvane

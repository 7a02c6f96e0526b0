#include "ReportPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace cashvane {

namespace {

QPageLayout a4Page()
{
    constexpr qreal kMarginMillimetres = 20.0;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

// Each page shows its own slice of the laid-out document. A document with a
// page size breaks its lines over pages itself, never across a line, so every
// line lies wholly on one page, though it may touch the page's edge. Qt's
// layout draws every line that touches the area it is given, clipped or not,
// and a PDF keeps the text of a clipped line: a reader would find a line that
// starts on the edge between two pages on both. So each page asks for the
// lines of its area less one device pixel at either edge.
void paintPage(QTextDocument& pages, QPainter& painter, const QRectF& page)
{
    painter.save();
    painter.translate(0, -page.top());
    painter.setClipRect(page);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = page.adjusted(0, 1, 0, -1);
    pages.documentLayout()->draw(&painter, context);
    painter.restore();
}

void paintPages(QTextDocument& pages, QPdfWriter& writer)
{
    const QSizeF page(writer.width(), writer.height());
    pages.setPageSize(page);
    QPainter painter(&writer);
    for (int p = 0; p < pages.pageCount(); ++p) {
        if (p > 0)
            writer.newPage();
        paintPage(pages, painter, QRectF(QPointF(0, p * page.height()), page));
    }
}

} // namespace

QByteArray reportPdf(const QTextDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(a4Page());
        writer.setCreator(QStringLiteral("Orbelin Cashvane"));
        writer.setTitle(QStringLiteral("Quick Report"));
        // Laid out for the writer itself, so fonts, tab stops and page breaks
        // are measured at the PDF's resolution; the page layout holds the
        // margins, so the document needs none of its own.
        const std::unique_ptr<QTextDocument> pages(document.clone());
        pages->documentLayout()->setPaintDevice(&writer);
        pages->setDocumentMargin(0);
        paintPages(*pages, writer);
    }
    return buffer.data();
}

} // namespace cashvane

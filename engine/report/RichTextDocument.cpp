/*
 * Moves RichText into and out of a QTextDocument. setRichText clears the document and rebuilds it
 * one block per paragraph, inserting each run as text in its own format; richTextOf walks the
 * blocks and their fragments to rebuild paragraphs and runs. The pairs charFormat/textStyle and
 * blockFormat/alignmentOf convert each way, and both alignment helpers read kAlignments, so
 * alignments map the same way in both directions.
 */
#include "RichTextDocument.h"

#include <QTextBlock>
#include <QTextCursor>

namespace cashvane {

namespace {

QTextCharFormat charFormat(const TextStyle& style)
{
    QTextCharFormat format;
    // An empty family sets no family at all, so the document's default font applies.
    if (!style.fontFamily.isEmpty())
        format.setFontFamilies({ style.fontFamily });
    format.setFontPointSize(style.pointSize);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    if (style.foreground)
        format.setForeground(*style.foreground);
    if (style.background)
        format.setBackground(*style.background);
    return format;
}

TextStyle textStyle(const QTextCharFormat& format)
{
    TextStyle style;
    style.fontFamily = format.fontFamilies().toStringList().value(0);
    // A format with no size of its own reports zero or less, and the style then keeps its 12-point
    // default.
    if (format.fontPointSize() > 0)
        style.pointSize = format.fontPointSize();
    // Any weight at or above Bold counts as bold, so heavier weights read back as plain bold.
    style.bold = format.fontWeight() >= QFont::Bold;
    style.italic = format.fontItalic();
    style.underline = format.fontUnderline();
    // A colour is taken only when the format sets it, so an unset brush stays empty, as charFormat
    // leaves it.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        style.foreground = format.foreground().color();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        style.background = format.background().color();
    return style;
}

const std::pair<ParagraphAlignment, Qt::Alignment> kAlignments[] = {
    { ParagraphAlignment::Left, Qt::AlignLeft },
    { ParagraphAlignment::Centre, Qt::AlignHCenter },
    { ParagraphAlignment::Right, Qt::AlignRight },
    { ParagraphAlignment::Justified, Qt::AlignJustify },
};

QTextBlockFormat blockFormat(const Paragraph& paragraph)
{
    QTextBlockFormat format;
    for (const auto& [ours, qt] : kAlignments) {
        if (ours == paragraph.alignment)
            format.setAlignment(qt);
    }
    QList<QTextOption::Tab> tabs;
    for (double stop : paragraph.tabStops)
        tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    format.setTabPositions(tabs);
    return format;
}

ParagraphAlignment alignmentOf(const QTextBlockFormat& format)
{
    for (const auto& [ours, qt] : kAlignments) {
        // Only the horizontal bits are compared and the first match wins; a format with no
        // horizontal alignment reads as Left.
        if (format.alignment() & qt & Qt::AlignHorizontal_Mask)
            return ours;
    }
    return ParagraphAlignment::Left;
}

} // namespace

void setRichText(QTextDocument& document, const RichText& text)
{
    document.clear();
    QTextCursor cursor(&document);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Paragraph& paragraph = text[i];
        // The first paragraph reuses the block clear() leaves behind instead of inserting one, so
        // the document ends with one block per paragraph; an empty RichText still leaves that one
        // empty block.
        if (i == 0) {
            cursor.setBlockFormat(blockFormat(paragraph));
            cursor.setBlockCharFormat(charFormat(paragraph.style));
        } else {
            cursor.insertBlock(blockFormat(paragraph), charFormat(paragraph.style));
        }
        for (const TextRun& run : paragraph.runs)
            cursor.insertText(run.text, charFormat(run.style));
    }
}

RichText richTextOf(const QTextDocument& document)
{
    RichText text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.alignment = alignmentOf(block.blockFormat());
        for (const QTextOption::Tab& tab : block.blockFormat().tabPositions())
            paragraph.tabStops.push_back(tab.position);
        paragraph.style = textStyle(block.charFormat());
        // Each fragment is a stretch of one format, so neighbouring runs of equal style come back
        // as a single run.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            paragraph.runs.push_back({ part.text(), textStyle(part.charFormat()) });
        }
        text.push_back(std::move(paragraph));
    }
    return text;
}

} // namespace cashvane

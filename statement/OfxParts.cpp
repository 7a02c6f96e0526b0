/*
 * Cuts an OFX text with many STMTTRN elements into several files. Each file keeps the text before
 * the first transaction and the text from </BANKTRANLIST> onward, with one run of transactions
 * between them.
 */
#include "OfxParts.h"

namespace cashvane {

std::optional<std::vector<QByteArray>> ofxParts(const QString& text, qsizetype perPart)
{
    const QString opening = QStringLiteral("<STMTTRN>");
    std::vector<qsizetype> starts;
    for (qsizetype at = text.indexOf(opening, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(opening, at + 1, Qt::CaseInsensitive))
        starts.push_back(at);
    // A text with perPart transactions or fewer is not split. For example, exactly 1000
    // transactions with parts of 1000 give none.
    if (static_cast<qsizetype>(starts.size()) <= perPart)
        return std::nullopt;
    const QString list = QStringLiteral("<BANKTRANLIST>");
    const QString listEnd = QStringLiteral("</BANKTRANLIST>");
    const qsizetype listAt = text.indexOf(list, 0, Qt::CaseInsensitive);
    const qsizetype endAt = text.indexOf(listEnd, 0, Qt::CaseInsensitive);
    // The text is split only when it has exactly one opening tag and one closing tag for the list,
    // and these enclose every transaction.
    if (listAt < 0 || endAt < starts.back() || listAt > starts.front()
        || text.indexOf(list, listAt + 1, Qt::CaseInsensitive) >= 0
        || text.indexOf(listEnd, endAt + 1, Qt::CaseInsensitive) >= 0)
        return std::nullopt;

    const QByteArray before = text.left(starts.front()).toLatin1();
    const QByteArray after = text.mid(endAt).toLatin1();
    std::vector<QByteArray> parts;
    for (std::size_t first = 0; first < starts.size(); first += static_cast<std::size_t>(perPart)) {
        const std::size_t next = first + static_cast<std::size_t>(perPart);
        const qsizetype from = starts[first];
        // Each part ends where the next part's first transaction starts, and the last part ends at
        // </BANKTRANLIST>. For example, 2500 transactions give parts of 1000, 1000 and 500.
        const qsizetype to = next < starts.size() ? starts[next] : endAt;
        parts.push_back(before + text.mid(from, to - from).toLatin1() + after);
    }
    return parts;
}

} // namespace cashvane

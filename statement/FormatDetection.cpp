/*
 * Chooses a statement reader by looking only at the first 4096 bytes. Binary bytes are rejected
 * first. The remaining text is then tested for OFX markers, then XML, then the QIF first-line
 * tags, and anything else that is not empty is treated as CSV.
 */
#include "FormatDetection.h"

#include "StatementText.h"

namespace cashvane {

namespace {

constexpr qsizetype kHeadBytes = 4096;

bool isBinary(QByteArrayView head)
{
    // Both UTF-16 byte-order marks mark the data as text, even though UTF-16 text holds zero
    // bytes.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return false;
    for (char byte : head) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            return true;
    }
    return false;
}

} // namespace

std::optional<StatementFormat> detectStatementFormat(QByteArrayView bytes)
{
    const QByteArrayView head = bytes.first(std::min(bytes.size(), kHeadBytes));
    if (isBinary(head))
        return std::nullopt;
    // The head may end inside a character; its decoding only looks for words.
    const Result<QString> decoded = decodeStatementText(head);
    const QString text = decoded.ok() ? decoded.value().trimmed() : QString();
    // The OFX markers are searched for only in the first 1024 characters, upper-cased so that case
    // does not matter.
    const QString upper = text.left(1024).toUpper();
    if (upper.contains(u"OFXHEADER") || upper.contains(u"<?OFX") || upper.contains(u"<OFX>"))
        return StatementFormat::Ofx;
    if (text.startsWith(u'<')) {
        if (text.contains(u"camt.05") || text.contains(u"BkToCstmr") || text.contains(u"<Document"))
            return StatementFormat::Camt053;
        return std::nullopt;
    }
    // With no line end, indexOf gives -1 and left(-1) keeps the whole text.
    const QString first = upper.left(upper.indexOf(u'\n')).trimmed();
    if (first.startsWith(u"!TYPE:") || first.startsWith(u"!ACCOUNT") || first.startsWith(u"!OPTION")
        || first.startsWith(u"!CLEAR"))
        return StatementFormat::Qif;
    // Text that is empty, blank, or could not be decoded gives no format.
    if (text.isEmpty())
        return std::nullopt;
    return StatementFormat::Csv;
}

} // namespace cashvane

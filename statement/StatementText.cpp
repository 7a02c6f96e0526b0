/*
 * Turns a statement file's bytes into text, and makes short excerpts of that text for refusals.
 * decodeStatementText lets a byte-order mark or valid UTF-8 decide first. Only after that does it
 * read the declared charset, normalised by plainName, to choose Latin-1 or Windows-1252 or to
 * refuse the file.
 */
#include "StatementText.h"

#include "model/TextCodec.h"

#include <QStringDecoder>

namespace cashvane {

namespace {

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // Stateless, so nothing carries over between calls. Any invalid or cut-off sequence sets
    // hasError, and the whole text is then rejected rather than read with replacement characters.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString singleBytes(QByteArrayView bytes, bool latin1)
{
    if (latin1)
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = windows1252Char(static_cast<unsigned char>(bytes[i]));
    return text;
}

// Charset names as files write them: "1252", "windows-1252", "ISO-8859-1",
// "latin1", "USASCII".
QString plainName(QStringView declared)
{
    // Keeps letters and digits only, lower-cased, so "ISO-8859-1" becomes "iso88591" and
    // "windows-1252" becomes "windows1252".
    QString name;
    for (QChar c : declared) {
        if (c.isLetterOrNumber())
            name += c.toLower();
    }
    return name;
}

bool isLatin1(const QString& name)
{
    return name == u"iso88591" || name == u"latin1" || name == u"l1" || name == u"iso885915";
}

bool isSingleByte(const QString& name)
{
    // Empty means no charset was declared. "utf8" and "unicode" are listed because the bytes have
    // already failed strict UTF-8 by this point, so such a file falls back to Windows-1252.
    return name.isEmpty() || isLatin1(name) || name == u"1252" || name == u"windows1252"
        || name == u"cp1252" || name == u"usascii" || name == u"ascii" || name == u"none"
        || name == u"utf8" || name == u"unicode" || name == u"csisolatin1";
}

} // namespace

Result<QString> decodeStatementText(QByteArrayView bytes, QStringView declared)
{
    // A UTF-8 mark is dropped, and the rest must still pass the strict UTF-8 test below. A UTF-16
    // mark decides the decoding on its own, and the declared charset is never consulted.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(
            bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        QString text = decoder.decode(bytes.sliced(2));
        if (decoder.hasError())
            return Failure { QStringLiteral("the text is not valid UTF-16") };
        return text;
    }
    if (std::optional<QString> text = strictUtf8(bytes))
        return std::move(*text);
    const QString name = plainName(declared);
    if (!isSingleByte(name))
        return Failure { QStringLiteral("the text is in %1, which is not read").arg(declared) };
    return singleBytes(bytes, isLatin1(name));
}

QString oneLineExcerpt(QStringView text)
{
    // Counts UTF-16 code units. The ellipsis is added only when something was cut, so a 41-unit
    // text becomes 40 units plus "…".
    constexpr qsizetype kLongest = 40;
    QString excerpt = text.left(kLongest).toString();
    for (QChar& c : excerpt) {
        if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
            c = u' ';
    }
    if (text.size() > kLongest)
        excerpt += u'\u2026';
    return excerpt;
}

QString quotedExcerpt(QStringView text)
{
    return u'"' + oneLineExcerpt(text) + u'"';
}

} // namespace cashvane

/*
 * Checks that statement bytes become text according to what they are. UTF-8 and UTF-16 are
 * recognised, a leading byte order mark is dropped, and bytes that are not UTF-8 fall back to
 * Windows-1252. A declared charset decides only where the bytes leave it open, and an unknown
 * declared charset is refused.
 */
#include "statement/StatementText.h"

#include "tests/support/CaseName.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// declared is the charset a header names, empty when it names none; text is the expected result,
// or none when the bytes must be refused.
struct TextCase {
    std::string name;
    QByteArray bytes;
    QString declared;
    std::optional<QString> text; // none: refused
};

class StatementTextDecoding : public testing::TestWithParam<TextCase> { };

TEST_P(StatementTextDecoding, ReadsWhatTheBytesAreOrRefuses)
{
    const TextCase& c = GetParam();
    const Result<QString> text = decodeStatementText(c.bytes, c.declared);
    ASSERT_EQ(text.ok(), c.text.has_value()) << (text.ok() ? "read" : qPrintable(text.reason()));
    if (c.text) {
        EXPECT_EQ(text.value(), *c.text);
    }
}

// The ISO-8859-1 and windows-1252 cases decode the same single byte to different characters, so a
// declared Latin-1 must not be read as Windows-1252.
INSTANTIATE_TEST_SUITE_P(Encodings, StatementTextDecoding,
    testing::Values(TextCase { "Utf8", "Caf\xC3\xA9", {}, QStringLiteral("Caf\u00E9") },
        TextCase { "Utf8ByteOrderMarkDropped",
            "\xEF\xBB\xBF"
            "Datum",
            {}, QStringLiteral("Datum") },
        TextCase { "Utf16LittleEndian", QByteArray("\xFF\xFEO\0K\0", 6), {}, QStringLiteral("OK") },
        TextCase { "Windows1252WhenNotUtf8", "\x80 5 \xE4", {}, QStringLiteral("\u20AC 5 \u00E4") },
        // A header's "USASCII" or "1252" over other bytes: the bytes decide.
        TextCase { "DeclaredAsciiOverLatinBytes", "\xE0", QStringLiteral("USASCII"),
            QStringLiteral("\u00E0") },
        TextCase {
            "DeclaredLatin1KeepsC1", "\x80", QStringLiteral("ISO-8859-1"), QString(QChar(0x80)) },
        TextCase { "DeclaredWindows1252", "\x80", QStringLiteral("windows-1252"),
            QStringLiteral("\u20AC") },
        TextCase { "Utf8WinsOverADeclaration", "\xC3\xA9", QStringLiteral("1252"),
            QStringLiteral("\u00E9") },
        TextCase {
            "UnknownDeclaredCharset", "\x82\xA0", QStringLiteral("Shift_JIS"), std::nullopt }),
    test::CaseName());

} // namespace
} // namespace cashvane

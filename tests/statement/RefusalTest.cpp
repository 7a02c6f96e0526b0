/*
 * Feeds the statement reader files it must refuse and checks the one-line reason for each. The
 * cases cover empty, binary and foreign data, files cut short in each format, entries that break a
 * format's rules, and the transaction limit. Each parameterised case writes its bytes to a
 * temporary file and compares the whole reason after the path. Separate tests cover a file over
 * the byte limit, a missing file, and a file exactly at the transaction limit, which must still be
 * read.
 */
#include "statement/ReadLimits.h"
#include "statement/StatementReader.h"

#include "tests/support/CaseName.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Files that are not read: each gives one line naming the file, the line or
// element where there is one, and the reason, and nothing of the file.
namespace cashvane {
namespace {

QByteArray fixture(const QString& name)
{
    return test::readBytes(QStringLiteral(CASHVANE_STATEMENT_FIXTURES "/") + name);
}

// One refusal: the case name shown by the test runner, a function that makes the bytes only when
// the case runs, and the expected reason.
struct RefusalCase {
    std::string name;
    std::function<QByteArray()> bytes;
    QString reason; // what the line says after the file's name
};

class Refusal : public testing::TestWithParam<RefusalCase> { };

TEST_P(Refusal, IsOneLineNamingTheFileAndWhy)
{
    const RefusalCase& c = GetParam();
    QTemporaryDir folder;
    // The file has no extension, so the reader must tell the format from the bytes alone.
    const QString path = folder.filePath(QStringLiteral("statement"));
    test::writeBytes(path, c.bytes());
    const Result<StatementFile> read = readStatementFile(path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.reason(), path + QStringLiteral(": ") + c.reason);
    // A reason spread over several lines would fail here even if its text matched.
    EXPECT_FALSE(read.reason().contains(u'\n'));
}

// Shared by the empty, binary and foreign-XML cases, which all expect this same reason.
const char* const kNotAStatement
    = "not a bank statement: binary, or XML that is neither OFX nor ISO 20022, or empty";

// Keeps the first half of the fixture, rounding down for an odd size, so the file's end is lost.
QByteArray cutInHalf(const QString& name)
{
    const QByteArray whole = fixture(name);
    return whole.left(whole.size() / 2);
}

QByteArray manyCsvRows(qsizetype rows)
{
    QByteArray csv = "Date,Amount\n";
    // Each row takes 17 bytes, so 18 a row covers all rows and, from 12 rows on, the 12-byte
    // header as well.
    csv.reserve(rows * 18);
    for (qsizetype r = 0; r < rows; ++r)
        csv += "2024-01-01,-1.00\n";
    return csv;
}

INSTANTIATE_TEST_SUITE_P(Files, Refusal,
    testing::Values(RefusalCase { "Empty", [] { return QByteArray(); }, kNotAStatement },
        RefusalCase { "Binary", [] { return QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16); },
            kNotAStatement },
        RefusalCase { "OtherXml", [] { return QByteArray("<html><body>Statement</body></html>"); },
            kNotAStatement },
        RefusalCase { "JsonIsNoCsvStatement", [] { return QByteArray("{\"date\": 1}\n"); },
            "no header row above a date and an amount column in the first 40 lines" },
        RefusalCase { "TruncatedOfx", [] { return cutInHalf("sgml-unclosed-1252.ofx"); },
            "it does not end with </OFX>; it may be cut off" },
        RefusalCase { "TruncatedCamt", [] { return cutInHalf("camt053-v02-reversal.xml"); },
            "line 15: Premature end of document." },
        RefusalCase { "TruncatedQif", [] { return fixture("truncated.qif"); },
            "line 6: the last transaction has no closing \"^\"; the file may be cut off" },
        RefusalCase { "TruncatedCsvInsideQuotes",
            [] { return QByteArray("Date,Payee,Amount\n2024-01-01,\"Shop"); },
            "line 2: a quoted field is never closed" },
        RefusalCase { "OfxTransactionWithoutDate", [] { return fixture("no-date.ofx"); },
            "transaction 2 (FITID F2): no date posted (DTPOSTED)" },
        RefusalCase { "OfxAmountWithCurrencySign",
            [] {
                // Puts a currency sign in place of one amount's minus, which the reader must
                // refuse as no amount.
                return fixture("two-statements.ofx").replace("<TRNAMT>-64.10", "<TRNAMT>$64.10");
            },
            "TRNAMT: \"$64.10\" is no amount" },
        RefusalCase { "CamtUnknownNamespace", [] { return fixture("camt-unknown-namespace.xml"); },
            "line 4: <Document> in \"urn:example:not-a-bank\" is no ISO 20022 statement "
            "(camt.052, .053 or .054)" },
        RefusalCase { "CamtWithoutStatement", [] { return fixture("camt053-no-statement.xml"); },
            "no statement (Stmt, Rpt or Ntfctn) in the file" },
        RefusalCase { "CamtEntryWithoutDirection",
            [] {
                // Removing the credit/debit indicator leaves that entry with no direction; the
                // expected line number is that entry's line in the fixture.
                return fixture("camt053-v02-reversal.xml")
                    .replace("<CdtDbtInd>CRDT</CdtDbtInd><RvslInd>", "<RvslInd>");
            },
            "line 22: Ntry without CdtDbtInd" },
        RefusalCase { "CsvRowWithoutDateBetweenRows",
            [] { return fixture("row-without-date.csv"); },
            "line 3: \"\" in the date column is no date" },
        RefusalCase { "CsvAmbiguousDates", [] { return fixture("uk-debit-credit-ambiguous.csv"); },
            "every date reads both day first and month first; the date order must be given" },
        RefusalCase { "QifAmbiguousDates", [] { return fixture("dates-ambiguous.qif"); },
            "every date reads both day first and month first; the date order must be given" },
        RefusalCase { "TooManyTransactions", [] { return manyCsvRows(kMostTransactions + 1); },
            "more than 200000 transactions" }),
    test::CaseName());

TEST(Refusal, AFileOverTheSizeLimitIsNotRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The resized file is all zero bytes, so expecting the size reason shows that the size is
    // judged before the content.
    ASSERT_TRUE(file.resize(kMostStatementBytes + 1)); // sparse: no disk is spent
    file.close();
    const Result<StatementFile> read = readStatementFile(path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.reason(), path + QStringLiteral(": larger than 50 MB"));
}

TEST(Refusal, AMissingFileIsNamed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("absent.ofx"));
    const Result<StatementFile> read = readStatementFile(path);
    ASSERT_FALSE(read.ok());
    // Only the path and separator are checked; the rest of the reason is left open by the test.
    EXPECT_TRUE(read.reason().startsWith(path + QStringLiteral(": "))) << qPrintable(read.reason());
}

TEST(Refusal, TheLimitItselfIsRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("limit.csv"));
    // Exactly kMostTransactions rows must be read; with TooManyTransactions at one more refused,
    // this fixes the limit as inclusive.
    test::writeBytes(path, manyCsvRows(kMostTransactions));
    const Result<StatementFile> read = readStatementFile(path);
    ASSERT_TRUE(read.ok()) << qPrintable(read.reason());
    EXPECT_EQ(read.value().statements.front().transactions.size(),
        static_cast<std::size_t>(kMostTransactions));
}

} // namespace
} // namespace cashvane

/*
 * Builds an OFX statement with thousands of one-cent debits by splicing them into a fixture, then
 * reads it back. The first test checks that the reader returns a single statement holding every
 * transaction in file order. The second checks that a refusal counts a transaction by its place in
 * the whole file. The helper only edits bytes, so the fixture's header, account and balance reach
 * the reader as they are.
 */
#include "statement/StatementReader.h"

#include "tests/support/Printers.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A statement longer than the parts libofx is handed (OfxParts.h) reads as
// the one statement it is.
namespace cashvane {
namespace {

// An OFX file with `count` transactions of one cent out, the `undated`-th
// (from 1) without its date where given.
QByteArray longOfx(int count, int undated = 0)
{
    QByteArray ofx
        = test::readBytes(QStringLiteral(CASHVANE_STATEMENT_FIXTURES "/empty-statement.ofx"));
    // The list begins with the DTEND element it replaces, so the fixture keeps that element;
    // undated at its default of 0 matches no t, since t counts from 1.
    QByteArray list = "<DTEND>20240430\n";
    for (int t = 1; t <= count; ++t) {
        list += "<STMTTRN><TRNTYPE>DEBIT";
        if (t != undated)
            list += "<DTPOSTED>2024040" + QByteArray::number(1 + t % 9);
        list += "<TRNAMT>-0.01<FITID>" + QByteArray::number(t) + "<NAME>N" + QByteArray::number(t)
            + "</STMTTRN>\n";
    }
    return ofx.replace("<DTEND>20240430", list);
}

TEST(LongOfx, IsReadInPartsAsOneStatement)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.ofx"));
    test::writeBytes(path, longOfx(2500));
    const Result<StatementFile> read = readStatementFile(path);
    ASSERT_TRUE(read.ok()) << qPrintable(read.reason());
    ASSERT_EQ(read.value().statements.size(), 1U);
    const Statement& statement = read.value().statements.front();
    ASSERT_EQ(statement.transactions.size(), 2500U);
    // Payees N1 to N2500 must come back in the order they were written, whatever parts the file
    // was read in.
    for (std::size_t t = 0; t < statement.transactions.size(); ++t)
        ASSERT_EQ(statement.transactions[t].payee, QStringLiteral("N%1").arg(t + 1));
    EXPECT_EQ(statement.transactions.back().date, QDate(2024, 4, 8)); // 1 + 2500 % 9
    EXPECT_EQ(statement.account, u"9100");
    // The account and closing balance come from the fixture's own elements, which the splice does
    // not touch.
    EXPECT_EQ(statement.closingBalance, 11100);
}

TEST(LongOfx, ARefusalNumbersTheTransactionInTheWholeFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.ofx"));
    test::writeBytes(path, longOfx(2500, 2345));
    const Result<StatementFile> read = readStatementFile(path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.reason(),
        path + QStringLiteral(": transaction 2345 (FITID 2345): no date posted (DTPOSTED)"));
}

} // namespace
} // namespace cashvane

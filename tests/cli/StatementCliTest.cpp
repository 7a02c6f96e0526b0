/*
 * Runs the command-line program's "statement" command as a separate process on fixture statements
 * and checks what it prints. The JSON tests read the output through jsonObject and look at the
 * statement and transaction fields, and the CSV tests compare exact bytes or whole rows. The
 * refusal test checks the exit status, that standard output stays empty and the exact error line.
 * Fixture paths are built from the source folder, so the tests do not depend on the folder they
 * run in.
 */
#include "TablesReadBack.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::jsonObject;

// Builds a path into the source tree's statement fixtures from the folder the build defines, so a
// renamed fixture fails only the test that names it.
QString fixture(const char* name)
{
    return QStringLiteral(CASHVANE_SOURCE_DIR "/tests/statement/fixtures/") + QLatin1String(name);
}

// QJsonObject::value gives Undefined for a missing key, and Undefined is not null, so the isNull
// checks require the keys to be present with a JSON null. Amounts must be strings with two
// decimals, such as "-200000.00", not numbers.
TEST(StatementCli, WritesJsonWithTextAmountsIsoDatesAndNullsForWhatTheFileLacks)
{
    const test::CliRun run
        = test::runCli({ "statement", fixture("camt052-report-no-balance.xml") });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject file = jsonObject(run.out);
    EXPECT_EQ(file.value("format").toString(), u"camt053");
    const QJsonArray statements = file.value("statements").toArray();
    // ASSERT stops the test here, so the statements[0] that follows is never read from an empty
    // array.
    ASSERT_EQ(statements.size(), 1);
    const QJsonObject statement = statements[0].toObject();
    EXPECT_EQ(statement.value("account").toString(), u"SE4550000000058398257466");
    EXPECT_EQ(statement.value("currency").toString(), u"SEK");
    EXPECT_TRUE(statement.value("closing_balance").isNull());
    EXPECT_TRUE(statement.value("closing_date").isNull());
    const QJsonObject transaction = statement.value("transactions").toArray()[0].toObject();
    EXPECT_EQ(transaction.value("date").toString(), u"2024-05-01");
    EXPECT_EQ(transaction.value("amount").toString(), u"-200000.00");
    EXPECT_EQ(transaction.value("payee").toString(), u"Builder AB");
    EXPECT_TRUE(transaction.value("memo").isNull());
}

TEST(StatementCli, WritesTheClosingBalanceAndEveryStatement)
{
    const test::CliRun run = test::runCli({ "statement", fixture("two-statements.ofx") });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject file = jsonObject(run.out);
    EXPECT_EQ(file.value("format").toString(), u"ofx");
    const QJsonArray statements = file.value("statements").toArray();
    ASSERT_EQ(statements.size(), 2);
    // Only the second statement is checked, which shows that statements after the first are
    // written and kept in the file's order.
    EXPECT_EQ(statements[1].toObject().value("closing_balance").toString(), u"-310.45");
    EXPECT_EQ(statements[1].toObject().value("closing_date").toString(), u"2024-04-30");
}

// With -o the table goes only to the file, so standard output must stay empty.
TEST(StatementCli, CsvHoldsEveryTransactionAsRfc4180)
{
    QTemporaryDir folder;
    const QString out = folder.filePath("transactions.csv");
    const test::CliRun run = test::runCli(
        { "statement", fixture("crlf-quoted-newline.csv"), "--format", "csv", "-o", out });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // A field holding a comma, a quote or a line break is quoted, a quote inside it is doubled, a
    // line break inside quotes is written as CRLF, and an empty memo leaves nothing after the last
    // comma.
    EXPECT_EQ(test::readBytes(out),
        "date,amount,payee,memo\r\n"
        "2024-06-01,-75.00,\"Smith, Jones & Co\",\"Invoice \"\"June\"\"\r\nsecond line\"\r\n"
        "2024-06-02,12.34,Refund Shop,\r\n");
}

// The same file gives 2024-01-05 under DMY and 2024-05-01 under MDY, so its date has 05 and 01 as
// its first two parts. The lowercase "mdy" shows the option also accepts lowercase letters.
TEST(StatementCli, TheDateFormatSettlesAmbiguousDates)
{
    const test::CliRun dayFirst = test::runCli({ "statement",
        fixture("uk-debit-credit-ambiguous.csv"), "--date-format", "DMY", "--format", "csv" });
    ASSERT_EQ(dayFirst.status, 0) << dayFirst.err.toStdString();
    // The leading CRLF makes the match start at a row boundary, not inside a longer field.
    EXPECT_TRUE(dayFirst.out.contains("\r\n2024-01-05,-8.99,ACME STORE,\r\n"));
    const test::CliRun monthFirst = test::runCli({ "statement",
        fixture("uk-debit-credit-ambiguous.csv"), "--date-format", "mdy", "--format", "csv" });
    ASSERT_EQ(monthFirst.status, 0) << monthFirst.err.toStdString();
    EXPECT_TRUE(monthFirst.out.contains("\r\n2024-05-01,-8.99,ACME STORE,\r\n"));
}

// One refused run: the name labels any failure, and line is the whole expected error output,
// including its final newline.
struct RefusedRun {
    const char* name;
    QStringList arguments;
    QString line; // standard error
};

TEST(StatementCli, RefusesInOneLineWithStatus2)
{
    // The ambiguous file is refused when no --date-format is given, yet it is read when one is, as
    // the test above shows.
    const QString ambiguous = fixture("uk-debit-credit-ambiguous.csv");
    const QString cut = fixture("truncated.qif");
    const std::vector<RefusedRun> runs = {
        { "ambiguous dates", { "statement", ambiguous },
            "cashvane-cli: statement: " + ambiguous
                + ": every date reads both day first and month first; the date order must be "
                  "given\n" },
        { "cut-off file", { "statement", cut },
            "cashvane-cli: statement: " + cut
                + ": line 6: the last transaction has no closing \"^\"; the file may be cut "
                  "off\n" },
        { "unknown date format", { "statement", ambiguous, "--date-format", "YMD" },
            "cashvane-cli: statement: --date-format \"YMD\" is not ISO, DMY or MDY\n" },
        { "unknown format", { "statement", ambiguous, "--format", "xml" },
            "cashvane-cli: statement: --format \"xml\" is not csv or json\n" },
        { "no file", { "statement" },
            "cashvane-cli: statement: expected 1 file names, got 0; usage: statement FILE "
            "[--format json|csv] [--date-format ISO|DMY|MDY] [-o OUT]\n" },
    };
    // EXPECT rather than ASSERT, so every case is run and reported even after one fails.
    for (const RefusedRun& refused : runs) {
        const test::CliRun run = test::runCli(refused.arguments);
        EXPECT_EQ(run.status, 2) << refused.name;
        EXPECT_TRUE(run.out.isEmpty()) << refused.name;
        EXPECT_EQ(QString::fromUtf8(run.err), refused.line) << refused.name;
    }
}

} // namespace
} // namespace cashvane

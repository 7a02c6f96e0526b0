/*
 * Each case reads one fixture file through readStatementFile, giving a date order only where the
 * file needs one. It checks the format, the number of transactions per statement and the sum of
 * all amounts. From the first statement it checks the account; from the last, the currency and the
 * closing balance and date. It also checks the first transaction of the first statement that has
 * any. The sum catches a wrong sign or a missed or extra row that the counts alone would let
 * through.
 */
#include "statement/Amounts.h"
#include "statement/StatementReader.h"

#include "tests/support/CaseName.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <numeric>

// The small files of fixtures/, each carrying something real banks' exports
// do (named in its comment, or in fixtures/README.md for formats without
// comments), read as the whole program reads them.
namespace cashvane {
namespace {

struct Expected {
    QDate date;
    Cents amount = 0;
    QString payee;
    QString memo;
};

struct FixtureCase {
    std::string name;
    QString file;
    // Passed to readStatementFile; only the three cases named for ambiguous dates give one.
    std::optional<DateOrder> order;
    StatementFormat format;
    std::vector<std::size_t> transactions; // per statement
    Expected first; // the file's first transaction
    Cents sum = 0; // over every transaction of the file
    std::optional<Cents> closing; // the last statement's
    // In every case this is set exactly when closing is.
    std::optional<QDate> closingDate;
    QString account; // the first statement's
    QString currency;
};

class FixtureFile : public testing::TestWithParam<FixtureCase> { };

TEST_P(FixtureFile, ReadsAsTheBankMeantIt)
{
    const FixtureCase& c = GetParam();
    // The fixture folder comes from the CASHVANE_STATEMENT_FIXTURES macro and is joined to the
    // file name with one slash.
    const Result<StatementFile> read
        = readStatementFile(QStringLiteral(CASHVANE_STATEMENT_FIXTURES "/") + c.file, c.order);
    ASSERT_TRUE(read.ok()) << qPrintable(read.reason());
    const StatementFile& file = read.value();
    EXPECT_EQ(file.format, c.format);
    // Counts and the sum are gathered over all statements, so a file with several statements is
    // checked as a whole.
    std::vector<std::size_t> counts;
    Cents sum = 0;
    for (const Statement& statement : file.statements) {
        counts.push_back(statement.transactions.size());
        for (const StatementTransaction& transaction : statement.transactions)
            sum += transaction.amount;
    }
    EXPECT_EQ(counts, c.transactions);
    EXPECT_EQ(sum, c.sum);
    // This check must come before front() and back(), which need a statement to exist.
    ASSERT_FALSE(file.statements.empty());
    EXPECT_EQ(file.statements.front().account, c.account);
    EXPECT_EQ(file.statements.back().currency, c.currency);
    EXPECT_EQ(file.statements.back().closingBalance, c.closing);
    EXPECT_EQ(file.statements.back().closingDate, c.closingDate);
    // The first transaction is taken from the first statement that has any; the cases with { 0 }
    // return here, which is why their expected first transaction is left empty.
    const auto withTransactions = std::find_if(file.statements.begin(), file.statements.end(),
        [](const Statement& statement) { return !statement.transactions.empty(); });
    if (withTransactions == file.statements.end())
        return;
    const StatementTransaction& first = withTransactions->transactions.front();
    EXPECT_EQ(first.date, c.first.date);
    EXPECT_EQ(first.amount, c.first.amount);
    EXPECT_EQ(first.payee, c.first.payee);
    EXPECT_EQ(first.memo, c.first.memo);
}

constexpr StatementFormat kOfx = StatementFormat::Ofx;
constexpr StatementFormat kCamt = StatementFormat::Camt053;
constexpr StatementFormat kQif = StatementFormat::Qif;
constexpr StatementFormat kCsv = StatementFormat::Csv;
// Stands for an absent date order, closing balance or closing date in the cases below.
constexpr std::nullopt_t kNone = std::nullopt;

// Examples: in OfxBankAndCreditCard, with { 1, 2 }, the account comes from the first statement,
// while the currency and the closing balance of -31045 come from the second.
// CamtReversalKeepsItsDirection sums -8990 + 8990 - 24550, with the reversal counted as +8990. The
// two QifAmbiguousDates cases read the same file: month first, the first date is 2024-03-04; day
// first, it is 2024-04-03.
INSTANTIATE_TEST_SUITE_P(Files, FixtureFile,
    testing::Values(
        FixtureCase { "OfxSgmlUnclosedWindows1252", "sgml-unclosed-1252.ofx", kNone, kOfx, { 3 },
            { QDate(2024, 1, 5), -475, QStringLiteral("Caf\u00E9 Bleu"), "Card 1234" },
            -475 + 250000 - 120050, 312025, QDate(2024, 1, 31), "2222 333", "CAD" },
        FixtureCase { "OfxXmlDecimalCommaPadded", "xml-v2-comma-padded.ofx", kNone, kOfx, { 2 },
            { QDate(2024, 2, 2), -20000, "", "" }, 115040, 115040, QDate(2024, 2, 29), "44556-7",
            "BRL" },
        FixtureCase { "OfxUtf8UnderA1252Header", "utf8-under-1252-header.ofx", kNone, kOfx, { 1 },
            { QDate(2024, 5, 3), -980, QStringLiteral("Caf\u00E9 M\u00FCnchen"),
                QStringLiteral("Stra\u00DFenbahn \u20AC") },
            -980, 9020, QDate(2024, 5, 31), "1002003004", "EUR" },
        FixtureCase { "OfxBankAndCreditCard", "two-statements.ofx", kNone, kOfx, { 1, 2 },
            { QDate(2024, 4, 3), -6410, "CITY WATER", "" }, -6410 - 1599 + 20000, -31045,
            QDate(2024, 4, 30), "555000111", "USD" },
        FixtureCase { "QfxMidnightEastOfUtc", "midnight-east.qfx", kNone, kOfx, { 2 },
            { QDate(2024, 3, 23), -1685, "EFTPOS CORNER STORE", "" }, -1643, 123412,
            QDate(2024, 3, 25), "12345678", "AUD" },
        FixtureCase { "OfxEmptyStatement", "empty-statement.ofx", kNone, kOfx, { 0 }, {}, 0, 11100,
            QDate(2024, 4, 30), "9100", "EUR" },
        FixtureCase { "CamtReversalKeepsItsDirection", "camt053-v02-reversal.xml", kNone, kCamt,
            { 3 }, { QDate(2024, 1, 10), -8990, "Stadtwerke Nord", "Abschlag Strom Januar" },
            -8990 + 8990 - 24550, -14550, QDate(2024, 1, 31), "DE02120300000000202051", "EUR" },
        FixtureCase { "CamtBatchSplitWhereAmountsAddUp", "camt053-v04-batch.xml", kNone, kCamt,
            { 3 }, { QDate(2024, 2, 22), 218700, QStringLiteral("Client Fran\u00E7ois"), "" },
            348300 - 90530, 500000, QDate(2024, 2, 29), "0035-1234567-10", "CHF" },
        FixtureCase { "CamtV08TwoStatementsPendingLeftOut", "camt053-v08-two-statements.xml", kNone,
            kCamt, { 1, 1 }, { QDate(2024, 3, 14), 885, "Employer BV", "RF18539007547034" }, 185,
            2000, QDate(2024, 3, 31), "NL91ABNA0417164300", "EUR" },
        FixtureCase { "Camt052ReportWithoutBalance", "camt052-report-no-balance.xml", kNone, kCamt,
            { 1 }, { QDate(2024, 5, 1), -20000000, "Builder AB", "" }, -20000000, kNone, kNone,
            "SE4550000000058398257466", "SEK" },
        FixtureCase { "Camt054DeclaredLatin1", "camt054-notification-latin1.xml", kNone, kCamt,
            { 1 },
            { QDate(2024, 5, 31), 500,
                QStringLiteral("Soci\u00E9t\u00E9 G\u00E9n\u00E9rale Cr\u00E8che"), "" },
            500, kNone, kNone, "FR7630006000011234567890189", "EUR" },
        FixtureCase { "QifApostropheYearsAndThousands", "bank-apostrophe-year.qif", kNone, kQif,
            { 3 }, { QDate(2024, 1, 5), -100000, "Landlord Properties", "January rent" },
            -100000 + 245010 - 1250, kNone, kNone, "", "" },
        FixtureCase { "QifSectionsAndSplits", "multi-section.qif", kNone, kQif, { 2, 1 },
            { QDate(2023, 10, 23), -650, "", "" }, -650 - 4800 - 12000, kNone, kNone,
            "Everyday Cash", "" },
        FixtureCase { "QifAmbiguousDatesMonthFirst", "dates-ambiguous.qif", DateOrder::MonthDayYear,
            kQif, { 2 }, { QDate(2024, 3, 4), -2000, "Water Board", "" }, -4000, kNone, kNone, "",
            "" },
        FixtureCase { "QifAmbiguousDatesDayFirst", "dates-ambiguous.qif", DateOrder::DayMonthYear,
            kQif, { 2 }, { QDate(2024, 4, 3), -2000, "Water Board", "" }, -4000, kNone, kNone, "",
            "" },
        FixtureCase { "CsvSparkassePendingLeftOut", "de-sparkasse-1252.csv", kNone, kCsv, { 3 },
            { QDate(2024, 4, 2), -420, QStringLiteral("B\u00E4ckerei M\u00FCller"),
                "2024-03-30T17:47 Karte1" },
            -420 + 275000, kNone, kNone, "", "EUR" },
        FixtureCase { "CsvPreambleAndRunningBalance", "de-preamble-saldo.csv", kNone, kCsv, { 3 },
            { QDate(2024, 1, 30), -550, "Blumen Laden", QStringLiteral("Strau\u00DF") }, 5000,
            15000, QDate(2024, 1, 30), "DE89 3704 0044 0532 0130 00", "EUR" },
        FixtureCase { "CsvDutchAfBij", "nl-af-bij.csv", kNone, kCsv, { 4 },
            { QDate(2024, 2, 13), -125, "Kosten pakket", "Maand februari" }, -125 + 210000 - 62,
            kNone, kNone, "", "" },
        FixtureCase { "CsvFrenchDebitCreditFooter", "fr-debit-credit-footer.csv", kNone, kCsv,
            { 3 }, { QDate(2024, 3, 14), -5820, "PRLV EDF", "" }, -5820 + 210000 - 310, 333870,
            QDate(2024, 3, 28), "", "" },
        FixtureCase { "CsvSpanishWithByteOrderMark", "es-bom-semicolon.csv", kNone, kCsv, { 2 },
            { QDate(2024, 2, 13), -4530, "Recibo Luz", "" }, 180470, 280470, QDate(2024, 2, 25), "",
            "" },
        FixtureCase { "CsvUsMonthFirstNewestFirst", "us-mdy-newest-first.csv", kNone, kCsv, { 3 },
            { QDate(2024, 3, 18), -26889, "Payment to card ending 1234", "" },
            -26889 + 150000 - 9210, 340986, QDate(2024, 3, 18), "", "" },
        FixtureCase { "CsvUkAmbiguousDayFirst", "uk-debit-credit-ambiguous.csv",
            DateOrder::DayMonthYear, kCsv, { 3 }, { QDate(2024, 1, 5), -899, "ACME STORE", "" },
            -899 + 200000 - 2500, 204059, QDate(2024, 1, 5), "", "" },
        FixtureCase { "CsvTabsIsoTimesPendingLeftOut", "revolut-tab-pending.tsv", kNone, kCsv,
            { 2 }, { QDate(2024, 9, 6), -25000, "To Savings", "" }, 25000, 83083, QDate(2024, 9, 8),
            "", "EUR" },
        FixtureCase { "CsvColumnsFoundFromValues", "it-unknown-headers.csv", kNone, kCsv, { 2 },
            { QDate(2024, 1, 31), -8420, "Addebito utenze luce e gas", "" }, 186580, kNone, kNone,
            "", "" },
        FixtureCase { "CsvCrlfQuotedLineBreak", "crlf-quoted-newline.csv", kNone, kCsv, { 2 },
            { QDate(2024, 6, 1), -7500, "Smith, Jones & Co", "Invoice \"June\"\r\nsecond line" },
            -7500 + 1234, kNone, kNone, "", "" },
        FixtureCase {
            "CsvHeaderOnly", "header-only.csv", kNone, kCsv, { 0 }, {}, 0, kNone, kNone, "", "" }),
    test::CaseName());

} // namespace
} // namespace cashvane

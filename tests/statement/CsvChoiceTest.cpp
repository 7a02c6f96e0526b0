/*
 * Tests readStatementBytes with a CsvColumnChoice given. Each readable case must yield exactly one
 * statement whose transactions, account and currency match. Each refused case must give exactly
 * the expected reason text.
 */
#include "statement/StatementReader.h"

#include "tests/support/CaseName.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

// A CSV file read with the columns and the date order the user chose: the
// same care as a file the program reads on its own (lines above the header,
// totals below the rows, pending rows, the decimal mark), and a refusal
// naming the line and the reason where the choice does not fit the file.
namespace cashvane {

// gtest finds this printer through the namespace and uses it to show transactions in failure
// messages: ISO date, cents, then payee and memo in quotes.
void PrintTo(const StatementTransaction& t, std::ostream* out)
{
    *out << t.date.toString(Qt::ISODate).toStdString() << ' ' << t.amount << " \""
         << t.payee.toStdString() << "\" \"" << t.memo.toStdString() << '"';
}

namespace {

constexpr DateOrder kDayFirst = DateOrder::DayMonthYear;
constexpr DateOrder kMonthFirst = DateOrder::MonthDayYear;

const QByteArray kHeaderless = "05/01/2024,-12.50,Grocer\n13/01/2024,1500.00,Employer\n";
// Both dates read either way, 05/01 and 06/02, so the chosen order alone decides them; in
// kHeaderless the 13/01 settles day first.
const QByteArray kAmbiguous
    = "Date,Amount,Payee\n05/01/2024,-12.50,Grocer\n06/02/2024,1500.00,Employer\n";
// A header in words the program does not know, with the account and a
// balance above it, a pending row, and totals below.
const QByteArray kPolish = "Konto;PL61 1090 1014\n"
                           "Saldo;1.000,00;PLN\n"
                           "\n"
                           "Data;Opis;Obciążenia;Uznania;Status\n"
                           "05.01.2024;Sklep;12,50;;\n"
                           "06.01.2024;Pracodawca;;1.500,00;\n"
                           "07.01.2024;Kawiarnia;3,20;;pending\n"
                           "Razem;;12,50;1.500,00;\n";

// Builds an expected transaction with an empty memo, as none of these cases read one.
StatementTransaction paid(QDate date, Cents amount, const QString& payee)
{
    return { date, amount, payee, {} };
}

struct ChoiceCase {
    std::string name;
    QByteArray bytes;
    // As the refusal texts show, the list gives the date, amount, debit, credit and payee columns
    // counted from zero, with -1 for none, then whether the first row is a header, then the date
    // order.
    CsvColumnChoice choice;
    std::vector<StatementTransaction> transactions;
    QString account;
    QString currency;
};

class CsvChoiceRead : public testing::TestWithParam<ChoiceCase> { };

TEST_P(CsvChoiceRead, GivesTheTransactionsAsChosen)
{
    const ChoiceCase& c = GetParam();
    const Result<StatementFile> read = readStatementBytes(c.bytes, c.choice);
    ASSERT_TRUE(read.ok()) << qPrintable(read.reason());
    // The file must come back as one statement even when the CSV gives an account and a currency
    // above its header.
    ASSERT_EQ(read.value().statements.size(), 1U);
    const Statement& statement = read.value().statements.front();
    EXPECT_EQ(statement.transactions, c.transactions);
    EXPECT_EQ(statement.account, c.account);
    EXPECT_EQ(statement.currency, c.currency);
}

// In the kPolish case, debit column 2 turns "12,50" into -1250 and credit column 3 turns
// "1.500,00" into 150000; the pending row and the totals row are not among the expected
// transactions.
INSTANTIATE_TEST_SUITE_P(Choices, CsvChoiceRead,
    testing::Values(
        ChoiceCase { "Headerless", kHeaderless, { 0, 1, -1, -1, 2, false, kDayFirst },
            { paid({ 2024, 1, 5 }, -1250, "Grocer"), paid({ 2024, 1, 13 }, 150000, "Employer") },
            {}, {} },
        ChoiceCase { "WithoutPayee", kHeaderless, { 0, 1, -1, -1, -1, false, kDayFirst },
            { paid({ 2024, 1, 5 }, -1250, {}), paid({ 2024, 1, 13 }, 150000, {}) }, {}, {} },
        ChoiceCase { "AmbiguousDayFirst", kAmbiguous, { 0, 1, -1, -1, 2, true, kDayFirst },
            { paid({ 2024, 1, 5 }, -1250, "Grocer"), paid({ 2024, 2, 6 }, 150000, "Employer") }, {},
            {} },
        ChoiceCase { "AmbiguousMonthFirst", kAmbiguous, { 0, 1, -1, -1, 2, true, kMonthFirst },
            { paid({ 2024, 5, 1 }, -1250, "Grocer"), paid({ 2024, 6, 2 }, 150000, "Employer") }, {},
            {} },
        ChoiceCase { "DebitAndCreditUnderAnUnknownHeader", kPolish,
            { 0, -1, 2, 3, 1, true, kDayFirst },
            { paid({ 2024, 1, 5 }, -1250, "Sklep"), paid({ 2024, 1, 6 }, 150000, "Pracodawca") },
            "PL61 1090 1014", "PLN" },
        ChoiceCase { "QuotedPayeeWithTheDelimiter",
            "Wann,Wer,Wieviel\n2024-03-01,\"Smith, J.\",-5.00\n",
            { 0, 2, -1, -1, 1, true, kDayFirst }, { paid({ 2024, 3, 1 }, -500, "Smith, J.") }, {},
            {} }),
    test::CaseName {});

struct BadChoiceCase {
    std::string name;
    QByteArray bytes;
    CsvColumnChoice choice;
    QString reason;
};

class CsvBadChoice : public testing::TestWithParam<BadChoiceCase> { };

TEST_P(CsvBadChoice, IsRefusedSayingWhy)
{
    const BadChoiceCase& c = GetParam();
    const Result<StatementFile> read = readStatementBytes(c.bytes, c.choice);
    ASSERT_FALSE(read.ok());
    // The whole reason is compared, so any change to its wording fails here.
    EXPECT_EQ(read.reason(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(Choices, CsvBadChoice,
    testing::Values(
        BadChoiceCase { "DateColumnPastTheEnd", kHeaderless, { 5, 1, -1, -1, 2, false, kDayFirst },
            "the date column, column 6, is past the file's last column, column 3" },
        BadChoiceCase { "PayeeColumnPastTheEnd", kHeaderless, { 0, 1, -1, -1, 3, false, kDayFirst },
            "the payee column, column 4, is past the file's last column, column 3" },
        BadChoiceCase { "DateColumnWithoutDates", kHeaderless,
            { 2, 1, -1, -1, -1, false, kDayFirst }, "no date in column 3 in the first 40 lines" },
        BadChoiceCase { "AmountColumnOfWords", kHeaderless, { 0, 2, -1, -1, -1, false, kDayFirst },
            "line 1: \"Grocer\" is no amount" },
        BadChoiceCase { "NoDateColumn", kHeaderless, { -1, 1, -1, -1, 2, false, kDayFirst },
            "no date column chosen" },
        BadChoiceCase { "NoAmountColumn", kHeaderless, { 0, -1, -1, -1, 2, false, kDayFirst },
            "no amount, debit or credit column chosen" },
        BadChoiceCase { "OneColumnTwice", kHeaderless, { 0, 0, -1, -1, 2, false, kDayFirst },
            "column 1 is chosen for both the date and the amount" },
        BadChoiceCase { "HeaderTakenForARow", kAmbiguous, { 0, 1, -1, -1, 2, false, kDayFirst },
            "line 1: \"Date\" in the date column is no date" },
        BadChoiceCase { "RowTakenForAHeader", kHeaderless, { 0, 1, -1, -1, 2, true, kDayFirst },
            "line 1: the first row holds a date, not a header's names" },
        BadChoiceCase { "FirstRowsDateDoesNotRead",
            "Date,Amount\n32/01/2024,-1.00\n05/01/2024,-2.00\n",
            { 0, 1, -1, -1, -1, true, kDayFirst },
            "line 2: \"32/01/2024\" in the date column is no date" },
        BadChoiceCase { "DateInAnotherOrder", kHeaderless, { 0, 1, -1, -1, 2, false, kMonthFirst },
            "line 2: \"13/01/2024\" is no date read month first" },
        BadChoiceCase { "NoCsv", "OFXHEADER:100\nDATA:OFXSGML\n\n<OFX>\n</OFX>\n",
            { 0, 1, -1, -1, 2, false, kDayFirst },
            "not a CSV file, so its columns cannot be chosen" }),
    test::CaseName {});

} // namespace
} // namespace cashvane

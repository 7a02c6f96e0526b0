/*
 * Tests csvQuestion, which gives nothing when a file needs no question, and otherwise a
 * CsvQuestion. The question holds two flags for asking about columns and date order, a suggested
 * CsvColumnChoice, the first rows as a preview and the column count. Each suggestion is fed back
 * to readStatementBytes, which must accept it. Further tests check that the user's usual date
 * order is offered only for dates that read both ways, and that usualDateOrder gives month first
 * only for one of six locales.
 */
#include "statement/CsvQuestion.h"
#include "statement/StatementReader.h"

#include "tests/support/CaseName.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

// Which CSV files the user is asked about, and what the program suggests:
// the columns where the file names none the program knows and its values do
// not show them, the date order where every date reads both ways.
namespace cashvane {
namespace {

// The expected question: both flags, the suggestion, the preview's first row, the number of
// preview rows and the column count. The preview starts at the header, so lines above it are not
// counted.
struct Asked {
    bool columns = false;
    bool dateOrder = false;
    CsvColumnChoice suggested;
    QStringList firstRow;
    std::size_t rows = 0;
    int columnCount = 0;
};

struct QuestionCase {
    std::string name;
    QByteArray bytes;
    std::optional<Asked> asked; // none: not asked
};

class CsvQuestionCase : public testing::TestWithParam<QuestionCase> { };

TEST_P(CsvQuestionCase, AsksOnlyWhatTheFileDoesNotSay)
{
    const QuestionCase& c = GetParam();
    // Called without a usual order; in these cases, dates that read both ways are suggested day
    // first.
    const std::optional<CsvQuestion> question = csvQuestion(c.bytes);
    ASSERT_EQ(question.has_value(), c.asked.has_value());
    if (!question)
        return;
    const Asked& asked = *c.asked;
    EXPECT_EQ(question->askColumns, asked.columns);
    EXPECT_EQ(question->askDateOrder, asked.dateOrder);
    const CsvColumnChoice& s = question->suggested;
    EXPECT_EQ(s.date, asked.suggested.date);
    EXPECT_EQ(s.amount, asked.suggested.amount);
    EXPECT_EQ(s.debit, asked.suggested.debit);
    EXPECT_EQ(s.credit, asked.suggested.credit);
    EXPECT_EQ(s.payee, asked.suggested.payee);
    EXPECT_EQ(s.headerRow, asked.suggested.headerRow);
    EXPECT_EQ(s.dateOrder, asked.suggested.dateOrder);
    ASSERT_EQ(question->firstRows.size(), asked.rows);
    EXPECT_EQ(question->firstRows.front(), asked.firstRow);
    EXPECT_EQ(question->columnCount, asked.columnCount);
    // What is suggested is a choice the file reads with.
    const Result<StatementFile> read = readStatementBytes(c.bytes, question->suggested);
    EXPECT_TRUE(read.ok()) << qPrintable(read.reason());
}

constexpr DateOrder kDayMonth = DateOrder::DayMonthYear;
constexpr DateOrder kMonthDay = DateOrder::MonthDayYear;
constexpr DateOrder kYearFirst = DateOrder::Iso;

Asked asked(bool columns, bool dateOrder, CsvColumnChoice suggested, QStringList firstRow,
    std::size_t rows, int columnCount)
{
    return { columns, dateOrder, suggested, std::move(firstRow), rows, columnCount };
}

// In HeaderlessMonthFirstPayeeFirst, "1/13/2024" settles month first, and the payee is column 0.
// In AmbiguousDatesDebitCredit, the trailing delimiter gives a fifth, empty column, so columnCount
// is 5. No question comes for OFX, for one column, for an unclosed quote or for a row without a
// date under a header.
INSTANTIATE_TEST_SUITE_P(Files, CsvQuestionCase,
    testing::Values(
        QuestionCase { "Headerless", "05/01/2024,-12.50,Grocer\n13/01/2024,1500.00,Employer\n",
            asked(true, false, { 0, 1, -1, -1, 2, false, kDayMonth },
                { "05/01/2024", "-12.50", "Grocer" }, 2, 3) },
        QuestionCase { "HeaderlessMonthFirstPayeeFirst",
            "Coffee Shop,1/13/2024,-3.50\nEmployer,1/20/2024,2000.00\nRent,2/1/2024,-900\n",
            asked(true, false, { 1, 2, -1, -1, 0, false, kMonthDay },
                { "Coffee Shop", "1/13/2024", "-3.50" }, 3, 3) },
        QuestionCase { "HeaderlessAmbiguousDates",
            "05/01/2024,-12.50,Grocer\n06/02/2024,1500.00,Employer\n",
            asked(true, true, { 0, 1, -1, -1, 2, false, kDayMonth },
                { "05/01/2024", "-12.50", "Grocer" }, 2, 3) },
        // Whole amounts without a sign do not show themselves as money, so
        // the values alone do not give the columns.
        QuestionCase { "HeaderInAnUnknownLanguage",
            "Konto;PL61 1090 1014\n\nData księgowania;Kontrahent;Kwota\n"
            "05.01.2024;Sklep;-12\n06.01.2024;Pracodawca;1500\n",
            asked(true, false, { 0, 2, -1, -1, 1, true, kDayMonth },
                { "Data księgowania", "Kontrahent", "Kwota" }, 3, 3) },
        QuestionCase { "HeaderNamingSomeColumns",
            "Date,Description,Wert\n2024-01-05,Grocer,-12\n2024-01-06,Employer,1500\n",
            asked(true, false, { 0, 2, -1, -1, 1, true, kYearFirst },
                { "Date", "Description", "Wert" }, 3, 3) },
        QuestionCase { "AmbiguousDates",
            "Date,Amount,Payee\n05/01/2024,-12.50,Grocer\n06/02/2024,1500.00,Employer\n",
            asked(false, true, { 0, 1, -1, -1, 2, true, kDayMonth }, { "Date", "Amount", "Payee" },
                3, 3) },
        QuestionCase { "AmbiguousDatesDebitCredit",
            "Date,Description,Paid out,Paid in,\n05/01/2024,ACME,8.99,,\n"
            "04/01/2024,EMPLOYER LTD,,2000,\n",
            asked(false, true, { 0, -1, 2, 3, 1, true, kDayMonth },
                { "Date", "Description", "Paid out", "Paid in", "" }, 3, 5) },
        QuestionCase { "KnownHeaderDatesSettled", "Date,Amount,Payee\n13/01/2024,-12.50,Grocer\n",
            std::nullopt },
        QuestionCase { "UnknownHeaderValuesShowColumns",
            "Data operazione;Descrizione;Importo\n31/01/2024;Luce;-84,20\n", std::nullopt },
        QuestionCase { "YearFirstDatesNeedNoOrder",
            "Date,Amount\n2024-01-05,-1.00\n2024-02-06,-2.00\n", std::nullopt },
        QuestionCase { "Ofx", "OFXHEADER:100\nDATA:OFXSGML\n\n<OFX>\n</OFX>\n", std::nullopt },
        QuestionCase { "OneColumn", "just some words\nand more words\n", std::nullopt },
        QuestionCase { "QuoteNeverClosed", "05/01/2024,\"Grocer,-12.50\n", std::nullopt },
        QuestionCase { "RowWithoutDateUnderAHeader",
            "Date,Amount\n05/01/2024,-1.00\nnone,-2.00\n06/02/2024,-3.00\n", std::nullopt }),
    test::CaseName {});

// Dates that read both ways are offered in the order of the user's own dates;
// dates that settle it keep theirs.
TEST(CsvQuestion, SuggestsTheUsersOwnOrderOnlyWhereTheDatesDoNotSayTheirs)
{
    const QByteArray named = "Date,Amount,Payee\n05/01/2024,-12.50,Grocer\n06/02/2024,15,Pay\n";
    const QByteArray headerless = "05/01/2024;Grocer;-12.50\n06/02/2024;Employer;1500.00\n";
    // Here 13/01/2024 only reads day first, so even a month-first user is not asked, and the
    // suggestion stays day first.
    const QByteArray settled = "05/01/2024;Grocer;-12.50\n13/01/2024;Employer;1500.00\n";
    for (const QByteArray& bytes : { named, headerless }) {
        for (const DateOrder usual : { kDayMonth, kMonthDay }) {
            const std::optional<CsvQuestion> question = csvQuestion(bytes, usual);
            ASSERT_TRUE(question) << bytes.constData();
            EXPECT_TRUE(question->askDateOrder) << bytes.constData();
            EXPECT_EQ(question->suggested.dateOrder, usual) << bytes.constData();
        }
    }
    const std::optional<CsvQuestion> question = csvQuestion(settled, kMonthDay);
    ASSERT_TRUE(question);
    EXPECT_FALSE(question->askDateOrder);
    EXPECT_EQ(question->suggested.dateOrder, kDayMonth);
}

// Year-first locales say nothing of the order of day and month elsewhere.
TEST(CsvQuestion, MonthFirstOnlyWhereTheLocaleWritesTheMonthFirst)
{
    // Only en_US maps to month first; the two year-first locales, sv_SE and ja_JP, give day first
    // like the rest.
    const std::vector<std::pair<const char*, DateOrder>> locales
        = { { "en_US", kMonthDay }, { "en_GB", kDayMonth }, { "de_DE", kDayMonth },
              { "fr_FR", kDayMonth }, { "sv_SE", kDayMonth }, { "ja_JP", kDayMonth } };
    for (const auto& [name, order] : locales)
        EXPECT_EQ(usualDateOrder(QLocale(QString::fromLatin1(name))), order) << name;
}

} // namespace
} // namespace cashvane

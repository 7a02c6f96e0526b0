/*
 * These tests build the columns window on a four-column question whose first row is a header, and
 * find its controls by object name. They drive the controls as a person would, then read back the
 * labels, the lists, the rows table, the OK button and choice(). Each test starts from a fresh
 * polishQuestion(), so no window's changes reach another test.
 */
#include "ui/prompts/CsvColumnsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

// The window choosing a CSV file's columns: it opens on the suggestion,
// shows the header's names where the first row is a header, keeps OK shut
// until a date and an amount are chosen, each column once, and gives back
// what is chosen.
namespace cashvane::test {
namespace {

CsvQuestion polishQuestion()
{
    CsvQuestion question;
    question.firstRows = { { "Data", "Opis", "Obciążenia", "Uznania" },
        { "05.01.2024", "Sklep", "12,50", "" }, { "06.01.2024", "Pracodawca", "", "1.500,00" } };
    question.columnCount = 4;
    // The tests below bear out the places: date column 0 ("Data"), amount 2 ("Obciążenia"), no
    // debit or credit (-1), payee 1 ("Opis"), a header row, and day/month/year.
    question.suggested = { 0, 2, -1, -1, 1, true, DateOrder::DayMonthYear };
    question.askColumns = true;
    return question;
}

// Throws rather than returning null, so a control that is missing or renamed fails the test with
// its name instead of crashing on a null pointer.
template <typename Control> Control& control(const QWidget& dialog, const char* name)
{
    auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// The texts of a list in order, for comparing whole lists at once.
QStringList items(const QComboBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.push_back(list.itemText(i));
    return texts;
}

TEST(CsvColumnsDialog, OpensOnTheSuggestionWithTheHeadersNames)
{
    const CsvColumnsDialog dialog("/home/sam/Downloads/wyciag.csv", polishQuestion());
    EXPECT_EQ(dialog.windowTitle(), "Choose the Columns");
    EXPECT_EQ(control<QLabel>(dialog, "csvFile").text(), "wyciag.csv");
    EXPECT_EQ(dialog.choice(), polishQuestion().suggested);
    EXPECT_EQ(control<QComboBox>(dialog, "csvDate").currentText(), "Data");
    EXPECT_EQ(control<QComboBox>(dialog, "csvAmount").currentText(), "Obciążenia");
    // The debit list leads with "--" for no column. The date's list has no such item, so its
    // indexes are the column numbers themselves.
    EXPECT_EQ(items(control<QComboBox>(dialog, "csvDebit")),
        QStringList({ "--", "Data", "Opis", "Obciążenia", "Uznania" }));
    EXPECT_EQ(items(control<QComboBox>(dialog, "csvDate")),
        QStringList({ "Data", "Opis", "Obciążenia", "Uznania" }));
    EXPECT_EQ(control<QComboBox>(dialog, "csvDateOrder").currentText(), "Day / Month / Year");
    EXPECT_TRUE(control<QCheckBox>(dialog, "csvHeaderRow").isChecked());
    const auto& rows = control<QTableWidget>(dialog, "csvRows");
    // Of the three first rows, the header gives the column headings, which leaves two rows of
    // data.
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.horizontalHeaderItem(1)->text(), "Opis");
    EXPECT_EQ(rows.item(1, 3)->text(), "1.500,00");
    EXPECT_TRUE(control<QPushButton>(dialog, "ok").isEnabled());
}

// Without a header the first row is a row like the others, and the columns
// go by their numbers.
TEST(CsvColumnsDialog, FirstRowAsARowNumbersTheColumns)
{
    const CsvColumnsDialog dialog("wyciag.csv", polishQuestion());
    control<QCheckBox>(dialog, "csvHeaderRow").setChecked(false);
    const auto& rows = control<QTableWidget>(dialog, "csvRows");
    // With the header row off, all three first rows are data, and the headings become one-based
    // numbers.
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.horizontalHeaderItem(1)->text(), "Column 2");
    EXPECT_EQ(rows.item(0, 1)->text(), "Opis");
    EXPECT_EQ(items(control<QComboBox>(dialog, "csvPayee")),
        QStringList({ "--", "Column 1", "Column 2", "Column 3", "Column 4" }));
    // The payee is still column 1, now shown by its number.
    EXPECT_EQ(control<QComboBox>(dialog, "csvPayee").currentText(), "Column 2");
    EXPECT_FALSE(dialog.choice().headerRow);
}

TEST(CsvColumnsDialog, OkWaitsForADateAndAnAmount)
{
    CsvQuestion question = polishQuestion();
    // An empty suggestion leaves nothing chosen, so OK starts shut.
    question.suggested = {};
    CsvColumnsDialog dialog("wyciag.csv", question);
    auto& ok = control<QPushButton>(dialog, "ok");
    EXPECT_FALSE(ok.isEnabled());
    control<QComboBox>(dialog, "csvDate").setCurrentIndex(0);
    EXPECT_FALSE(ok.isEnabled()) << "a date alone";
    // Index 4 is "Uznania", because "--" takes index 0. A credit column alone is enough in place
    // of an amount.
    control<QComboBox>(dialog, "csvCredit").setCurrentIndex(4);
    EXPECT_TRUE(ok.isEnabled()) << "a date and a credit column";
    // Index 0 is "--", so the credit column is taken back.
    control<QComboBox>(dialog, "csvCredit").setCurrentIndex(0);
    EXPECT_FALSE(ok.isEnabled()) << "the credit column taken back";
}

// One column for two things is said in the window, by the name it shows the
// column by, and OK stays shut until it is mended.
TEST(CsvColumnsDialog, OneColumnChosenTwiceIsSaidAndKeepsOkShut)
{
    CsvColumnsDialog dialog("wyciag.csv", polishQuestion());
    auto& ok = control<QPushButton>(dialog, "ok");
    const auto& repeated = control<QLabel>(dialog, "csvRepeated");
    EXPECT_TRUE(repeated.text().isEmpty());
    // Index 3 of the payee list, counting "--" at 0, is column 2, the same column the amount
    // already has.
    control<QComboBox>(dialog, "csvPayee").setCurrentIndex(3); // Obciążenia, the amount
    EXPECT_EQ(repeated.text(), "\"Obciążenia\" is chosen for both the amount and the payee.");
    EXPECT_FALSE(ok.isEnabled());
    control<QCheckBox>(dialog, "csvHeaderRow").setChecked(false);
    // The same clash is said again, now by the column's number, once the header row is turned off.
    EXPECT_EQ(repeated.text(), "\"Column 3\" is chosen for both the amount and the payee.");
    // Index 2 is column 1, "Opis", the payee as suggested, so the clash is gone.
    control<QComboBox>(dialog, "csvPayee").setCurrentIndex(2);
    EXPECT_TRUE(repeated.text().isEmpty());
    EXPECT_TRUE(ok.isEnabled());
}

TEST(CsvColumnsDialog, OkGivesTheChangedChoice)
{
    CsvColumnsDialog dialog("wyciag.csv", polishQuestion());
    // Amount index 0 is "--". Debit index 3 is column 2 and credit index 4 is column 3. Date order
    // index 1 is month/day/year. These give the expected choice below.
    control<QComboBox>(dialog, "csvAmount").setCurrentIndex(0);
    control<QComboBox>(dialog, "csvDebit").setCurrentIndex(3);
    control<QComboBox>(dialog, "csvCredit").setCurrentIndex(4);
    control<QComboBox>(dialog, "csvDateOrder").setCurrentIndex(1);
    QTest::mouseClick(&control<QPushButton>(dialog, "ok"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CsvColumnChoice expected { 0, -1, 2, 3, 1, true, DateOrder::MonthDayYear };
    EXPECT_EQ(dialog.choice(), expected);
}

// Each choice is reached by its own access key, and says what it is for.
TEST(CsvColumnsDialog, EveryControlHasAnAccessKeyAndATip)
{
    const CsvColumnsDialog dialog("wyciag.csv", polishQuestion());
    QStringList keys;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->buddy())
            continue;
        EXPECT_FALSE(label->buddy()->toolTip().isEmpty()) << label->text().toStdString();
        // The access key is taken as the letter after '&', in lower case. Labels with no buddy
        // lead to no control and are skipped.
        keys.push_back(label->text().mid(label->text().indexOf(u'&') + 1, 1).toLower());
    }
    const auto& header = control<QCheckBox>(dialog, "csvHeaderRow");
    EXPECT_FALSE(header.toolTip().isEmpty());
    keys.push_back(header.text().mid(header.text().indexOf(u'&') + 1, 1).toLower());
    keys.sort();
    // Eight sorted letters with no repeats: two controls sharing a key would put one letter in
    // twice and fail.
    EXPECT_EQ(keys, QStringList({ "a", "d", "e", "f", "o", "p", "r", "w" }));
    EXPECT_FALSE(control<QPushButton>(dialog, "ok").toolTip().isEmpty());
    EXPECT_FALSE(control<QPushButton>(dialog, "cancel").toolTip().isEmpty());
}

} // namespace
} // namespace cashvane::test

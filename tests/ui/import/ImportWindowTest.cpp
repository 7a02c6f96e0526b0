/*
 * Tests the statement-import window. An OFX or CSV statement is written to the home folder and
 * opened through the menu's file chooser or by a drop, against a household profile saved and
 * reopened first. The window lists the recurring series found, ticks the ones the plan lacks, and
 * previews the lowest total with the ticked additions beside today's. Only Apply writes to the
 * profile, as one undo step. The fixture helpers find the window's controls by object name and
 * find table rows by the text of their name cell.
 */
#include "tests/support/DarkPalette.h"
#include "tests/support/OfxStatement.h"
#include "tests/support/Printers.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/controls/ColourContrast.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/import/FoundTable.h"

#include "model/SessionFile.h"
#include "reminders/ReminderSettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>

namespace cashvane::test {
namespace {

namespace ids = control::importing;
using F = FrequencyCode;

using Line = OfxLine;

// February to July 2010 of the current account: wages the plan holds, a
// phone bill and a streaming service it lacks, a gym that stopped in April
// and groceries on no fixed day.
std::vector<Line> halfYear()
{
    // Each month gives 3 fixed lines and 5 groceries, plus the gym from February to April: 6 × 8 +
    // 3 = 51 lines in all.
    std::vector<Line> lines;
    const char* groceries[] = { "-23.40", "-41.15", "-18.90", "-56.20", "-33.75" };
    for (int month = 2; month <= 7; ++month) {
        lines.push_back({ QDate(2010, month, 25), "1500.00", "ACME LTD SALARY" });
        lines.push_back({ QDate(2010, month, 12), "-25.00", "TELCO MOBILE" });
        lines.push_back({ QDate(2010, month, 3), "-9.99", "STREAMFLIX" });
        if (month <= 4)
            lines.push_back({ QDate(2010, month, 5), "-30.00", "GYM CLUB" });
        for (int k = 0; k < 5; ++k)
            lines.push_back({ QDate(2010, month, 2 + k * 5 + month % 3), groceries[(k + month) % 5],
                "FRESHMART" });
    }
    return lines;
}

// Savings first, so that choosing the current account by the statement's
// number is seen; the wages go into the current account.
Profile householdProfile()
{
    // The one income is the monthly 1500 wages on the 25th, charged to account 2. Accounts count
    // from 1 here, so account 2 is Current, whose bank field holds the statement's number.
    Profile profile = profileWith(
        { chargedTo(entry(F::Monthly, 1500, { 25, 1, 2010 }, std::nullopt, "Wages / Salary"), 2) },
        {},
        { account("Savings", "Northbank", 2000), account("Current", "Northbank 12345678", 300) });
    profile.profileName = QStringLiteral("Household");
    return profile;
}

class ImportStatement : public ProgramFixture {
protected:
    // Saving and reopening sends the profile through the program's own file opening. The name
    // check confirms that the open succeeded.
    void openProfile(Profile profile)
    {
        const QString path = homePath("/household.cfp");
        ASSERT_TRUE(saveSession(profile, path).ok());
        program_->openFile(path);
        ASSERT_EQ(program_->profile().profileName, profile.profileName);
    }

    QString writeStatement(const QByteArray& bytes, const QString& name = "statement.ofx")
    {
        const QString path = homePath("/" + name);
        writeBytes(path, bytes);
        return path;
    }

    // Through the menu, as Ctrl+I does: the file is chosen in the chooser.
    void importFile(const QString& path)
    {
        prompts_.choose(path);
        program_->menuCommand(menu::kImportStatement);
    }

    void importHalfYear()
    {
        openProfile(householdProfile());
        // The statement is for Current's number, with a closing balance of 812.44.
        importFile(writeStatement(ofxStatement("12345678", halfYear(), { 2010, 7, 31 }, "812.44")));
        ASSERT_NE(program_->commands().importWindow(), nullptr);
    }

    const Profile& profile() { return program_->profile(); }
    ImportWindow& window() { return *program_->commands().importWindow(); }
    template <typename Widget> Widget& control(int which)
    {
        auto* found = window().findChild<Widget*>(controlName(which));
        EXPECT_NE(found, nullptr) << which;
        return *found;
    }
    QTableWidget& found() { return control<QTableWidget>(ids::kFound); }
    // A linear search over the name column. On a miss it records a failure and returns row 0, so
    // cell() still has a row to read.
    int rowOf(const QString& name)
    {
        for (int row = 0; row < found().rowCount(); ++row) {
            if (found().item(row, importing::kName)->text() == name)
                return row;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return 0;
    }
    QTableWidgetItem& cell(const QString& name, int column)
    {
        return *found().item(rowOf(name), column);
    }
    QString lowestWithChanges() { return control<QLabel>(ids::kLowestWithChanges).text(); }
    void press(int button) { control<QPushButton>(button).click(); }
    QString undoText()
    {
        // The Undo action is found by the object name "menu-" plus its menu id, and its caption is
        // read without the access key.
        return withoutAccessKey(
            program_->window().findChild<QAction*>(QString("menu-%1").arg(menu::kUndo))->text());
    }
};

TEST_F(ImportStatement, ListsTheSeriesWithThoseThePlanLacksTickedAndTheRestForInformation)
{
    importHalfYear();
    // The only prompt so far is the file chooser, whose filter lists OFX, CSV and all files.
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].title, "Import Statement");
    EXPECT_TRUE(prompts_.shown[0].extra.contains("*.ofx"));
    EXPECT_TRUE(prompts_.shown[0].extra.contains("*.csv"));
    EXPECT_TRUE(prompts_.shown[0].extra.contains("All Files | *"));

    EXPECT_EQ(control<QLabel>(ids::kSummary).text().toStdString(),
        "statement.ofx: 51 transactions from 03 / 02 / 2010 to 31 / 07 / 2010");
    // The list position is counted from 0, so position 1 is the second account, account 2 in the
    // draft.
    EXPECT_EQ(control<QComboBox>(ids::kAccount).currentIndex(), 1);
    EXPECT_EQ(window().draft().account(), 2);

    const auto ticked
        = [&](const QString& name) { return cell(name, importing::kTicked).checkState(); };
    // Payees are shown title-cased. The two series the plan lacks are ticked, while the wages the
    // plan already holds are not.
    EXPECT_EQ(ticked("Telco Mobile"), Qt::Checked);
    EXPECT_EQ(ticked("Streamflix"), Qt::Checked);
    EXPECT_EQ(ticked("Acme Ltd Salary"), Qt::Unchecked);
    EXPECT_EQ(cell("Acme Ltd Salary", importing::kInPlan).text(), "In the plan as Wages / Salary");
    EXPECT_EQ(cell("Telco Mobile", importing::kAmount).text(), "25.00");
    EXPECT_EQ(cell("Telco Mobile", importing::kFirstSeen).text(), "12 / 02 / 2010");
    EXPECT_EQ(cell("Telco Mobile", importing::kOccurrences).text(), "6");
    EXPECT_EQ(cell("Gym Club", importing::kInPlan).text(), "Ended after 05 / 04 / 2010");
    // An ended series cannot be ticked at all. Rows are ordered ticked series first, then ended
    // ones, then spending shown for information.
    EXPECT_FALSE(cell("Gym Club", importing::kTicked).flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(cell("Freshmart", importing::kInPlan).text(), "Spending, for information");
    EXPECT_GT(rowOf("Gym Club"), rowOf("Telco Mobile"));
    EXPECT_GT(rowOf("Freshmart"), rowOf("Gym Club"));
    // Only the two ticked series become additions.
    EXPECT_EQ(window().draft().additions().additions.size(), 2u);
}

// The rows for information are greyed, and still read at 4.5:1 in the light
// palette and in a dark one.
TEST_F(ImportStatement, TheGreyedRowsStillReadInEitherPalette)
{
    const QPalette original = QApplication::palette();
    for (const QPalette& palette : { original, darkPalette() }) {
        QApplication::setPalette(palette);
        // The program is rebuilt after the palette changes, so that the new window takes the
        // palette up.
        makeProgram();
        importHalfYear();
        const QColor base = found().palette().color(QPalette::Base);
        for (const char* name : { "Gym Club", "Freshmart" }) {
            const QColor text = cell(name, importing::kName).foreground().color();
            // A greyed row uses a colour other than the normal text colour, yet must still reach
            // the 4.5:1 contrast ratio against the list's background.
            EXPECT_NE(text, found().palette().color(QPalette::Text)) << name;
            EXPECT_GE(contrastRatio(text, base), 4.5) << name;
        }
        window().close();
    }
    // The palette is restored so that later tests see the original one.
    QApplication::setPalette(original);
}

// A statement dropped on the main window opens the window on it, as the
// menu does, without the chooser; anything but one local file is not taken.
TEST_F(ImportStatement, OpensOnAStatementDroppedOnTheMainWindow)
{
    openProfile(householdProfile());
    const QString path
        = writeStatement(ofxStatement("12345678", halfYear(), { 2010, 7, 31 }, "812.44"));
    // Sends a drag-enter and then a drop to the main window. It returns whether the enter was
    // accepted, which is what decides if a drop is taken.
    const auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(
            QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&program_->window(), &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&program_->window(), &dropped);
        return enter.isAccepted();
    };

    // A remote URL and two local files are both refused, and no import window opens.
    EXPECT_FALSE(drop({ QUrl("https://bank.example/statement.ofx") }));
    EXPECT_FALSE(drop({ QUrl::fromLocalFile(path), QUrl::fromLocalFile(path) }));
    EXPECT_EQ(program_->commands().importWindow(), nullptr);

    EXPECT_TRUE(drop({ QUrl::fromLocalFile(path) }));
    ASSERT_NE(program_->commands().importWindow(), nullptr);
    // The dropped file opens straight into the window with all 51 lines and no chooser prompt.
    EXPECT_EQ(window().draft().statement().lines.size(), 51u);
    EXPECT_TRUE(prompts_.shown.empty());
}

// An account whose name or bank holds the statement's number is taken; with
// none, the first account.
TEST_F(ImportStatement, PreselectsTheAccountTheStatementNames)
{
    const struct {
        const char* account;
        int chosen;
    } cases[] = { { "12345678", 2 }, { "99999999", 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        // Each case gets a fresh program, so the first case's window and profile do not carry
        // over.
        makeProgram();
        openProfile(householdProfile());
        importFile(writeStatement(ofxStatement(c.account, halfYear(), { 2010, 7, 31 }, "812.44")));
        ASSERT_NE(program_->commands().importWindow(), nullptr);
        EXPECT_EQ(window().draft().account(), c.chosen);
        // The draft's account and the list's selection must agree.
        EXPECT_EQ(chosenAccount(control<QComboBox>(ids::kAccount)), c.chosen);
        window().close();
    }
}

// The wages keep the total above the 2300.00 of today, whatever the phone
// and the streaming cost a month. A phone of 2750.00 on the 12th outruns
// them: Current has 300.00 + 1500.00 on 25 August, −950.00 on 12 September,
// and after twelve of each −14700.00 on 12 August 2011, the total
// −12700.00; the streaming's twelve payments of 9.99 on the 3rd take 119.88
// more.
TEST_F(ImportStatement, TickingAndEditingChangeOnlyTheAnswerUntilApplied)
{
    importHalfYear();
    const Profile before = profile();
    // Current starts at 300 and gains 1500 of wages each month, so today's lowest total is 300 +
    // 2000 = 2300.
    EXPECT_EQ(lowestWithChanges(), "With the changes: lowest 2300.00 on 13 / 08 / 10");

    // After the rename, the row is found under its new name, so the amount edit goes to the same
    // series.
    cell("Telco Mobile", importing::kName).setText("Phone");
    cell("Phone", importing::kAmount).setText("2750");
    // With both additions ticked, the lowest total is −12700.00 less the streaming's 119.88,
    // giving −12819.88. Unticking the streaming then brings it back to −12700.00.
    EXPECT_EQ(lowestWithChanges(), "With the changes: lowest -12819.88 on 12 / 08 / 11");
    cell("Streamflix", importing::kTicked).setCheckState(Qt::Unchecked);
    EXPECT_EQ(lowestWithChanges(), "With the changes: lowest -12700.00 on 12 / 08 / 11");
    // The "today" line is computed without the additions, so editing leaves it unchanged.
    EXPECT_EQ(control<QLabel>(ids::kLowestToday).text(), "Today: lowest 2300.00 on 13 / 08 / 10");
    const auto& accounts = control<QListWidget>(ids::kAccounts);
    EXPECT_EQ(accounts.accessibleName(), "First day over the limit");
    ASSERT_EQ(accounts.count(), 2);
    // Only Current changes: it is never over its limit today, and over it with the changes. The
    // other account is summed up as unchanged.
    EXPECT_EQ(accounts.item(0)->text(), "Current: never \u2192 over its limit on 12 / 09 / 10");
    EXPECT_EQ(accounts.item(1)->text(), "1 account unchanged");

    const Scenario additions = window().draft().additions();
    ASSERT_EQ(additions.additions.size(), 1u);
    EXPECT_EQ(additions.additions[0].entry.customTitle, "Phone");
    EXPECT_EQ(additions.additions[0].entry.amount, 2750.0f);
    EXPECT_EQ(additions.additions[0].entry.bankIndex, 2);
    // The typed "2750" is re-shown with two decimals.
    EXPECT_EQ(cell("Phone", importing::kAmount).text(), "2750.00");
    EXPECT_TRUE(window().draft().isEdited());
    // Editing changes only the draft; the profile stays as it was, and no prompt besides the
    // chooser appears.
    EXPECT_EQ(profile(), before);
    EXPECT_EQ(prompts_.shown.size(), 1u);
}

// A typed amount that would not be read as it stands is refused with the
// message every amount field gives, and the cell shows the amount it had.
TEST_F(ImportStatement, RefusesATypedAmountThatDoesNotReadWhole)
{
    importHalfYear();
    // A decimal comma and trailing words are both refused. Each refusal uses one queued Ok, and
    // the cell goes back to 25.00.
    for (const char* typed : { "12,50", "25 pounds" }) {
        SCOPED_TRACE(typed);
        prompts_.answer(Answer::Ok);
        cell("Telco Mobile", importing::kAmount).setText(typed);
        EXPECT_EQ(prompts_.shown.back().title, "Check Amount");
        EXPECT_EQ(cell("Telco Mobile", importing::kAmount).text(), "25.00");
    }
    prompts_.answer(Answer::Ok);
    // Too large an amount is refused the same way.
    cell("Telco Mobile", importing::kAmount).setText("1e30");
    EXPECT_EQ(prompts_.shown.back().title, "Check Amount");
    EXPECT_EQ(cell("Telco Mobile", importing::kAmount).text(), "25.00");
    // A refused amount does not count as an edit, and all three queued answers were used.
    EXPECT_FALSE(window().draft().isEdited());
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

TEST_F(ImportStatement, AppliesTheTickedChangesAsOneUndoStep)
{
    importHalfYear();
    const Profile before = profile();
    // The balance box names the account and the statement's closing balance, and starts unticked.
    auto& takeBalance = control<QCheckBox>(ids::kTakeBalance);
    EXPECT_EQ(withoutAccessKey(takeBalance.text()), "Set the balance of Current to 812.44");
    EXPECT_FALSE(takeBalance.isChecked());
    takeBalance.setChecked(true);

    press(ids::kApply);

    // Apply closes the window. The two additions become records 1 and 2, streaming first.
    EXPECT_EQ(program_->commands().importWindow(), nullptr);
    ASSERT_EQ(profile().expenseCount(), 2);
    EXPECT_EQ(profile().expenses.record(1).customTitle, "Streamflix");
    EXPECT_EQ(profile().expenses.record(1).amount, 9.99f);
    EXPECT_EQ(profile().expenses.record(2).customTitle, "Telco Mobile");
    EXPECT_EQ(profile().expenses.record(2).amount, 25.0f);
    EXPECT_EQ(profile().accounts.record(2).balance, 812.44f);
    EXPECT_EQ(profile().history.entry(1).actionText, "Edit Bank: Current");
    EXPECT_EQ(profile().history.entry(2).actionText, "Add Expense: Other..");
    // Two added expenses and one balance edit make a single undo step of 3 changes.
    EXPECT_EQ(undoText(), "Undo Import Statement: 3 changes");

    program_->menuCommand(menu::kUndo);
    EXPECT_EQ(profile().incomes, before.incomes);
    // Undo puts back the incomes, the expenses and the accounts; each is compared on its own.
    EXPECT_EQ(profile().expenses, before.expenses);
    EXPECT_EQ(profile().accounts, before.accounts);
}

TEST_F(ImportStatement, RefusesAListPastAHundredEntriesSayingHowManyFit)
{
    Profile full = householdProfile();
    // With the wages' profile, 99 expenses are added. Two more additions would make 101, one past
    // the limit of 100, so only 1 more fits.
    for (int k = 0; k < 99; ++k)
        full.expenses.append(entry(F::Yearly, 500, { 1, 1, 2010 }));
    openProfile(full);
    importFile(writeStatement(ofxStatement("12345678", halfYear(), { 2010, 7, 31 }, "812.44")));
    ASSERT_NE(program_->commands().importWindow(), nullptr);
    const QString answer = lowestWithChanges();
    ASSERT_EQ(window().draft().additions().additions.size(), 2u);
    // The draft still offers both additions and Apply is enabled, so it is the apply step itself
    // that refuses.
    ASSERT_TRUE(control<QPushButton>(ids::kApply).isEnabled());

    prompts_.answer(Answer::Ok);
    press(ids::kApply);

    // After the chooser, the refusal message says how many fit. The window stays open, the profile
    // keeps its 99 expenses, and the preview is unchanged.
    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[1].title, "Import Statement");
    EXPECT_TRUE(prompts_.shown[1].text.contains("1 more")) << prompts_.shown[1].text.toStdString();
    EXPECT_NE(program_->commands().importWindow(), nullptr);
    EXPECT_EQ(profile().expenseCount(), 99);
    EXPECT_EQ(lowestWithChanges(), answer);
}

// The answer looks as far ahead as the Forecast page: two years from 13
// August 2010, 29 February 2012 among them.
TEST_F(ImportStatement, TheAnswerLooksAsFarAheadAsTheForecastPage)
{
    auto* horizon = program_->window().control<QComboBox>(control::kForecastHorizon);
    ASSERT_NE(horizon, nullptr);
    // One step down in the Forecast page's list gives a two-year horizon, which the import
    // window's answer must take up.
    QTest::keyClick(horizon, Qt::Key_Down);
    ASSERT_EQ(horizon->currentText(), "2 years");
    importHalfYear();
    // Both today's answer and the answer with changes end on the same last day, two years on.
    EXPECT_EQ(window().draft().today().last, QDate(2012, 8, 13));
    const Result<ScenarioAnswer> answer = window().draft().answer();
    ASSERT_TRUE(answer.ok()) << answer.reason().toStdString();
    EXPECT_EQ(answer.value().withChanges.last, QDate(2012, 8, 13));
}

TEST_F(ImportStatement, TriesTheAdditionsInWhatIf)
{
    importHalfYear();
    // Changing the amount and ticking the balance both go into the draft before it is handed on.
    cell("Telco Mobile", importing::kAmount).setText("30");
    control<QCheckBox>(ids::kTakeBalance).setChecked(true);
    const Scenario additions = window().draft().additions();

    // The What If window tries entries only: it says the balance stays.
    prompts_.answer(Answer::Ok);
    press(ids::kTryInWhatIf);
    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_TRUE(prompts_.shown[1].text.contains("the balance of Current is left as it is"));

    // The import window closes and the What If window opens holding exactly the import's
    // additions. The profile keeps no expenses, and Current keeps its balance of 300.
    EXPECT_EQ(program_->commands().importWindow(), nullptr);
    WhatIfWindow* whatIf = program_->commands().whatIfWindow();
    ASSERT_NE(whatIf, nullptr);
    EXPECT_EQ(whatIf->draft().scenario(), additions);
    EXPECT_EQ(profile().expenseCount(), 0);
    EXPECT_EQ(profile().accounts.record(2).balance, 300.0f);
}

TEST_F(ImportStatement, CancelAsksOnlyWhenSomethingWasEditedByHand)
{
    importHalfYear();
    // Unticking counts as an edit by hand. Answering No to the question keeps the window open.
    cell("Streamflix", importing::kTicked).setCheckState(Qt::Unchecked);
    prompts_.answer(Answer::No);
    window().reject();
    ASSERT_NE(program_->commands().importWindow(), nullptr);
    EXPECT_EQ(prompts_.shown.back().kind, "message");

    // Ticking the series again returns the draft to how it opened. The draft is then not edited,
    // so closing asks nothing and the window closes.
    cell("Streamflix", importing::kTicked).setCheckState(Qt::Checked);
    const std::size_t asked = prompts_.shown.size();
    window().reject();
    EXPECT_EQ(program_->commands().importWindow(), nullptr);
    EXPECT_EQ(prompts_.shown.size(), asked);
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

TEST_F(ImportStatement, AStatementThatCannotBeReadIsOneErrorAndChangesNothing)
{
    openProfile(householdProfile());
    const Profile before = profile();
    const QString path
        = writeStatement(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "photo.ofx");
    prompts_.answer(Answer::Ok);
    importFile(path);

    EXPECT_EQ(program_->commands().importWindow(), nullptr);
    // The chooser, then one error naming the file. No window opens and the profile is unchanged.
    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[1].title, "Error");
    EXPECT_TRUE(prompts_.shown[1].text.contains(path));
    EXPECT_EQ(profile(), before);
}

// A CSV file without a header row asks which column is which, once; Cancel
// there is the end of it, without a message.
TEST_F(ImportStatement, AsksForTheColumnsOfACsvFileThatDoesNotTellThem)
{
    openProfile(householdProfile());
    QByteArray csv;
    // Six semicolon-separated lines, with the month padded to two digits, and no header row.
    for (int month = 2; month <= 7; ++month)
        csv += QStringLiteral("12.%1.2010;TELCO MOBILE;-25.00\n")
                   .arg(month, 2, 10, QChar(u'0'))
                   .toLatin1();
    const QString path = writeStatement(csv, "phone.csv");
    CsvColumnChoice choice;
    choice.date = 0;
    choice.payee = 1;
    choice.amount = 2;
    choice.headerRow = false;

    // No column choice is given, which is the answer for Cancel. The import ends after the column
    // question, with no error message.
    prompts_.chooseColumns(std::nullopt);
    importFile(path);
    EXPECT_EQ(program_->commands().importWindow(), nullptr);
    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[1].title, "Choose the Columns");

    // Date in column 0, payee in 1 and amount in 2, with no header. This run adds a second chooser
    // and a second column question, making four prompts.
    prompts_.chooseColumns(choice);
    importFile(path);
    ASSERT_NE(program_->commands().importWindow(), nullptr);
    EXPECT_EQ(prompts_.shown.size(), 4u);
    EXPECT_EQ(window().draft().statement().lines.size(), 6u);
    EXPECT_EQ(cell("Telco Mobile", importing::kAmount).text(), "25.00");
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

// Dates that read both ways are offered in the order the desktop writes its
// own dates in.
TEST_F(ImportStatement, OffersDatesThatReadBothWaysInTheDesktopsOrder)
{
    openProfile(householdProfile());
    const QString path = writeStatement(
        "Date,Amount,Payee\n05/01/2010,-25.00,TELCO\n06/02/2010,-25.00,TELCO\n", "phone.csv");
    const QLocale desktop;
    for (const auto& [locale, order] : { std::pair { "en_US", DateOrder::MonthDayYear },
             std::pair { "en_GB", DateOrder::DayMonthYear } }) {
        // The default locale stands in for the desktop's date order. It is restored after the
        // loop.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        prompts_.chooseColumns(std::nullopt);
        importFile(path);
        ASSERT_FALSE(prompts_.csvQuestions.empty());
        EXPECT_EQ(prompts_.csvQuestions.back().suggested.dateOrder, order) << locale;
    }
    QLocale::setDefault(desktop);
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

// What the plan expected of the current account in June and July that the
// statement does not hold. The statement holds a coffee on 1 June and one
// swim, a day late, on 10 July.
struct MissingCase {
    // The label that SCOPED_TRACE shows for this case.
    const char* name;
    RecurringEntry expense;
    // The rows expected in the missing list, in list order.
    std::vector<std::vector<QString>> rows; // name, amount, due
};

TEST_F(ImportStatement, ListsWhatThePlanExpectedButTheStatementLacks)
{
    const MissingCase cases[] = {
        { "a weekly item, paid once",
            chargedTo(entry(F::Weekly, 12.5f, { 2, 7, 2010 }, std::nullopt, "Leisure"), 2),
            { { "Leisure", "-12.50", "02 / 07 / 2010" }, { "Leisure", "-12.50", "16 / 07 / 2010" },
                { "Leisure", "-12.50", "23 / 07 / 2010" },
                { "Leisure", "-12.50", "30 / 07 / 2010" } } },
        { "a monthly item on the 31st",
            chargedTo(entry(F::Monthly, 40, { 31, 1, 2010 }, std::nullopt, "Insurance"), 2),
            { { "Insurance", "-40.00", "30 / 06 / 2010" },
                { "Insurance", "-40.00", "31 / 07 / 2010" } } },
        { "an item paid in cash",
            chargedTo(entry(F::Weekly, 12.5f, { 2, 7, 2010 }, std::nullopt, "Leisure"), 2, 1), {} },
        { "an item of another account",
            chargedTo(entry(F::Weekly, 12.5f, { 2, 7, 2010 }, std::nullopt, "Leisure"), 1), {} },
    };
    const QByteArray statement = ofxStatement("12345678",
        { { { 2010, 6, 1 }, "-3.00", "CORNER COFFEE" },
            { { 2010, 7, 10 }, "-12.50", "CITY POOL" } },
        { 2010, 7, 31 }, "250.00");
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeProgram();
        Profile profile = householdProfile();
        // Clearing the incomes keeps the wages, which this statement lacks, out of the missing
        // list, so only the case's expense can appear there.
        profile.incomes = {};
        profile.expenses.append(c.expense);
        openProfile(profile);
        importFile(writeStatement(statement));
        ASSERT_NE(program_->commands().importWindow(), nullptr);
        auto& missing = control<QTableWidget>(ids::kMissing);
        std::vector<std::vector<QString>> shown;
        for (int row = 0; row < missing.rowCount(); ++row)
            shown.push_back({ missing.item(row, 0)->text(), missing.item(row, 1)->text(),
                missing.item(row, 2)->text() });
        EXPECT_EQ(shown, c.rows);
        // The "none missing" label is visible exactly when the list is expected to be empty.
        EXPECT_EQ(control<QLabel>(ids::kNoneMissing).isVisibleTo(&window()), c.rows.empty());
        window().close();
    }
}

} // namespace
} // namespace cashvane::test

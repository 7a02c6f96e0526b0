/*
 * Drives the main program's menu and control dispatch through ProgramFixture, which provides
 * program_, prompts_, opened_, paintedPages_ and folders_. The tests check which tab of the
 * finance and account panels ends up shown, and what the profile and report view hold afterwards.
 * They also check which prompts were shown and which URLs were handed to the desktop. Ids that
 * belong to no command must leave all of these untouched.
 */
#include "tests/ui/ProgramFixture.h"

#include "tests/support/TestFiles.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"

#include <QDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

namespace cashvane::test {
namespace {

// Each helper looks its tab widget up again by control id on every call, so it still works after
// the fixture rebuilds the program.
class DispatchTest : public ProgramFixture {
protected:
    QTabWidget* financePanel()
    {
        return program_->window().control<QTabWidget>(control::kFinancePanel);
    }
    QTabWidget* accountPanel()
    {
        return program_->window().control<QTabWidget>(control::kAccountPanel);
    }
};

enum class Panel { Finance, Account };

// One menu command and the tab, by index within its panel, that it must leave current.
struct PageCase {
    int menuId;
    Panel panel;
    int page;
};

// Every menu command that shows a page, the add, edit and remove forms
// included (their dialogs and removals belong to the commands they hand on to).
const PageCase kPageCases[] = {
    { menu::kAtAGlance, Panel::Finance, 0 },
    { menu::kIncomePage, Panel::Finance, 1 },
    { menu::kExpensesPage, Panel::Finance, 2 },
    { menu::kBankingPage, Panel::Finance, 3 },
    { menu::kCashflowPage, Panel::Finance, 4 },
    { menu::kProfileSummary, Panel::Account, 0 },
    { menu::kShowHistory, Panel::Account, 1 },
    { menu::kAddIncome, Panel::Finance, 1 },
    { menu::kEditIncome, Panel::Finance, 1 },
    { menu::kRemoveIncome, Panel::Finance, 1 },
    { menu::kAddExpense, Panel::Finance, 2 },
    { menu::kEditExpense, Panel::Finance, 2 },
    { menu::kRemoveExpense, Panel::Finance, 2 },
    { menu::kAddAccount, Panel::Finance, 3 },
    { menu::kEditAccount, Panel::Finance, 3 },
    { menu::kRemoveAccount, Panel::Finance, 3 },
    { menu::kDeposit, Panel::Finance, 3 },
    { menu::kWithdrawal, Panel::Finance, 3 },
};

TEST_F(DispatchTest, PageCommandsShowTheirPage)
{
    for (const PageCase& c : kPageCases) {
        // Tags any failure with the menu id, since the loop runs every case inside one test.
        SCOPED_TRACE(testing::Message() << "menu " << c.menuId);
        // Starting on page 1 when the target is 0, and on 0 otherwise, keeps the check from
        // passing just because the panel never moved.
        QTabWidget* panel = c.panel == Panel::Finance ? financePanel() : accountPanel();
        // Start from a page the command does not show.
        panel->setCurrentIndex(c.page == 0 ? 1 : 0);
        program_->menuCommand(c.menuId);
        EXPECT_EQ(panel->currentIndex(), c.page);
    }
}

TEST_F(DispatchTest, ButtonsDoNotSwitchPages)
{
    // The add, edit, remove, deposit and withdraw buttons act on their own page's records, so the
    // Cashflow page must still be current after all six.
    financePanel()->setCurrentIndex(page::kCashflow);
    for (const int id : { control::kAddIncome, control::kEditIncome, control::kRemoveExpense,
             control::kAddAccount, control::kDeposit, control::kWithdraw })
        program_->controlEvent(id);
    EXPECT_EQ(financePanel()->currentIndex(), page::kCashflow);
}

// Ids that are no command: menu item 5, control ids of lists, panels and
// pictures, and numbers nothing carries.
TEST_F(DispatchTest, IdsNotInTheTablesDoNothing)
{
    // A loaded sample gives a non-empty profile, report and history, so the "unchanged" checks
    // compare real content.
    loadSample();
    financePanel()->setCurrentIndex(page::kBanking);
    accountPanel()->setCurrentIndex(page::kHistory);
    const Profile before = program_->profile();
    const QString report
        = program_->window().control<QTextEdit>(control::kReportView)->toPlainText();

    for (const int id : { 5, 30, 31, 99, 100, 101, -1, 1000 })
        program_->menuCommand(id);
    for (const int id : { 0, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 23, 25, 28, 30, 54, 99, 102, -1 })
        program_->controlEvent(id);

    // Five things are compared against their state before: the profile, both panels' pages, the
    // report text, any prompt and any desktop opening.
    EXPECT_EQ(program_->profile(), before);
    EXPECT_EQ(financePanel()->currentIndex(), page::kBanking);
    EXPECT_EQ(accountPanel()->currentIndex(), page::kHistory);
    EXPECT_EQ(program_->window().control<QTextEdit>(control::kReportView)->toPlainText(), report);
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_TRUE(opened_.empty());
}

TEST_F(DispatchTest, RefreshReportShowsPagesOneToFiveInTurnAndEndsOnTheReport)
{
    loadSample();
    // The window is shown and waited for until exposed, so that pages really paint. The painted
    // list is cleared afterwards, so only the refresh's painting is counted.
    program_->window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program_->window()));
    // Overwriting the report proves that the refresh rebuilt it. The new text must again hold the
    // sample profile's name.
    program_->window().control<QTextEdit>(control::kReportView)->setPlainText("edited by hand");
    financePanel()->setCurrentIndex(page::kQuickReport);
    paintedPages_.clear();

    program_->controlEvent(control::kRefreshReport);

    // The refresh paints pages 1 to 5, each once and in that order, then ends back on the report
    // page.
    EXPECT_EQ(paintedPages_, (std::vector<int> { 1, 2, 3, 4, 5 }));
    EXPECT_EQ(financePanel()->currentIndex(), page::kQuickReport);
    EXPECT_TRUE(program_->window()
                    .control<QTextEdit>(control::kReportView)
                    ->toPlainText()
                    .contains("Sam Reyes"));
}

TEST_F(DispatchTest, RecalculatingEndsOnTheFirstPage)
{
    // Recalculating lands on page 0 whether it starts from an early page or from the last one.
    for (const int page : { page::kIncome, page::kQuickReport }) {
        financePanel()->setCurrentIndex(page);
        program_->menuCommand(menu::kRecalculate);
        EXPECT_EQ(financePanel()->currentIndex(), page::kAtAGlance);
    }
    // Recalculating records no painted page here.
    EXPECT_TRUE(paintedPages_.empty());
}

TEST_F(DispatchTest, ClearHistoryEmptiesTheListWithoutMarkingTheProfileChanged)
{
    loadSample();
    ASSERT_GT(program_->window().control<QTableWidget>(control::kHistoryList)->rowCount(), 0);
    financePanel()->setCurrentIndex(page::kBanking);

    // Clearing the history empties both the visible list and the profile's log. It neither marks
    // the profile unsaved nor asks anything, and it switches to the first page.
    program_->controlEvent(control::kClearHistory);

    EXPECT_EQ(program_->window().control<QTableWidget>(control::kHistoryList)->rowCount(), 0);
    EXPECT_EQ(program_->profile().history, HistoryLog());
    EXPECT_TRUE(program_->profile().profileSaved);
    EXPECT_EQ(program_->profile().profileName, "Sam Reyes");
    EXPECT_EQ(financePanel()->currentIndex(), page::kAtAGlance);
    EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(DispatchTest, HelpPagesAndWebsiteGoToTheDesktop)
{
    program_->menuCommand(menu::kGettingStarted);
    program_->menuCommand(menu::kUserManual);
    program_->menuCommand(menu::kWebsite);

    // Each of the three commands hands exactly one URL to the desktop. The two help pages are
    // local files under the program folder and must exist there; the website is an https address.
    ASSERT_EQ(opened_.size(), 3u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(folders_.programDir + "help/guide.html"));
    EXPECT_EQ(opened_[1], QUrl::fromLocalFile(folders_.programDir + "help/manual.html"));
    EXPECT_EQ(opened_[2].scheme(), "https");
    EXPECT_TRUE(QFile::exists(opened_[0].toLocalFile()));
    EXPECT_TRUE(QFile::exists(opened_[1].toLocalFile()));
}

// With no browser, the page's place is said, for the user to open it.
TEST_F(DispatchTest, AHelpPageNoProgramCanShowIsNamedInAMessage)
{
    // The desktop now refuses every page. One Ok answer is queued for each of the two error
    // messages this causes.
    desktopShowsPages_ = false;
    prompts_.answer(Answer::Ok).answer(Answer::Ok);
    program_->menuCommand(menu::kUserManual);
    program_->menuCommand(menu::kWebsite);

    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[0].title, "Error");
    EXPECT_TRUE(prompts_.shown[0].text.endsWith(folders_.programDir + "help/manual.html"));
    // The attempted URLs are still recorded in opened_, so index 1 is the website's address, and
    // the message ends with it.
    EXPECT_TRUE(prompts_.shown[1].text.endsWith(opened_[1].toString()));
}

TEST_F(DispatchTest, AboutNamesTheProgramAndItsVersion)
{
    prompts_.answer(Answer::Ok);
    program_->menuCommand(menu::kAbout);

    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].title, "About");
    EXPECT_TRUE(
        prompts_.shown[0].text.startsWith("Orbelin Cashvane 2\nVersion 2.00 (Build: 130810)\n"));
    // The about text holds a line made of a single space.
    EXPECT_TRUE(prompts_.shown[0].text.contains("\n \n"));
}

TEST_F(DispatchTest, MenuItemAndButtonExportTheReportViewAsShown)
{
    loadSample();
    // The menu item and the button run the same export. Each run queues a chosen path without
    // extension and an Ok for the confirmation, and the file must appear with ".rtf" added.
    for (const auto& [name, run] :
        std::initializer_list<std::pair<QString, std::function<void()>>> {
            { "FromMenu", [this] { program_->menuCommand(menu::kExportReport); } },
            { "FromButton", [this] { program_->controlEvent(control::kExportReport); } } }) {
        prompts_.choose(homePath(name)).answer(Answer::Ok);
        run();
        EXPECT_TRUE(QFile::exists(homePath(name + ".rtf"))) << name.toStdString();
    }
    // Two prompts per run: the file chooser, whose text is the home folder, and then the
    // "Success!" message.
    ASSERT_EQ(prompts_.shown.size(), 4u);
    EXPECT_EQ(prompts_.shown[0].text, folders_.homeDir);
    EXPECT_EQ(prompts_.shown[1].title, "Success!");
    EXPECT_TRUE(readBytes(homePath("FromButton.rtf")).contains("Sam Reyes"));
}

// Rows 2 and 4 selected (from 0): the topmost counts and shows record 3.
TEST_F(DispatchTest, SelectedRecordIsTheTopmostSelectedRowPlusOne)
{
    loadSample();
    QTableWidget* expenses = program_->window().control<QTableWidget>(control::kExpenseList);
    // With nothing selected, selectedRecord gives 0.
    EXPECT_EQ(selectedRecord(*expenses), 0);
    expenses->selectRow(4);
    expenses->setRangeSelected(
        QTableWidgetSelectionRange(2, 0, 2, expenses->columnCount() - 1), true);
    // Row 4 is selected first and row 2 added. The topmost selected row, 2, plus one gives record
    // 3.
    EXPECT_EQ(selectedRecord(*expenses), 3);

    QTableWidget* history = program_->window().control<QTableWidget>(control::kHistoryList);
    history->selectRow(1);
    history->selectRow(3);
    // The expected 4 (row 3 plus one) shows that the second selectRow left only row 3 selected on
    // the history list.
    EXPECT_EQ(selectedRecord(*history), 4);
}

} // namespace
} // namespace cashvane::test

/*
 * Checks that the main window builds each panel page only when it is first shown, and that the
 * result matches a window built whole. It tests which controls exist at the start, that a page
 * built while the window is on screen shows its controls, that it holds the latest figures and
 * that its controls join the Tab order where they belong. The fixture looks controls up by name
 * through findChild, so looking never builds a page. TabOrderTest replays a table's page switches,
 * walks the window's focus chain and compares the reachable controls with an expected id sequence.
 * The two tab bars are mapped to negative ids in that sequence.
 */
#include "tests/ui/ProgramFixture.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"

#include "tests/support/CaseName.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>

#include <vector>

namespace cashvane::test {
namespace {

// The pages no one has looked at yet are built when first shown: what they
// show then, and where their controls stand in the Tab order, must be what a
// window built whole at the start would have.
class PageBuildingTest : public ProgramFixture {
protected:
    MainWindow& window() { return program_->window(); }

    // Looks without building, unlike MainWindow::control().
    bool built(int id) { return window().findChild<QWidget*>(controlName(id)) != nullptr; }

    // Precondition: the list's page must already be built, since findChild finds nothing for a
    // page not yet shown.
    int rowsOf(int id) { return window().findChild<QTableWidget*>(controlName(id))->rowCount(); }
};

// The tree, the name label, the chart and the two At a Glance lists exist from the start; the
// lists and the report of every other page do not.
TEST_F(PageBuildingTest, OnlyThePagesOnScreenAreBuiltAtTheStart)
{
    for (int id : { control::kSummaryTree, control::kProfileNameLabel, control::kChartView,
             control::kExpenseTotalsList, control::kOutlookList })
        EXPECT_TRUE(built(id)) << id;
    for (int id : { control::kHistoryList, control::kIncomeList, control::kExpenseList,
             control::kBankingList, control::kProjectionList, control::kReportView })
        EXPECT_FALSE(built(id)) << id;

    // Showing Banking and History builds those pages whole, buttons included. Income is never
    // shown, so it stays unbuilt.
    window().showFinancePage(page::kBanking);
    window().showAccountPage(page::kHistory);
    EXPECT_TRUE(built(control::kBankingList));
    EXPECT_TRUE(built(control::kWithdraw));
    EXPECT_TRUE(built(control::kClearHistory));
    EXPECT_FALSE(built(control::kIncomeList));
}

// Controls made inside a widget already on screen do not show by themselves.
TEST_F(PageBuildingTest, APageBuiltWhileTheWindowIsOnScreenShowsEveryControl)
{
    // The window goes on screen first, so the pages are built inside a visible widget. isVisible
    // is true only when the widget and every ancestor are shown.
    window().show();
    window().showFinancePage(page::kBanking);
    window().showAccountPage(page::kHistory);
    for (int id : { control::kBankingList, control::kDeposit, control::kWithdraw,
             control::kAddAccount, control::kEditAccount, control::kRemoveAccount,
             control::kHistoryList, control::kClearHistory })
        EXPECT_TRUE(window().findChild<QWidget*>(controlName(id))->isVisible()) << id;
}

TEST_F(PageBuildingTest, APageShowsTheLatestFiguresWhenItIsNextShown)
{
    loadSample();
    window().showFinancePage(page::kIncome);
    // The count is read from the profile, so the test does not depend on how many incomes the
    // sample holds.
    const int incomes = program_->profile().incomeCount();
    ASSERT_EQ(rowsOf(control::kIncomeList), incomes);

    IncomeSource extra;
    extra.title = QStringLiteral("Dividends");
    reshapeProfile([&](Profile& profile) { profile.incomes.append(extra); });
    // The change returns the finance panel to At a Glance, so Income is off screen when the
    // figures change.
    EXPECT_EQ(window().financePage(), page::kAtAGlance);

    // Showing Income again must bring the appended source. With n sample incomes the list has n +
    // 1 rows, and the new one sits at row n with Dividends in its first cell.
    window().showFinancePage(page::kIncome);
    EXPECT_EQ(rowsOf(control::kIncomeList), incomes + 1);
    EXPECT_EQ(window().control<QTableWidget>(control::kIncomeList)->item(incomes, 0)->text(),
        "Dividends");
}

TEST_F(PageBuildingTest, TheReportIsThereForExportBeforeItsPageIsShown)
{
    loadSample();
    // The report is asked for while its page is still unbuilt. report() must still give a document
    // with the sample's profile name.
    ASSERT_FALSE(built(control::kReportView));
    EXPECT_TRUE(window().report().toPlainText().contains("Sam Reyes"));
}

// The Tab order over the controls on screen: each panel, its tab bar, then
// the controls of the page it shows.
struct TabOrderCase {
    const char* name;
    std::vector<std::pair<int, int>> shown; // (account 0 or finance 1, page), in turn
    std::vector<int> order; // control ids; -1 and -2 for the two tab bars
};

// The tab bars have no control name of their own; idOf maps each to one of these by the panel that
// holds it.
constexpr int kAccountTabs = -1;
constexpr int kFinanceTabs = -2;

// Each case lists the pages shown, in turn, and the focus order expected after them. The paired
// cases in opposite order check that the order of building does not move a page's controls. In
// Cashflow the account panel goes back to Overview, so History's controls are built but hidden,
// and they drop out of the order.
const TabOrderCase kTabOrderCases[] = {
    { "AtTheStart", {},
        { control::kAccountPanel, kAccountTabs, control::kSummaryTree, control::kFinancePanel,
            kFinanceTabs, control::kExpenseTotalsList, control::kOutlookList } },
    { "HistoryThenIncome", { { 0, page::kHistory }, { 1, page::kIncome } },
        { control::kAccountPanel, kAccountTabs, control::kHistoryList, control::kClearHistory,
            control::kFinancePanel, kFinanceTabs, control::kIncomeList, control::kAddIncome,
            control::kEditIncome, control::kRemoveIncome } },
    { "IncomeThenHistory", { { 1, page::kIncome }, { 0, page::kHistory } },
        { control::kAccountPanel, kAccountTabs, control::kHistoryList, control::kClearHistory,
            control::kFinancePanel, kFinanceTabs, control::kIncomeList, control::kAddIncome,
            control::kEditIncome, control::kRemoveIncome } },
    { "Expenses", { { 1, page::kExpenses } },
        { control::kAccountPanel, kAccountTabs, control::kSummaryTree, control::kFinancePanel,
            kFinanceTabs, control::kExpenseList, control::kAddExpense, control::kEditExpense,
            control::kRemoveExpense } },
    { "BankingAfterReport", { { 1, page::kQuickReport }, { 1, page::kBanking } },
        { control::kAccountPanel, kAccountTabs, control::kSummaryTree, control::kFinancePanel,
            kFinanceTabs, control::kBankingList, control::kDeposit, control::kWithdraw,
            control::kAddAccount, control::kEditAccount, control::kRemoveAccount } },
    { "ReportAfterBanking", { { 1, page::kBanking }, { 1, page::kQuickReport } },
        { control::kAccountPanel, kAccountTabs, control::kSummaryTree, control::kFinancePanel,
            kFinanceTabs, control::kReportView, control::kExportReport, control::kRefreshReport } },
    { "Cashflow", { { 0, page::kHistory }, { 1, page::kCashflow }, { 0, page::kOverview } },
        { control::kAccountPanel, kAccountTabs, control::kSummaryTree, control::kFinancePanel,
            kFinanceTabs, control::kProjectionList } },
};

class TabOrderTest : public PageBuildingTest, public testing::WithParamInterface<TabOrderCase> {
protected:
    // A tab bar's parent is its QTabWidget, so the parent's name tells which panel it belongs to.
    // Any other widget is read as control-<id>: the prefix is cut off and the rest parsed, so
    // control-29 gives 29. A name not of that form parses to 0.
    int idOf(const QWidget* widget)
    {
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            return tabs->parentWidget()->objectName() == controlName(control::kAccountPanel)
                ? kAccountTabs
                : kFinanceTabs;
        }
        return widget->objectName().mid(QStringLiteral("control-").size()).toInt();
    }

    std::vector<int> tabOrder()
    {
        std::vector<int> order;
        // The focus chain is circular and comes back to the window itself, which ends the walk. A
        // widget counts only if Tab can reach it: it is visible relative to the window, takes Tab
        // focus and is enabled. isVisibleTo judges against the window rather than the screen, so
        // the result holds whether or not the window is shown.
        for (QWidget* w = window().nextInFocusChain(); w != &window(); w = w->nextInFocusChain()) {
            if (w->isVisibleTo(&window()) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
                order.push_back(idOf(w));
        }
        return order;
    }
};

TEST_P(TabOrderTest, FollowsThePagesAsIfBuiltAtTheStart)
{
    loadSample();
    // Panel 0 is the account panel; any other value is the finance panel.
    for (const auto& [panel, page] : GetParam().shown) {
        if (panel == 0)
            window().showAccountPage(page);
        else
            window().showFinancePage(page);
    }
    EXPECT_EQ(tabOrder(), GetParam().order);
}

// Runs the test once for each entry of kTabOrderCases.
INSTANTIATE_TEST_SUITE_P(Pages, TabOrderTest, testing::ValuesIn(kTabOrderCases), CaseName());

} // namespace
} // namespace cashvane::test

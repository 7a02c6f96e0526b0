/*
 * Feeds a hand-made RecalculationResult to MainWindow::showFigures and checks what each control
 * then shows. That covers list rows in order, row colours, the summary tree's nesting and colours,
 * the chart picture, the report text and which tabs are current. smallResult builds the fixed
 * result most tests use. rowOf flattens a table row into strings so it compares directly with the
 * result's own rows. Two tests show figures twice to check that the second pass replaces the first
 * rather than adding to it.
 */
#include "tests/ui/ProgramFixture.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"

#include "engine/chart/PieChart.h"
#include "engine/report/QuickReport.h"

#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

namespace cashvane::test {
namespace {

// Colours the result hands to the tree and week lists, compared back exactly.
const QColor kGreen(0, 153, 0);
const QColor kPink(255, 188, 188);
const QColor kMint(204, 255, 204);

RecalculationResult smallResult()
{
    RecalculationResult result;
    result.profileNameLabel = "Sam Reyes";
    result.history
        = { { "05/03/2010", "Add Expense: Rent/Mortgage" }, { "04/03/2010", "Add Bank: Main" } };
    // The first number of each entry is its depth. 0 starts a top-level branch, 1 is a child of
    // the last depth-0 entry and 2 a child of the last depth-1 entry. So Balance: 10.00 hangs
    // under Current under Summary Estimates, and Expenses and Banking have no children.
    result.summaryTree = { { 0, "Summary Estimates", {} }, { 1, "Current", {} },
        { 2, "Balance: 10.00", kGreen }, { 0, "Income", {} }, { 1, "Wages / Salary", {} },
        { 0, "Expenses", {} }, { 0, "Banking", {} } };
    result.expenseTotals = { { "Current", "450.00" }, { "Daily", "14.79" } };
    // Each week row pairs its cells with one background colour for the whole row.
    result.outlook = { { { "14 / 08 / 10", "0.00", "450.00", "-450.00", "-450.00" }, kPink },
        { { "21 / 08 / 10", "0.00", "0.00", "0.00", "-450.00" }, kMint } };
    result.income = { { "Wages / Salary", "1500.00", "01 / 01 / 10", "--", "Monthly" } };
    result.expenses = { { "Rent/Mortgage", "450.00", "01 / 01 / 10", "--", "Monthly" } };
    result.banking = { { "Main", "1000.00", "450.00", "250.00", "800.00" } };
    result.projection = { { { "1", "21 / 08 / 10", "0.00", "0.00", "0.00", "-450.00" }, kMint } };
    // The first number of each field matches the report block the test later reads. The first
    // field is expected to end block 1 with 21 characters before it.
    result.reportFields = { { 1, 22, "Sam Reyes" }, { 5, 16, "1500.00" } };
    result.chartSlices = { { 450, "Rent/Mortgage (450.00)", QColor(207, 186, 119) } };
    return result;
}

QStringList rowOf(const QTableWidget* list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->columnCount(); ++column)
        cells << (list->item(row, column) ? list->item(row, column)->text() : QString("<none>"));
    return cells;
}

class WindowFiguresTest : public ProgramFixture {
protected:
    MainWindow& window() { return program_->window(); }
    QTableWidget* list(int id) { return window().control<QTableWidget>(id); }
    void show(const RecalculationResult& result) { window().showFigures(result); }
};

TEST_F(WindowFiguresTest, FillsEveryListWithItsRowsInOrder)
{
    show(smallResult());

    EXPECT_EQ(window().control<QLabel>(control::kProfileNameLabel)->text(), "Sam Reyes");
    ASSERT_EQ(list(control::kHistoryList)->rowCount(), 2);
    EXPECT_EQ(rowOf(list(control::kHistoryList), 0),
        QStringList({ "05/03/2010", "Add Expense: Rent/Mortgage" }));
    EXPECT_EQ(rowOf(list(control::kExpenseTotalsList), 1), QStringList({ "Daily", "14.79" }));
    // Plain rows compare directly with the result; the week lists compare only their cells member.
    EXPECT_EQ(rowOf(list(control::kIncomeList), 0), smallResult().income[0]);
    EXPECT_EQ(rowOf(list(control::kExpenseList), 0), smallResult().expenses[0]);
    EXPECT_EQ(rowOf(list(control::kBankingList), 0), smallResult().banking[0]);
    EXPECT_EQ(rowOf(list(control::kProjectionList), 0), smallResult().projection[0].cells);
    EXPECT_EQ(rowOf(list(control::kOutlookList), 1), smallResult().outlook[1].cells);
}

TEST_F(WindowFiguresTest, ColoursWholeRowsOfTheWeekLists)
{
    show(smallResult());
    // All five columns of each outlook row carry the row's colour. For the projection only the
    // last column, index 5, is checked.
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(list(control::kOutlookList)->item(0, column)->background().color(), kPink);
        EXPECT_EQ(list(control::kOutlookList)->item(1, column)->background().color(), kMint);
    }
    EXPECT_EQ(list(control::kProjectionList)->item(0, 5)->background().color(), kMint);
}

TEST_F(WindowFiguresTest, BuildsTheTreeByDepthWithItemColours)
{
    show(smallResult());
    QTreeWidget* tree = window().control<QTreeWidget>(control::kSummaryTree);
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    const QStringList branches = { "Summary Estimates", "Income", "Expenses", "Banking" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tree->topLevelItem(i)->text(0), branches[i]);
    // The first child of the first child of the first branch is the depth-2 entry.
    const QTreeWidgetItem* balance = tree->topLevelItem(0)->child(0)->child(0);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text(0), "Balance: 10.00");
    EXPECT_EQ(balance->foreground(0).color(), kGreen);
    // An entry given no colour leaves its foreground brush unset (NoBrush) rather than black.
    EXPECT_EQ(tree->topLevelItem(0)->foreground(0).style(), Qt::NoBrush);
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), "Wages / Salary");
    EXPECT_EQ(tree->topLevelItem(2)->childCount(), 0);
}

TEST_F(WindowFiguresTest, ASecondResultReplacesEverythingTheFirstShowed)
{
    show(smallResult());
    // A row is selected first so the test can check that the second result also clears the
    // selection.
    list(control::kIncomeList)->selectRow(0);
    // A default-constructed result has every list empty and an empty name.
    show(RecalculationResult {});

    EXPECT_EQ(window().control<QLabel>(control::kProfileNameLabel)->text(), "");
    EXPECT_EQ(window().control<QTreeWidget>(control::kSummaryTree)->topLevelItemCount(), 0);
    for (const QTableWidget* list :
        { list(control::kHistoryList), list(control::kExpenseTotalsList),
            list(control::kOutlookList), list(control::kIncomeList), list(control::kExpenseList),
            list(control::kBankingList), list(control::kProjectionList) })
        EXPECT_EQ(list->rowCount(), 0) << list->objectName().toStdString();
    EXPECT_EQ(window().selectedRecord(ListKind::Incomes), kNoRecord);
}

TEST_F(WindowFiguresTest, PaintsTheChartAsTheChartDrawingDoes)
{
    const RecalculationResult result = smallResult();
    show(result);
    const auto* view = window().control<QLabel>(control::kChartView);
    // The label's pixmap is converted to RGB32 before the comparison with what drawExpensesChart
    // gives for the same slices.
    EXPECT_EQ(view->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        drawExpensesChart(result.chartSlices));
}

TEST_F(WindowFiguresTest, ReloadsTheTemplateAndWritesEveryField)
{
    // Text typed into the view beforehand must be gone afterwards, because the template is read
    // afresh on each pass.
    window().control<QTextEdit>(control::kReportView)->setPlainText("edited by hand");
    show(smallResult());

    const QTextDocument* report = window().control<QTextEdit>(control::kReportView)->document();
    EXPECT_FALSE(report->toPlainText().contains("edited by hand"));
    EXPECT_TRUE(report->findBlockByNumber(1).text().endsWith("Sam Reyes"));
    // Block 1 must be exactly 21 characters plus the name, so nothing follows the name and the
    // text before it keeps its length.
    EXPECT_EQ(report->findBlockByNumber(1).text().size(), 21 + QString("Sam Reyes").size());
    EXPECT_TRUE(report->findBlockByNumber(5).text().endsWith("1500.00"));
}

TEST_F(WindowFiguresTest, EveryPassLeavesTheViewOneReportAndDropsTheOneBefore)
{
    QTextEdit* view = window().control<QTextEdit>(control::kReportView);
    // The font is set before any pass so the test can check that each new document takes the
    // view's font. buildEveryPage makes sure the report page exists after each pass.
    view->setFont(QFont("Liberation Mono", 15));
    show(smallResult());
    window().buildEveryPage();
    QPointer<QTextDocument> before = view->document();
    show(smallResult());
    window().buildEveryPage();

    // A QPointer turns null when its object is deleted. So the first document must be gone,
    // leaving exactly one document as a direct child of the view.
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(view->findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(view->document()->defaultFont(), view->font());
    EXPECT_TRUE(view->document()->findBlockByNumber(1).text().endsWith("Sam Reyes"));
}

TEST_F(WindowFiguresTest, MissingTemplateShowsANoticeWithoutFigures)
{
    NoWindowEvents events;
    // A separate window whose template path names a file that does not exist.
    MainWindow other(
        QImage(560, 50, QImage::Format_RGB32),
        [] { return QImage(300, 220, QImage::Format_RGB32); }, QString(),
        homePath("no-such-template.rtf"), events);
    other.showFigures(smallResult());
    const QString report = other.control<QTextEdit>(control::kReportView)->toPlainText();
    // The report then holds a notice naming the missing file and no figures, while the lists still
    // fill.
    EXPECT_TRUE(report.contains("no-such-template.rtf"));
    EXPECT_FALSE(report.contains("1500.00"));
    EXPECT_EQ(other.control<QTableWidget>(control::kIncomeList)->rowCount(), 1);
}

TEST_F(WindowFiguresTest, EndsOnTheFirstPageOfTheFinancePanel)
{
    // The finance panel is moved to index 4 and the account panel to index 1. After the pass only
    // the finance panel is expected back on its first page.
    window().control<QTabWidget>(control::kFinancePanel)->setCurrentIndex(4);
    window().control<QTabWidget>(control::kAccountPanel)->setCurrentIndex(1);
    show(smallResult());
    EXPECT_EQ(window().control<QTabWidget>(control::kFinancePanel)->currentIndex(), 0);
    EXPECT_EQ(window().control<QTabWidget>(control::kAccountPanel)->currentIndex(), 1);
}

} // namespace
} // namespace cashvane::test

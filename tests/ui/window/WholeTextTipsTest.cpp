/*
 * Checks that a text cut off by its control gets a tooltip holding the whole text, and that a text
 * that fits gets none. It covers the summary tree, a list cell, the profile name label and a line
 * edit in the expense entry window. The fixture loads the sample and shows the window, so the
 * views have real geometry. tipOver mimics the pointer resting on a cell: it sends a ToolTip help
 * event straight to the view's viewport and reads back what QToolTip shows.
 */
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/controls/ControlIds.h"

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

namespace cashvane::test {
namespace {

// A text its control cuts off shows whole when the pointer rests on it.
class WholeTextTips : public ProgramFixture {
protected:
    WholeTextTips()
    {
        loadSample();
        program_->window().show();
    }

    // The tooltip shown when the pointer rests on the middle of a cell.
    static QString tipOver(QAbstractItemView& view, const QModelIndex& index)
    {
        // A tooltip fades out; the next one is looked for once it is gone.
        QToolTip::hideText();
        // Waits up to 100 × 20 ms, two seconds in all, for the earlier tooltip to go, so isVisible
        // below cannot see the old one.
        for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait)
            QTest::qWait(20);
        const QPoint at = view.visualRect(index).center();
        // The event carries both the viewport position and the global position, as one from the
        // pointer would.
        QHelpEvent event(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &event);
        // An empty string stands for no tooltip at all.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(WholeTextTips, ACutOffTreeItemShowsWholeAndOneThatFitsShowsNothing)
{
    auto* tree = program_->window().control<QTreeWidget>(control::kSummaryTree);
    tree->expandAll();
    QTreeWidgetItem* longest = nullptr;
    QTreeWidgetItem* shortest = nullptr;
    // After expandAll the iterator reaches every item, children included. Each strict comparison
    // keeps the first item found among those of equal length.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (!longest || (*it)->text(0).size() > longest->text(0).size())
            longest = *it;
        if (!shortest || (*it)->text(0).size() < shortest->text(0).size())
            shortest = *it;
    }
    ASSERT_TRUE(longest && shortest);
    // Each item is scrolled into view so its visual rectangle is on screen before the pointer is
    // placed on it.
    tree->scrollToItem(longest);
    EXPECT_EQ(tipOver(*tree, tree->indexFromItem(longest)), longest->text(0));
    tree->scrollToItem(shortest);
    EXPECT_EQ(tipOver(*tree, tree->indexFromItem(shortest)), QString());
}

TEST_F(WholeTextTips, ACutOffListCellShowsWhole)
{
    const QString longName = "Weekend market stall with the long name of the whole stall";
    // Income record 1 takes a custom title. The ASSERT below confirms it shows in row 0 before any
    // tooltip is checked.
    reshapeProfile([&](Profile& profile) {
        profile.incomes.record(1).useCustom = 1;
        profile.incomes.record(1).customTitle = longName;
    });
    program_->window().showFinancePage(page::kIncome);
    auto* list = program_->window().control<QTableWidget>(control::kIncomeList);
    ASSERT_EQ(list->item(0, 0)->text(), longName);
    EXPECT_EQ(tipOver(*list, list->model()->index(0, 0)), longName);
    EXPECT_EQ(tipOver(*list, list->model()->index(0, 1)), QString()) << "the amount fits";
}

TEST_F(WholeTextTips, ALongProfileNameAndCustomNameShowWhole)
{
    const QString longName = "Sam Reyes and the Household of the Reyes Family";
    reshapeProfile([&](Profile& profile) { profile.profileName = longName; });
    const auto* label = program_->window().control<QLabel>(control::kProfileNameLabel);
    EXPECT_EQ(label->toolTip(), longName);
    // With the name short again, the tooltip must clear.
    changeFileState([](Profile& profile) { profile.profileName = "Sam"; });
    EXPECT_EQ(label->toolTip(), QString());

    // The Add Expense command opens the expense entry window. Its custom title field is found by
    // its control id.
    program_->menuCommand(menu::kAddExpense);
    QDialog* window = program_->commands().dialogs().window(EntryWindow::Expenses);
    ASSERT_NE(window, nullptr);
    auto* field
        = qobject_cast<QLineEdit*>(control(*window, expenseControl(control::entry::kCustomTitle)));
    // A short text comes first so the empty tip is checked, then a long one that the field cuts
    // off.
    field->setText("Short");
    EXPECT_EQ(field->toolTip(), QString());
    const QString longTitle = "Contribution to the allotment society's shared greenhouse repairs";
    field->setText(longTitle);
    EXPECT_EQ(field->toolTip(), longTitle);
}

} // namespace
} // namespace cashvane::test

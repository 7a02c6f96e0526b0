/*
 * Checks that a screen reader finds a name on every input control by walking Qt's accessibility
 * tree down from a window and gathering each visible control of an input role whose name is blank.
 * The main window is checked on each finance page, the import-statement window after a one-line
 * statement is imported, and each entry window after its menu command opens it. Each test expects
 * the gathered list to be empty, so a failure prints the offending object names and roles.
 */
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/window/EntryWindowCase.h"
#include "ui/controls/ControlIds.h"

#include "tests/support/CaseName.h"
#include "tests/support/OfxStatement.h"
#include "tests/support/TestFiles.h"

#include <QAccessible>
#include <QDialog>

#include <functional>

namespace cashvane::test {
namespace {

// What a screen reader finds: every control that takes input, in the main
// window and in each entry window, is named.
bool takesInput(QAccessible::Role role)
{
    // Any role not listed here, such as static text, is never reported even when it has no name.
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PushButton:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::PageTabList:
        return true;
    default:
        return false;
    }
}

// The input controls without a name, by their object names, under `node`.
void unnamedUnder(QAccessibleInterface* node, QStringList& unnamed)
{
    // An invisible node ends the walk for its whole subtree, so controls on hidden parts of the
    // window are not reported.
    if (!node || node->state().invisible)
        return;
    // The name is trimmed first, so a name made only of spaces counts as missing.
    if (takesInput(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* object = node->object();
        // A node without a backing QObject is reported as "?", and the role's enum value is
        // appended in either case.
        unnamed << (object ? object->objectName() : QStringLiteral("?"))
                + QStringLiteral(" (role %1)").arg(node->role());
    }
    // Rows and cells of a list are its content, not controls of their own.
    if (node->role() == QAccessible::Table || node->role() == QAccessible::Tree)
        return;
    // The walk is depth first, so entries appear in tree order.
    for (int k = 0; k < node->childCount(); ++k)
        unnamedUnder(node->child(k), unnamed);
}

QStringList unnamedIn(QWidget& window)
{
    QStringList unnamed;
    // If the window yields no interface, the null check in unnamedUnder leaves the list empty.
    unnamedUnder(QAccessible::queryAccessibleInterface(&window), unnamed);
    return unnamed;
}

using Accessibility = ProgramFixture;

TEST_F(Accessibility, EveryInputControlOfEveryPageIsNamed)
{
    loadSample();
    MainWindow& window = program_->window();
    window.show();
    for (int page = page::kAtAGlance; page <= page::kQuickReport; ++page) {
        window.showFinancePage(page);
        // Choosing the account page by the parity of the finance page shows both overview and
        // history across the loop while every finance page is visited.
        window.showAccountPage(page % 2 == 0 ? page::kOverview : page::kHistory);
        EXPECT_EQ(unnamedIn(window), QStringList()) << "finance page " << page;
    }
}

TEST_F(Accessibility, EveryInputControlOfTheImportStatementWindowIsNamed)
{
    loadSample();
    const QString path = homePath("/statement.ofx");
    writeBytes(path,
        ofxStatement(
            "", { { { 2010, 7, 5 }, "-25.00", "TELCO MOBILE" } }, { 2010, 7, 31 }, "10.00"));
    // ASSERT rather than EXPECT, so the window is only walked after the import succeeded.
    ASSERT_TRUE(program_->commands().importStatementFile(path));
    EXPECT_EQ(unnamedIn(*program_->commands().importWindow()), QStringList());
}

const EntryWindowCase kNamedWindows[] = {
    { "Income", menu::kAddIncome, EntryWindow::Incomes },
    { "Expense", menu::kAddExpense, EntryWindow::Expenses },
    { "Account", menu::kAddAccount, EntryWindow::Accounts },
    { "Withdrawal", menu::kWithdrawal, EntryWindow::Transactions },
};

class EntryWindowAccessibility : public ProgramFixture,
                                 public testing::WithParamInterface<EntryWindowCase> { };

TEST_P(EntryWindowAccessibility, EveryInputControlIsNamed)
{
    loadSample();
    program_->menuCommand(GetParam().menu);
    QDialog* window = program_->commands().dialogs().window(GetParam().window);
    // Stops the test before a null window would be dereferenced.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(unnamedIn(*window), QStringList());
}

// CaseName() is the name generator, giving each instance its own test name.
INSTANTIATE_TEST_SUITE_P(
    Windows, EntryWindowAccessibility, testing::ValuesIn(kNamedWindows), CaseName());

} // namespace
} // namespace cashvane::test

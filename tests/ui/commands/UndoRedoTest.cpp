/*
 * Tests undo and redo the way a person uses them, through the program's menus on the sample
 * profile. Person drives one Program: it selects rows, runs menu commands and submits entry
 * windows. The UndoRedo fixture reads each menu item's caption and enabled state from the QAction
 * named "menu-<id>", and reads the newest history line. A table of editing cases runs each
 * command, undoes it, then redoes it. Each time it checks the records, the history lines, the
 * saved flag and the Undo and Redo captions. Further tests cover the order of steps, Redo being
 * cleared, the page shown, the step limit and which commands clear both stacks.
 */
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/controls/ControlIds.h"

#include "tests/support/CaseName.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

namespace cashvane::test {
namespace {

// A person at the program's menus, lists and entry windows.
struct Person {
    // Held by reference, so the fixture's program must outlive every Person made from it.
    Program& program;

    void menu(int id) { program.menuCommand(id); }
    // The edit and remove commands act on the selected row, so this must run before them.
    void selectFirstRow(int list) { program.window().control<QTableWidget>(list)->selectRow(0); }

    // Types into the open window and presses its Submit button.
    void submit(EntryWindow which, int field, const QString& text)
    {
        // Null when that entry window is not open. The ASSERT_NE then returns from this void
        // function, so no text is typed.
        QDialog* dialog = program.commands().dialogs().window(which);
        ASSERT_NE(dialog, nullptr);
        setText(*dialog, field, text);
        // The button is found by its caption once the access-key marker is stripped, so a caption
        // such as "&Submit" still matches.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (withoutAccessKey(button->text()) == "Submit")
                button->click();
        }
    }
};

// Every editing command, run as a person runs it from the menus on the
// sample profile, then taken back and done again.
class UndoRedo : public ProgramFixture {
protected:
    // Every test starts from the same sample profile, so the record titles in the expected step
    // names are fixed.
    UndoRedo() { loadSample(); }

    const Profile& profile() { return program_->profile(); }
    // A fresh Person is made on each call; all of them refer to the same program.
    Person person() { return { *program_ }; }
    void selectFirstRow(int list) { person().selectFirstRow(list); }
    void submit(EntryWindow which, int field, const QString& text)
    {
        person().submit(which, field, text);
    }

    // The caption with its access key removed, so it compares against plain text such as "Undo
    // Remove Income: Wages / Salary".
    QString menuText(int id)
    {
        return withoutAccessKey(
            program_->window().findChild<QAction*>(QString("menu-%1").arg(id))->text());
    }
    bool menuEnabled(int id)
    {
        return program_->window().findChild<QAction*>(QString("menu-%1").arg(id))->isEnabled();
    }
    // History entry 1 is the newest line. After an Undo, the line it takes back moves to entry 2.
    QString newestLine() { return profile().history.entry(1).actionText; }
};

// One editing command: the case name, the steps that run it, and the text Undo and Redo append to
// their captions.
struct EditingCase {
    const char* name;
    void (*run)(Person&);
    const char* stepName; // the command's name in the Undo and Redo items
};

class EveryEditingCommand : public UndoRedo, public testing::WithParamInterface<EditingCase> { };

// Each step name is the command's name followed by the record it touched. Deposit and Withdrawal
// add the amount with two decimals and the account: "35.5" becomes "35.50->Everyday".
const EditingCase kEditingCases[] = {
    { "AddIncome",
        [](Person& p) {
            // Only the amount is typed, so the category stays at the window's first one, "Wages /
            // Salary".
            p.menu(menu::kAddIncome);
            p.submit(EntryWindow::Incomes, incomeControl(control::entry::kAmount), "12.50");
        },
        "Add Income: Wages / Salary" },
    { "EditIncome",
        [](Person& p) {
            p.selectFirstRow(control::kIncomeList);
            p.menu(menu::kEditIncome);
            p.submit(EntryWindow::Incomes, incomeControl(control::entry::kAmount), "1999.00");
        },
        "Edit Income: Wages / Salary" },
    { "RemoveIncome",
        [](Person& p) {
            p.selectFirstRow(control::kIncomeList);
            p.menu(menu::kRemoveIncome);
        },
        "Remove Income: Wages / Salary" },
    { "AddExpense",
        [](Person& p) {
            p.menu(menu::kAddExpense);
            p.submit(EntryWindow::Expenses, expenseControl(control::entry::kAmount), "7.25");
        },
        "Add Expense: Rent/Mortgage" },
    { "EditExpense",
        [](Person& p) {
            p.selectFirstRow(control::kExpenseList);
            p.menu(menu::kEditExpense);
            p.submit(EntryWindow::Expenses, expenseControl(control::entry::kAmount), "460.00");
        },
        "Edit Expense: Rent/Mortgage" },
    { "RemoveExpense",
        [](Person& p) {
            p.selectFirstRow(control::kExpenseList);
            p.menu(menu::kRemoveExpense);
        },
        "Remove Expense: Rent/Mortgage" },
    { "AddAccount",
        [](Person& p) {
            p.menu(menu::kAddAccount);
            p.submit(EntryWindow::Accounts, control::account::kName, "Holiday");
        },
        "Add Bank Account: Holiday" },
    { "EditAccount",
        [](Person& p) {
            p.selectFirstRow(control::kBankingList);
            p.menu(menu::kEditAccount);
            // The step name carries the new name "Current", not the name the account had before.
            p.submit(EntryWindow::Accounts, control::account::kName, "Current");
        },
        "Edit Bank Account: Current" },
    // Removing an account moves its entries to cash: Undo puts them back.
    { "RemoveAccount",
        [](Person& p) {
            p.selectFirstRow(control::kBankingList);
            p.menu(menu::kRemoveAccount);
        },
        "Remove Bank Account: Everyday" },
    { "Deposit",
        [](Person& p) {
            p.selectFirstRow(control::kBankingList);
            p.menu(menu::kDeposit);
            p.submit(EntryWindow::Transactions, control::transaction::kAmount, "20");
        },
        "Register Deposit: 20.00->Everyday" },
    { "Withdrawal",
        [](Person& p) {
            p.selectFirstRow(control::kBankingList);
            p.menu(menu::kWithdrawal);
            p.submit(EntryWindow::Transactions, control::transaction::kAmount, "35.5");
        },
        "Register Withdrawal: 35.50->Everyday" },
};

// Only incomes, expenses and accounts are compared. History lines and the saved flag, which Undo
// and Redo change themselves, are left out.
bool sameRecords(const Profile& a, const Profile& b)
{
    return a.incomes == b.incomes && a.expenses == b.expenses && a.accounts == b.accounts;
}

TEST_P(EveryEditingCommand, UndoPutsBackTheRecordsAndRedoDoesTheCommandAgain)
{
    // A copy is taken, so it keeps the records as they were before the command.
    const Profile before = profile();
    Person person { *program_ };
    GetParam().run(person);
    const Profile after = profile();
    // Without a change, the Undo check below would pass without undoing anything.
    ASSERT_FALSE(sameRecords(before, after)) << "the command changed nothing";
    const QString line = newestLine();
    const QString step = QString::fromUtf8(GetParam().stepName);
    EXPECT_EQ(menuText(menu::kUndo), "Undo " + step);
    EXPECT_TRUE(menuEnabled(menu::kUndo));
    EXPECT_FALSE(menuEnabled(menu::kRedo));

    // As if saved since: Undo is a change again.
    changeFileState([](Profile& profile) { profile.profileSaved = true; });
    // One step was recorded, so this Undo empties the undo stack and fills the redo stack.
    program_->menuCommand(menu::kUndo);
    EXPECT_TRUE(sameRecords(profile(), before));
    // Undo writes its own history line, "Undo: " plus the line it takes back, on top of that line.
    EXPECT_EQ(newestLine(), "Undo: " + line);
    EXPECT_EQ(profile().history.entry(2).actionText, line);
    EXPECT_FALSE(profile().profileSaved);
    // With nothing left to undo, the caption drops the step name and the item is disabled.
    EXPECT_EQ(menuText(menu::kUndo), "Undo");
    EXPECT_FALSE(menuEnabled(menu::kUndo));
    EXPECT_EQ(menuText(menu::kRedo), "Redo " + step);
    EXPECT_TRUE(menuEnabled(menu::kRedo));
    // The list on screen must match the restored records, not only the profile held in memory.
    EXPECT_EQ(program_->window().control<QTableWidget>(control::kIncomeList)->rowCount(),
        before.incomeCount())
        << "the figures are shown afresh";

    // Marked saved again, so Redo must also be seen to clear the flag.
    changeFileState([](Profile& profile) { profile.profileSaved = true; });
    program_->menuCommand(menu::kRedo);
    EXPECT_TRUE(sameRecords(profile(), after));
    EXPECT_EQ(newestLine(), "Redo: " + line);
    EXPECT_FALSE(profile().profileSaved);
    EXPECT_EQ(menuText(menu::kUndo), "Undo " + step);
    EXPECT_EQ(menuText(menu::kRedo), "Redo");
}

// One test runs for each row of kEditingCases.
INSTANTIATE_TEST_SUITE_P(
    Commands, EveryEditingCommand, testing::ValuesIn(kEditingCases), CaseName());

// Two removals are undone newest first. A third Undo with nothing left changes nothing. One Redo
// then leaves a redo step that the next new command must discard.
TEST_F(UndoRedo, StepsGoBackInTurnAndANewCommandClearsRedo)
{
    const Profile start = profile();
    selectFirstRow(control::kExpenseList);
    program_->menuCommand(menu::kRemoveExpense);
    const Profile one = profile();
    selectFirstRow(control::kExpenseList);
    program_->menuCommand(menu::kRemoveExpense);

    program_->menuCommand(menu::kUndo);
    EXPECT_TRUE(sameRecords(profile(), one));
    program_->menuCommand(menu::kUndo);
    EXPECT_TRUE(sameRecords(profile(), start));
    program_->menuCommand(menu::kUndo); // nothing left: nothing happens
    EXPECT_TRUE(sameRecords(profile(), start));

    // This reapplies the first removal only; the second stays on the redo stack until the removal
    // below.
    program_->menuCommand(menu::kRedo);
    selectFirstRow(control::kIncomeList);
    program_->menuCommand(menu::kRemoveIncome);
    EXPECT_FALSE(menuEnabled(menu::kRedo));
    EXPECT_EQ(menuText(menu::kUndo), "Undo Remove Income: Wages / Salary");
}

// A removal shows At A Glance, as any change does; Undo and Redo are not
// the page's own commands and leave the page that is shown.
TEST_F(UndoRedo, UndoAndRedoKeepThePageShown)
{
    selectFirstRow(control::kExpenseList);
    program_->menuCommand(menu::kRemoveExpense);
    // The removal must have switched to At A Glance. Otherwise the loop below would not prove that
    // Undo and Redo leave the page alone.
    ASSERT_EQ(program_->window().financePage(), page::kAtAGlance);
    // Two other pages are tried, so staying put is not a coincidence of one page.
    for (const int shown : { page::kExpenses, page::kForecast }) {
        program_->window().showFinancePage(shown);
        program_->menuCommand(menu::kUndo);
        EXPECT_EQ(program_->window().financePage(), shown);
        program_->menuCommand(menu::kRedo);
        EXPECT_EQ(program_->window().financePage(), shown);
    }
}

// Each pass records at least one step, and a removal whenever the income count reaches 100 adds
// another. So more than 100 steps are made, and only 100 may be kept.
TEST_F(UndoRedo, KeepsAHundredSteps)
{
    for (int k = 0; k < 105; ++k) {
        program_->menuCommand(menu::kAddIncome);
        submit(EntryWindow::Incomes, incomeControl(control::entry::kAmount), QString::number(k));
        if (profile().incomeCount() == 100) {
            selectFirstRow(control::kIncomeList);
            program_->menuCommand(menu::kRemoveIncome);
        }
    }
    int undone = 0;
    // The loop counts Undo commands until the item is disabled, which gives the number of steps
    // kept.
    while (menuEnabled(menu::kUndo)) {
        program_->menuCommand(menu::kUndo);
        ++undone;
    }
    EXPECT_EQ(undone, 100);
}

// One command, with the prompts it needs, and whether it should empty both the undo and the redo
// stack.
struct ClearingCase {
    const char* name;
    void (*run)(Program&, ScriptedPrompts&);
    bool clears;
};

class WhatClearsTheSteps : public UndoRedo, public testing::WithParamInterface<ClearingCase> { };

const ClearingCase kClearingCases[] = {
    { "NewProfile",
        [](Program& p, ScriptedPrompts& prompts) {
            // A Yes and then a typed name are queued, in the order the prompts of New Profile ask
            // for them.
            prompts.answer(Answer::Yes).type("Someone Else");
            p.menuCommand(menu::kNewProfile);
        },
        true },
    { "ClearHistory", [](Program& p, ScriptedPrompts&) { p.controlEvent(control::kClearHistory); },
        true },
    { "SaveSession",
        [](Program& p, ScriptedPrompts& prompts) {
            // Saving the session shows a prompt that needs an Ok. Saving must keep both stacks.
            prompts.answer(Answer::Ok);
            p.menuCommand(menu::kSaveSession);
        },
        false },
};

TEST_P(WhatClearsTheSteps, BothStacks)
{
    // Two removals and one Undo leave one step on each stack, so clearing shows on both items.
    selectFirstRow(control::kExpenseList);
    program_->menuCommand(menu::kRemoveExpense);
    selectFirstRow(control::kExpenseList);
    program_->menuCommand(menu::kRemoveExpense);
    program_->menuCommand(menu::kUndo);
    ASSERT_TRUE(menuEnabled(menu::kUndo) && menuEnabled(menu::kRedo));

    GetParam().run(*program_, prompts_);

    EXPECT_EQ(menuEnabled(menu::kUndo), !GetParam().clears);
    EXPECT_EQ(menuEnabled(menu::kRedo), !GetParam().clears);
    // Every queued answer must have been taken, so the command really showed its prompts.
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WhatClearsTheSteps, testing::ValuesIn(kClearingCases), CaseName());

} // namespace
} // namespace cashvane::test

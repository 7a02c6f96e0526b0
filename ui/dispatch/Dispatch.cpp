#include "Dispatch.h"

#include "ui/commands/Commands.h"
#include "ui/controls/ControlIds.h"

#include <span>

namespace cashvane {

namespace {

struct CommandRow {
    int id;
    void (*run)(Commands&);
};

// The Income, Expenses and Banking menus show the page their command acts
// on; the buttons are on that page already.
const CommandRow kMenuTable[] = {
    { menu::kNewProfile, [](Commands& c) { c.newProfile(); } },
    { menu::kOpenSession, [](Commands& c) { c.openSession(); } },
    { menu::kSaveSession, [](Commands& c) { c.saveSession(); } },
    { menu::kSaveSessionAs, [](Commands& c) { c.saveSessionAs(); } },
    { menu::kExit, [](Commands& c) { c.exit(); } },
    { menu::kProfileSummary, [](Commands& c) { c.showAccountPage(page::kOverview); } },
    { menu::kShowHistory, [](Commands& c) { c.showAccountPage(page::kHistory); } },
    { menu::kRecalculate, [](Commands& c) { c.recalculate(); } },
    { menu::kExportReport, [](Commands& c) { c.exportReport(); } },
    { menu::kAddIncome,
        [](Commands& c) {
            c.showPageOf(ListKind::Incomes);
            c.add(ListKind::Incomes);
        } },
    { menu::kEditIncome,
        [](Commands& c) {
            c.showPageOf(ListKind::Incomes);
            c.edit(ListKind::Incomes);
        } },
    { menu::kRemoveIncome,
        [](Commands& c) {
            c.showPageOf(ListKind::Incomes);
            c.remove(ListKind::Incomes);
        } },
    { menu::kAddExpense,
        [](Commands& c) {
            c.showPageOf(ListKind::Expenses);
            c.add(ListKind::Expenses);
        } },
    { menu::kEditExpense,
        [](Commands& c) {
            c.showPageOf(ListKind::Expenses);
            c.edit(ListKind::Expenses);
        } },
    { menu::kRemoveExpense,
        [](Commands& c) {
            c.showPageOf(ListKind::Expenses);
            c.remove(ListKind::Expenses);
        } },
    { menu::kAddAccount,
        [](Commands& c) {
            c.showPageOf(ListKind::Accounts);
            c.add(ListKind::Accounts);
        } },
    { menu::kEditAccount,
        [](Commands& c) {
            c.showPageOf(ListKind::Accounts);
            c.edit(ListKind::Accounts);
        } },
    { menu::kRemoveAccount,
        [](Commands& c) {
            c.showPageOf(ListKind::Accounts);
            c.remove(ListKind::Accounts);
        } },
    { menu::kDeposit,
        [](Commands& c) {
            c.showPageOf(ListKind::Accounts);
            c.registerTransaction(TransactionKind::Deposit);
        } },
    { menu::kWithdrawal,
        [](Commands& c) {
            c.showPageOf(ListKind::Accounts);
            c.registerTransaction(TransactionKind::Withdrawal);
        } },
    { menu::kAtAGlance, [](Commands& c) { c.showPage(page::kAtAGlance); } },
    { menu::kIncomePage, [](Commands& c) { c.showPage(page::kIncome); } },
    { menu::kExpensesPage, [](Commands& c) { c.showPage(page::kExpenses); } },
    { menu::kBankingPage, [](Commands& c) { c.showPage(page::kBanking); } },
    { menu::kCashflowPage, [](Commands& c) { c.showPage(page::kCashflow); } },
    { menu::kGettingStarted, [](Commands& c) { c.openGuide(); } },
    { menu::kUserManual, [](Commands& c) { c.openManual(); } },
    { menu::kAbout, [](Commands& c) { c.showAbout(); } },
    { menu::kWebsite, [](Commands& c) { c.openWebsite(); } },
};

const CommandRow kControlTable[] = {
    { control::kAddIncome, [](Commands& c) { c.add(ListKind::Incomes); } },
    { control::kEditIncome, [](Commands& c) { c.edit(ListKind::Incomes); } },
    { control::kRemoveIncome, [](Commands& c) { c.remove(ListKind::Incomes); } },
    { control::kAddExpense, [](Commands& c) { c.add(ListKind::Expenses); } },
    { control::kEditExpense, [](Commands& c) { c.edit(ListKind::Expenses); } },
    { control::kRemoveExpense, [](Commands& c) { c.remove(ListKind::Expenses); } },
    { control::kAddAccount, [](Commands& c) { c.add(ListKind::Accounts); } },
    { control::kEditAccount, [](Commands& c) { c.edit(ListKind::Accounts); } },
    { control::kRemoveAccount, [](Commands& c) { c.remove(ListKind::Accounts); } },
    { control::kDeposit, [](Commands& c) { c.registerTransaction(TransactionKind::Deposit); } },
    { control::kWithdraw, [](Commands& c) { c.registerTransaction(TransactionKind::Withdrawal); } },
    { control::kRefreshReport, [](Commands& c) { c.refreshReport(); } },
    { control::kExportReport, [](Commands& c) { c.exportReport(); } },
    { control::kClearHistory, [](Commands& c) { c.clearHistory(); } },
};

void runRow(std::span<const CommandRow> table, int id, Commands& commands)
{
    for (const CommandRow& row : table) {
        if (row.id == id) {
            row.run(commands);
            return;
        }
    }
}

} // namespace

void runMenuCommand(Commands& commands, int id)
{
    runRow(kMenuTable, id, commands);
}

void runControlEvent(Commands& commands, int id)
{
    runRow(kControlTable, id, commands);
}

} // namespace cashvane

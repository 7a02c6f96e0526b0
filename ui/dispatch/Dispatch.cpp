/*
 * Maps menu ids and page control ids to WindowCommands calls through two constant lookup tables.
 * runMenuCommand and runControlEvent each scan their table in order and run the first row whose id
 * matches. An id missing from the table does nothing. Menu rows for list commands show that list's
 * page before running the command. Control rows run the command directly, and some actions, such
 * as exporting the report, appear in both tables.
 */
#include "Dispatch.h"

#include "ui/commands/WindowCommands.h"
#include "ui/controls/ControlIds.h"

#include <span>

namespace cashvane {

namespace {

// One id and the command it runs.
struct CommandRow {
    int id;
    // Captureless lambdas convert to plain function pointers, which lets each table be a constant
    // array.
    void (*run)(WindowCommands&);
};

// The Income, Expenses and Banking menus show the page their command acts
// on; the buttons are on that page already.
const CommandRow kMenuTable[] = {
    { menu::kNewProfile, [](WindowCommands& c) { c.newProfile(); } },
    { menu::kOpenSession, [](WindowCommands& c) { c.openSession(); } },
    { menu::kSaveSession, [](WindowCommands& c) { c.saveSession(); } },
    { menu::kSaveSessionAs, [](WindowCommands& c) { c.saveSessionAs(); } },
    { menu::kExit, [](WindowCommands& c) { c.exit(); } },
    { menu::kProfileSummary, [](WindowCommands& c) { c.showAccountPage(page::kOverview); } },
    { menu::kShowHistory, [](WindowCommands& c) { c.showAccountPage(page::kHistory); } },
    { menu::kRecalculate, [](WindowCommands& c) { c.recalculate(); } },
    { menu::kExportReport, [](WindowCommands& c) { c.exportReport(); } },
    { menu::kUndo, [](WindowCommands& c) { c.undo(); } },
    { menu::kRedo, [](WindowCommands& c) { c.redo(); } },
    { menu::kWhatIf, [](WindowCommands& c) { c.openWhatIf(); } },
    { menu::kReminders, [](WindowCommands& c) { c.openReminders(); } },
    { menu::kImportStatement, [](WindowCommands& c) { c.importStatement(); } },
    { menu::kAddIncome,
        [](WindowCommands& c) {
            // The page is shown first, then the command runs; every add, edit and remove menu row
            // keeps this order.
            c.showPageOf(ListKind::Incomes);
            c.add(ListKind::Incomes);
        } },
    { menu::kEditIncome,
        [](WindowCommands& c) {
            c.showPageOf(ListKind::Incomes);
            c.edit(ListKind::Incomes);
        } },
    { menu::kRemoveIncome,
        [](WindowCommands& c) {
            c.showPageOf(ListKind::Incomes);
            c.remove(ListKind::Incomes);
        } },
    { menu::kAddExpense,
        [](WindowCommands& c) {
            c.showPageOf(ListKind::Expenses);
            c.add(ListKind::Expenses);
        } },
    { menu::kEditExpense,
        [](WindowCommands& c) {
            c.showPageOf(ListKind::Expenses);
            c.edit(ListKind::Expenses);
        } },
    { menu::kRemoveExpense,
        [](WindowCommands& c) {
            c.showPageOf(ListKind::Expenses);
            c.remove(ListKind::Expenses);
        } },
    { menu::kAddAccount,
        [](WindowCommands& c) {
            // Account rows use ListKind::Accounts both for the page and for the command.
            c.showPageOf(ListKind::Accounts);
            c.add(ListKind::Accounts);
        } },
    { menu::kEditAccount,
        [](WindowCommands& c) {
            c.showPageOf(ListKind::Accounts);
            c.edit(ListKind::Accounts);
        } },
    { menu::kRemoveAccount,
        [](WindowCommands& c) {
            c.showPageOf(ListKind::Accounts);
            c.remove(ListKind::Accounts);
        } },
    { menu::kDeposit,
        [](WindowCommands& c) {
            // Deposits and withdrawals show the Accounts list's page before registerTransaction
            // runs.
            c.showPageOf(ListKind::Accounts);
            c.registerTransaction(TransactionKind::Deposit);
        } },
    { menu::kWithdrawal,
        [](WindowCommands& c) {
            c.showPageOf(ListKind::Accounts);
            c.registerTransaction(TransactionKind::Withdrawal);
        } },
    { menu::kAtAGlance, [](WindowCommands& c) { c.showPage(page::kAtAGlance); } },
    { menu::kIncomePage, [](WindowCommands& c) { c.showPage(page::kIncome); } },
    { menu::kExpensesPage, [](WindowCommands& c) { c.showPage(page::kExpenses); } },
    { menu::kBankingPage, [](WindowCommands& c) { c.showPage(page::kBanking); } },
    { menu::kCashflowPage, [](WindowCommands& c) { c.showPage(page::kCashflow); } },
    { menu::kForecastPage, [](WindowCommands& c) { c.showPage(page::kForecast); } },
    { menu::kExportCalendar, [](WindowCommands& c) { c.exportCalendar(); } },
    { menu::kGettingStarted, [](WindowCommands& c) { c.openGuide(); } },
    { menu::kUserManual, [](WindowCommands& c) { c.openManual(); } },
    { menu::kAbout, [](WindowCommands& c) { c.showAbout(); } },
    { menu::kWebsite, [](WindowCommands& c) { c.openWebsite(); } },
};

// These rows repeat the list and transaction commands of the menu table without changing the page.
const CommandRow kControlTable[] = {
    { control::kAddIncome, [](WindowCommands& c) { c.add(ListKind::Incomes); } },
    { control::kEditIncome, [](WindowCommands& c) { c.edit(ListKind::Incomes); } },
    { control::kRemoveIncome, [](WindowCommands& c) { c.remove(ListKind::Incomes); } },
    { control::kAddExpense, [](WindowCommands& c) { c.add(ListKind::Expenses); } },
    { control::kEditExpense, [](WindowCommands& c) { c.edit(ListKind::Expenses); } },
    { control::kRemoveExpense, [](WindowCommands& c) { c.remove(ListKind::Expenses); } },
    { control::kAddAccount, [](WindowCommands& c) { c.add(ListKind::Accounts); } },
    { control::kEditAccount, [](WindowCommands& c) { c.edit(ListKind::Accounts); } },
    { control::kRemoveAccount, [](WindowCommands& c) { c.remove(ListKind::Accounts); } },
    { control::kDeposit,
        [](WindowCommands& c) { c.registerTransaction(TransactionKind::Deposit); } },
    { control::kWithdraw,
        [](WindowCommands& c) { c.registerTransaction(TransactionKind::Withdrawal); } },
    { control::kRefreshReport, [](WindowCommands& c) { c.refreshReport(); } },
    { control::kExportReport, [](WindowCommands& c) { c.exportReport(); } },
    { control::kClearHistory, [](WindowCommands& c) { c.clearHistory(); } },
};

// This is a linear search: a duplicated id runs only its first row, and an unknown id runs
// nothing.
void runRow(std::span<const CommandRow> table, int id, WindowCommands& commands)
{
    for (const CommandRow& row : table) {
        if (row.id == id) {
            // Returning here ensures at most one command runs for each id.
            row.run(commands);
            return;
        }
    }
}

} // namespace

void runMenuCommand(WindowCommands& commands, int id)
{
    // The array converts to a span, so both tables share runRow.
    runRow(kMenuTable, id, commands);
}

void runControlEvent(WindowCommands& commands, int id)
{
    runRow(kControlTable, id, commands);
}

} // namespace cashvane

/*
 * Implements the editing commands on a Profile. Three templates do the shared work: add and edit,
 * plus removeEntry for the entry lists, each checking bounds, changing the record and logging.
 * Each public command supplies the list and the history text. Every change that succeeds goes
 * through logChange, which clears profileSaved and appends one history line stamped with the
 * caller's time. Record numbers start at 1. The ListKind functions at the end choose between the
 * three lists for their callers.
 */
#include "EditingCommands.h"

#include "Money.h"

#include <cassert>

namespace cashvane {

namespace {

// Every path that changes records calls this once, so the unsaved mark and the history line always
// go together.
void logChange(Profile& profile, const QString& actionText, CalendarTime now)
{
    profile.profileSaved = false;
    profile.history.logAction(actionText, now);
}

// Valid record numbers run from 1 to count; 0 and negatives are refused.
template <typename Record> bool holds(const RecordList<Record>& list, int k)
{
    return k >= 1 && k <= list.count();
}

template <typename Record>
EditResult add(Profile& profile, RecordList<Record>& list, const Record& record,
    const QString& actionText, CalendarTime now)
{
    // A full list makes append fail, and then nothing is logged.
    if (!list.append(record))
        return EditResult::ListFull;
    logChange(profile, actionText, now);
    return EditResult::Done;
}

template <typename Record>
EditResult edit(Profile& profile, RecordList<Record>& list, int k, const Record& record,
    const QString& actionText, CalendarTime now)
{
    if (!holds(list, k))
        return EditResult::NoSuchRecord;
    // The line text is built by the caller from the new record, so the history shows the name
    // after the edit.
    list.overwrite(k, record);
    logChange(profile, actionText, now);
    return EditResult::Done;
}

// The line is logged before the records move, so it names the record removed.
EditResult removeEntry(Profile& profile, RecordList<RecurringEntry>& list, int k,
    const QString& verb, CalendarTime now)
{
    if (!holds(list, k))
        return EditResult::NoSuchRecord;
    logChange(profile, verb + list.record(k).title, now);
    list.remove(k);
    return EditResult::Done;
}

// Both amounts are single precision and so is the sum: a deposit of 2.675 is
// held as 2.67499995..., is logged as 2.67 and adds exactly that.
void changeBalance(
    Profile& profile, int k, float change, const QString& verb, float amount, CalendarTime now)
{
    QString accountName;
    if (holds(profile.accounts, k)) {
        BankAccount& account = profile.accounts.record(k);
        account.balance = addAmounts(account.balance, change);
        accountName = account.accountName;
    }
    // The line names the account by accountName alone, not by the label from accountLabel, so an
    // account with no name logs an empty name.
    logChange(profile, verb + moneyText(amount) + QStringLiteral("->") + accountName, now);
}

} // namespace

EditResult addIncome(Profile& profile, const IncomeSource& entry, CalendarTime now)
{
    // The history uses title even when the entry is listed under its customTitle.
    return add(profile, profile.incomes, entry, QStringLiteral("Add Income: ") + entry.title, now);
}

EditResult editIncome(Profile& profile, int k, const IncomeSource& entry, CalendarTime now)
{
    return edit(
        profile, profile.incomes, k, entry, QStringLiteral("Edit Income: ") + entry.title, now);
}

EditResult removeIncome(Profile& profile, int k, CalendarTime now)
{
    return removeEntry(profile, profile.incomes, k, QStringLiteral("Delete Income: "), now);
}

EditResult addExpense(Profile& profile, const Expense& entry, CalendarTime now)
{
    return add(
        profile, profile.expenses, entry, QStringLiteral("Add Expense: ") + entry.title, now);
}

EditResult editExpense(Profile& profile, int k, const Expense& entry, CalendarTime now)
{
    return edit(
        profile, profile.expenses, k, entry, QStringLiteral("Edit Expense: ") + entry.title, now);
}

EditResult removeExpense(Profile& profile, int k, CalendarTime now)
{
    return removeEntry(profile, profile.expenses, k, QStringLiteral("Delete Expense: "), now);
}

EditResult addBankAccount(Profile& profile, const BankAccount& account, CalendarTime now)
{
    return add(profile, profile.accounts, account,
        QStringLiteral("Add Bank: ") + account.accountName, now);
}

EditResult editBankAccount(Profile& profile, int k, const BankAccount& account, CalendarTime now)
{
    return edit(profile, profile.accounts, k, account,
        QStringLiteral("Edit Bank: ") + account.accountName, now);
}

EditResult removeBankAccount(Profile& profile, int k, CalendarTime now)
{
    if (!holds(profile.accounts, k))
        return EditResult::NoSuchRecord;
    // Logged before removal so the name is read while the record still exists. Removal goes
    // through Profile rather than the list alone because entries refer to accounts by number.
    logChange(
        profile, QStringLiteral("Delete Bank: ") + profile.accounts.record(k).accountName, now);
    profile.removeAccount(k);
    return EditResult::Done;
}

void registerDeposit(Profile& profile, int k, float amount, CalendarTime now)
{
    changeBalance(profile, k, amount, QStringLiteral("Deposit: "), amount, now);
}

void registerWithdrawal(Profile& profile, int k, float amount, CalendarTime now)
{
    // The balance change is negated, but the logged amount is not: withdrawing 20 subtracts 20 and
    // logs the amount 20.
    changeBalance(profile, k, -amount, QStringLiteral("Withdraw: "), amount, now);
}

// Accounts breaks out to the shared return, so any value other than Incomes or Expenses gets the
// bank count.
int recordCount(const Profile& profile, ListKind list)
{
    switch (list) {
    case ListKind::Incomes:
        return profile.incomeCount();
    case ListKind::Expenses:
        return profile.expenseCount();
    case ListKind::Accounts:
        break;
    }
    return profile.bankCount();
}

EditResult addEntry(Profile& profile, ListKind list, const RecurringEntry& entry, CalendarTime now)
{
    // With assertions off, any list other than Incomes goes to the expense command.
    assert(list != ListKind::Accounts);
    return list == ListKind::Incomes ? addIncome(profile, entry, now)
                                     : addExpense(profile, entry, now);
}

EditResult editEntry(
    Profile& profile, ListKind list, int k, const RecurringEntry& entry, CalendarTime now)
{
    assert(list != ListKind::Accounts);
    return list == ListKind::Incomes ? editIncome(profile, k, entry, now)
                                     : editExpense(profile, k, entry, now);
}

EditResult removeRecord(Profile& profile, ListKind list, int k, CalendarTime now)
{
    switch (list) {
    case ListKind::Incomes:
        return removeIncome(profile, k, now);
    case ListKind::Expenses:
        return removeExpense(profile, k, now);
    case ListKind::Accounts:
        break;
    }
    return removeBankAccount(profile, k, now);
}

void registerTransaction(
    Profile& profile, TransactionKind kind, int k, float amount, CalendarTime now)
{
    // Any kind other than Deposit is taken as a withdrawal.
    if (kind == TransactionKind::Deposit)
        registerDeposit(profile, k, amount, now);
    else
        registerWithdrawal(profile, k, amount, now);
}

} // namespace cashvane

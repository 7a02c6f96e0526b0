#include "ui/commands/RecordEditing.h"

#include "model/EditingCommands.h"

namespace cashvane {

namespace {

QString recordsOf(ListKind list)
{
    switch (list) {
    case ListKind::Incomes:
        return QStringLiteral("income sources");
    case ListKind::Expenses:
        return QStringLiteral("expenses");
    case ListKind::Accounts:
        break;
    }
    return QStringLiteral("bank accounts");
}

} // namespace

RecordEditing::RecordEditing(Prompts& prompts, Profile& profile, WindowView& view)
    : prompts_(prompts)
    , profile_(profile)
    , view_(view)
    , dialogs_(*this)
{
}

void RecordEditing::add(ListKind list)
{
    if (recordCount(profile_, list) >= RecordList<RecurringEntry>::kCapacity) {
        refuseFullList(list);
        return;
    }
    if (list == ListKind::Accounts)
        dialogs_.openBankAccount(DialogMode::Add, kNoRecord, profile_);
    else
        dialogs_.openEntry(list, DialogMode::Add, kNoRecord, profile_, dateOf(view_.now()));
}

void RecordEditing::edit(ListKind list, int k)
{
    if (k < 1 || k > recordCount(profile_, list))
        return;
    if (list == ListKind::Accounts)
        dialogs_.openBankAccount(DialogMode::Edit, k, profile_);
    else
        dialogs_.openEntry(list, DialogMode::Edit, k, profile_, dateOf(view_.now()));
}

void RecordEditing::remove(ListKind list, int k)
{
    if (removeRecord(profile_, list, k, view_.now()) != EditResult::Done)
        return;
    dialogs_.recordRemoved(list, k);
    if (list == ListKind::Accounts)
        dialogs_.accountsChanged(profile_, k);
    view_.refresh();
}

void RecordEditing::registerTransaction(TransactionKind kind, int k)
{
    dialogs_.openTransaction(kind, k, profile_);
}

void RecordEditing::profileReplaced()
{
    dialogs_.closeAll();
}

bool RecordEditing::submitEntry(const EntrySubmission& submission)
{
    const EditResult result = submission.mode == DialogMode::Add
        ? addEntry(profile_, submission.kind, submission.entry, view_.now())
        : editEntry(profile_, submission.kind, submission.record, submission.entry, view_.now());
    if (result == EditResult::ListFull) {
        refuseFullList(submission.kind);
        return false;
    }
    if (result == EditResult::Done)
        view_.refresh();
    return true;
}

bool RecordEditing::submitAccount(const AccountSubmission& submission)
{
    const EditResult result = submission.mode == DialogMode::Add
        ? addBankAccount(profile_, submission.account, view_.now())
        : editBankAccount(profile_, submission.record, submission.account, view_.now());
    if (result == EditResult::ListFull) {
        refuseFullList(ListKind::Accounts);
        return false;
    }
    if (result == EditResult::Done) {
        dialogs_.accountsChanged(profile_, kNoRecord);
        view_.refresh();
    }
    return true;
}

bool RecordEditing::submitTransaction(const TransactionSubmission& submission)
{
    cashvane::registerTransaction(
        profile_, submission.kind, submission.account, submission.amount, view_.now());
    view_.refresh();
    return true;
}

void RecordEditing::refuseFullList(ListKind list)
{
    prompts_.message(Tone::Error, QStringLiteral("List Full"),
        QStringLiteral("This profile already holds %1 %2.\nRemove one before adding another.")
            .arg(RecordList<RecurringEntry>::kCapacity)
            .arg(recordsOf(list)),
        Buttons::Ok);
}

} // namespace cashvane

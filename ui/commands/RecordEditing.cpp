/*
 * Turns the window's record commands into edits of the ProfileDocument. add, edit and
 * registerTransaction only open entry windows through OpenDialogs; the windows' submissions come
 * back to submit(), which runs the editing command inside document_.edit under a name that becomes
 * the Undo step. remove edits at once. After every successful change the open dialogs are told
 * about removed or replaced records, so that none of them keeps pointing at a stale record number.
 */
#include "ui/commands/RecordEditing.h"

#include "model/ListKindNames.h"

namespace cashvane {

namespace {

QString commandName(const QString& verb, ListKind list)
{
    // For example "Remove" with the expense list gives "Remove Expense". This string names the
    // Undo step.
    return verb + u' ' + namesOf(list).item;
}

QString transactionName(TransactionKind kind)
{
    return kind == TransactionKind::Deposit ? QStringLiteral("Register Deposit")
                                            : QStringLiteral("Register Withdrawal");
}

// A record's name may hold an '&', which a menu would take for an access key.
QString asMenuText(QString name)
{
    // Doubling each ampersand makes it show as itself; for example "R&D" becomes "R&&D".
    return name.replace(u'&', QStringLiteral("&&"));
}

} // namespace

RecordEditing::RecordEditing(
    Prompts& prompts, ProfileDocument& document, WindowView& view, SubmissionHandler& handler)
    : prompts_(prompts)
    , document_(document)
    , view_(view)
    , dialogs_(handler, prompts)
{
}

void RecordEditing::add(ListKind list)
{
    // One capacity, that of RecordList<RecurringEntry>, is checked here for every list, accounts
    // included, before any window opens.
    if (recordCount(profile(), list) >= RecordList<RecurringEntry>::kCapacity) {
        refuseFullList(list);
        return;
    }
    if (list == ListKind::Accounts)
        dialogs_.openBankAccount(DialogMode::Add, kNoRecord, profile());
    else
        dialogs_.openEntry(list, DialogMode::Add, kNoRecord, profile(), dateOf(view_.now()));
}

void RecordEditing::edit(ListKind list, int k)
{
    // Records are numbered from 1, so kNoRecord and any out-of-range number return without doing
    // anything.
    if (k < 1 || k > recordCount(profile(), list))
        return;
    if (list == ListKind::Accounts)
        dialogs_.openBankAccount(DialogMode::Edit, k, profile());
    else
        dialogs_.openEntry(list, DialogMode::Edit, k, profile(), dateOf(view_.now()));
}

void RecordEditing::remove(ListKind list, int k)
{
    // The time is read once, so the removal and its history line carry the same moment.
    const CalendarTime now = view_.now();
    const EditResult result = document_.edit(commandName(QStringLiteral("Remove"), list),
        [&](Profile& profile) { return removeRecord(profile, list, k, now); });
    // Only a completed removal updates the dialogs; any other result leaves them as they are.
    if (result != EditResult::Done)
        return;
    dialogs_.recordRemoved(list, k);
    if (list == ListKind::Accounts)
        dialogs_.accountsChanged(profile(), k);
}

void RecordEditing::registerTransaction(TransactionKind kind, int k)
{
    dialogs_.openTransaction(kind, k, profile());
}

bool RecordEditing::submit(const EntrySubmission& s)
{
    const bool add = s.mode == DialogMode::Add;
    const CalendarTime now = view_.now();
    const EditResult result
        = document_.edit(commandName(add ? QStringLiteral("Add") : QStringLiteral("Edit"), s.kind),
            [&](Profile& profile) {
                return add ? addEntry(profile, s.kind, s.entry, now)
                           : editEntry(profile, s.kind, s.record, s.entry, now);
            });
    // Only a full list keeps the window open. Any other result, including one that did not finish
    // the command, closes the window.
    if (result == EditResult::ListFull) {
        refuseFullList(s.kind);
        return false;
    }
    return true;
}

bool RecordEditing::submit(const AccountSubmission& s)
{
    const bool add = s.mode == DialogMode::Add;
    const CalendarTime now = view_.now();
    const EditResult result = document_.edit(
        commandName(add ? QStringLiteral("Add") : QStringLiteral("Edit"), ListKind::Accounts),
        [&](Profile& profile) {
            return add ? addBankAccount(profile, s.account, now)
                       : editBankAccount(profile, s.record, s.account, now);
        });
    if (result == EditResult::ListFull) {
        refuseFullList(ListKind::Accounts);
        return false;
    }
    // The open windows are told that the accounts changed only when the edit actually finished.
    if (result == EditResult::Done)
        dialogs_.accountsChanged(profile(), kNoRecord);
    return true;
}

bool RecordEditing::submit(const TransactionSubmission& s)
{
    const CalendarTime now = view_.now();
    // The edit always reports Done, so a transaction never keeps its window open.
    document_.edit(transactionName(s.kind), [&](Profile& profile) {
        cashvane::registerTransaction(profile, s.kind, s.account, s.amount, now);
        return EditResult::Done;
    });
    return true;
}

void RecordEditing::applyChanges(const ChangeList& changes, const QString& origin)
{
    // The dialogs are told that records were replaced only when at least one change was applied;
    // for zero changes nothing happens.
    if (document_.apply(changes, origin, view_.now()) > 0)
        dialogs_.recordsReplaced(profile());
}

void RecordEditing::undo()
{
    // Without a step to undo, the dialogs are not refreshed.
    if (!canUndo())
        return;
    document_.undo(view_.now());
    dialogs_.recordsReplaced(profile());
}

void RecordEditing::redo()
{
    if (!canRedo())
        return;
    document_.redo(view_.now());
    dialogs_.recordsReplaced(profile());
}

QString RecordEditing::undoText() const
{
    const UndoStep* step = document_.steps().toUndo();
    return step ? QStringLiteral("&Undo ") + asMenuText(step->name) : QStringLiteral("&Undo");
}

QString RecordEditing::redoText() const
{
    const UndoStep* step = document_.steps().toRedo();
    return step ? QStringLiteral("Re&do ") + asMenuText(step->name) : QStringLiteral("Re&do");
}

void RecordEditing::profileReplaced()
{
    dialogs_.closeAll();
}

void RecordEditing::refuseFullList(ListKind list)
{
    // The message states the shared capacity and the plural name of the list.
    prompts_.message(Tone::Error, QStringLiteral("List Full"),
        QStringLiteral("This profile already holds %1 %2.\nRemove one before adding another.")
            .arg(RecordList<RecurringEntry>::kCapacity)
            .arg(namesOf(list).records),
        Buttons::Ok);
}

} // namespace cashvane

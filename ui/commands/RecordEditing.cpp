#include "ui/commands/RecordEditing.h"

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

// The noun of each list as its menu names it ("Add Bank Account").
QString itemOf(ListKind list)
{
    switch (list) {
    case ListKind::Incomes:
        return QStringLiteral("Income");
    case ListKind::Expenses:
        return QStringLiteral("Expense");
    case ListKind::Accounts:
        break;
    }
    return QStringLiteral("Bank Account");
}

QString commandName(const QString& verb, ListKind list)
{
    return verb + u' ' + itemOf(list);
}

QString transactionName(TransactionKind kind)
{
    return kind == TransactionKind::Deposit ? QStringLiteral("Register Deposit")
                                            : QStringLiteral("Register Withdrawal");
}

// A record's name may hold an '&', which a menu would take for an access key.
QString asMenuText(QString name)
{
    return name.replace(u'&', QStringLiteral("&&"));
}

// A history line names what it acted on after its first ": ".
QString subjectOf(const QString& line)
{
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    return colon < 0 ? QString() : line.mid(colon + 2);
}

} // namespace

RecordEditing::RecordEditing(
    Prompts& prompts, Profile& profile, WindowView& view, SubmissionHandler& handler)
    : prompts_(prompts)
    , profile_(profile)
    , view_(view)
    , dialogs_(handler, prompts)
{
}

template <typename Command>
EditResult RecordEditing::change(const QString& commandName, Command command)
{
    const Profile before = profile_;
    const EditResult result = command();
    if (result == EditResult::Done) {
        const QString line = profile_.history.entry(1).actionText;
        steps_.push(
            stepTo(before, profile_, commandName + QStringLiteral(": ") + subjectOf(line), line));
    }
    return result;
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
    const EditResult result = change(commandName(QStringLiteral("Remove"), list),
        [&] { return removeRecord(profile_, list, k, view_.now()); });
    if (result != EditResult::Done)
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

bool RecordEditing::submit(const EntrySubmission& s)
{
    const bool add = s.mode == DialogMode::Add;
    const EditResult result
        = change(commandName(add ? QStringLiteral("Add") : QStringLiteral("Edit"), s.kind), [&] {
              return add ? addEntry(profile_, s.kind, s.entry, view_.now())
                         : editEntry(profile_, s.kind, s.record, s.entry, view_.now());
          });
    if (result == EditResult::ListFull) {
        refuseFullList(s.kind);
        return false;
    }
    if (result == EditResult::Done)
        view_.refresh();
    return true;
}

bool RecordEditing::submit(const AccountSubmission& s)
{
    const bool add = s.mode == DialogMode::Add;
    const EditResult result = change(
        commandName(add ? QStringLiteral("Add") : QStringLiteral("Edit"), ListKind::Accounts), [&] {
            return add ? addBankAccount(profile_, s.account, view_.now())
                       : editBankAccount(profile_, s.record, s.account, view_.now());
        });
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

bool RecordEditing::submit(const TransactionSubmission& s)
{
    change(transactionName(s.kind), [&] {
        cashvane::registerTransaction(profile_, s.kind, s.account, s.amount, view_.now());
        return EditResult::Done;
    });
    view_.refresh();
    return true;
}

void RecordEditing::applyScenario(const Scenario& scenario)
{
    const ScenarioOutcome outcome = cashvane::applyScenario(profile_, scenario);
    if (!outcome.profile) {
        prompts_.message(Tone::Error, QStringLiteral("What If"), outcome.refusal, Buttons::Ok);
        return;
    }
    const Profile before = profile_;
    const int commands = runScenario(scenario);
    if (commands == 0)
        return;
    const QString name = commands == 1 ? QStringLiteral("What If: 1 change")
                                       : QStringLiteral("What If: %1 changes").arg(commands);
    steps_.push(stepTo(before, profile_, name, name));
    dialogs_.recordsReplaced(profile_);
    view_.refresh();
}

// The editing commands of a what-if that fits the profile, in their order;
// how many changed it.
int RecordEditing::runScenario(const Scenario& scenario)
{
    const CalendarTime now = view_.now();
    int done = 0;
    const auto count = [&done](EditResult result) {
        if (result == EditResult::Done)
            ++done;
    };
    for (const EntryChange& change : scenario.changes) {
        const RecurringEntry& entry = change.place.list == ListKind::Incomes
            ? profile_.incomes.record(change.place.index)
            : profile_.expenses.record(change.place.index);
        count(editEntry(
            profile_, change.place.list, change.place.index, changedEntry(entry, change), now));
    }
    for (const EntryPlace& place : removalOrder(scenario.leaveOut)) {
        count(removeRecord(profile_, place.list, place.index, now));
        dialogs_.recordRemoved(place.list, place.index);
    }
    for (const ScenarioAddition& addition : scenario.additions)
        count(addEntry(profile_, addition.list, addition.entry, now));
    return done;
}

void RecordEditing::undo()
{
    if (!canUndo())
        return;
    const UndoStep step = steps_.undone();
    stepTaken(step.before, QStringLiteral("Undo: ") + step.line);
}

void RecordEditing::redo()
{
    if (!canRedo())
        return;
    const UndoStep step = steps_.redone();
    stepTaken(step.after, QStringLiteral("Redo: ") + step.line);
}

void RecordEditing::stepTaken(const RecordsState& records, const QString& line)
{
    records.applyTo(profile_);
    profile_.history.logAction(line, view_.now());
    profile_.profileSaved = false;
    dialogs_.recordsReplaced(profile_);
    view_.refresh();
}

QString RecordEditing::undoText() const
{
    const UndoStep* step = steps_.toUndo();
    return step ? QStringLiteral("&Undo ") + asMenuText(step->name) : QStringLiteral("&Undo");
}

QString RecordEditing::redoText() const
{
    const UndoStep* step = steps_.toRedo();
    return step ? QStringLiteral("Re&do ") + asMenuText(step->name) : QStringLiteral("Re&do");
}

void RecordEditing::profileReplaced()
{
    dialogs_.closeAll();
    steps_.clear();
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

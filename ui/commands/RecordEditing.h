#pragma once

#include "UndoSteps.h"

#include "engine/Scenario.h"
#include "model/EditingCommands.h"
#include "model/Profile.h"
#include "ui/dialogs/OpenDialogs.h"
#include "ui/prompts/Prompts.h"
#include "ui/window/WindowView.h"

// The commands that add, edit and remove records and register deposits and
// withdrawals, as the window's menus and buttons start them, and Undo and
// Redo over them. Each opens its entry window or, for a removal, changes the
// profile at once. When a window is submitted the matching editing command
// runs on the mode and record the window was opened with, the view shows the
// figures afresh, and the window closes. A list that already holds 100
// records refuses an add with a message. Every change becomes an Undo step.
namespace cashvane {

class RecordEditing {
public:
    // The view gives the time the history and the windows' dates use, and
    // shows the figures after each change; what the windows submit goes to
    // `handler`, which hands it back to submit().
    RecordEditing(Prompts& prompts, Profile& profile, WindowView& view, SubmissionHandler& handler);
    RecordEditing(const RecordEditing&) = delete;
    RecordEditing& operator=(const RecordEditing&) = delete;

    // Add Income, Add Expense, Add Bank Account (menu and buttons).
    void add(ListKind list);
    // Edit and Remove act on record k of the list, the one its topmost
    // selected row shows; a k that names no record (kNoRecord for no
    // selection) does nothing.
    void edit(ListKind list, int k);
    void remove(ListKind list, int k);
    // Register Deposit and Register Withdrawal, on account k (the banking
    // list's selected one), or on no account chosen yet for kNoRecord.
    void registerTransaction(TransactionKind kind, int k);

    // What the entry windows submit. Each answers true when its command ran,
    // which closes the window, and false to keep it open.
    bool submit(const EntrySubmission& submission);
    bool submit(const AccountSubmission& submission);
    bool submit(const TransactionSubmission& submission);

    // Makes the changes of a what-if with the editing commands, each writing
    // its history line: the edits, then the removals, then the additions.
    // Together they are one Undo step, "What If: 3 changes". A what-if that
    // no longer fits the profile is refused with a message and changes
    // nothing.
    void applyScenario(const Scenario& scenario);

    // Undo puts back the records as they were before the last step, Redo as
    // they were after it; each writes its history line ("Undo: ...") and
    // leaves the profile unsaved. Without a step, each does nothing.
    void undo();
    void redo();
    // "Undo Remove Expense: Rent/Mortgage", or "Undo" with nothing to undo.
    QString undoText() const;
    QString redoText() const;
    bool canUndo() const { return steps_.toUndo() != nullptr; }
    bool canRedo() const { return steps_.toRedo() != nullptr; }

    // After New Profile, Open Session or a recovery: the open windows showed
    // records of the profile that is gone, so they close, and no step of it
    // can be taken back any more.
    void profileReplaced();
    // The history was cleared: the steps' lines are gone with it.
    void forgetSteps() { steps_.clear(); }

    const OpenDialogs& dialogs() const { return dialogs_; }

private:
    // Runs an editing command; when it changed the records, that is a step.
    template <typename Command> EditResult change(const QString& commandName, Command command);
    void stepTaken(const RecordsState& records, const QString& line);
    void refuseFullList(ListKind list);
    int runScenario(const Scenario& scenario);

    Prompts& prompts_;
    Profile& profile_;
    WindowView& view_;
    OpenDialogs dialogs_;
    UndoSteps steps_;
};

} // namespace cashvane

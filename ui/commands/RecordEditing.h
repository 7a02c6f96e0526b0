#pragma once

#include "session/ProfileDocument.h"

#include "model/ChangeList.h"
#include "model/EditingCommands.h"
#include "ui/dialogs/OpenDialogs.h"
#include "ui/prompts/Prompts.h"
#include "ui/window/WindowView.h"

// The commands that add, edit and remove records and register deposits and
// withdrawals, as the window's menus and buttons start them, and Undo and
// Redo over them. Each opens its entry window or, for a removal, changes the
// profile at once. When a window is submitted the matching editing command
// runs through the document on the mode and record the window was opened
// with, the document's followers show it, and the window closes. A list that already holds 100
// records refuses an add with a message. Every change becomes an Undo step.
namespace cashvane {

class RecordEditing {
public:
    // The view gives the time the history and the windows' dates use; what
    // the windows submit goes to `handler`, which hands it back to submit().
    RecordEditing(
        Prompts& prompts, ProfileDocument& document, WindowView& view, SubmissionHandler& handler);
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

    // Makes the changes a window tried (a what-if, a statement imported),
    // each editing command writing its history line; together they are one
    // Undo step named after `origin`, "What If: 3 changes".
    void applyChanges(const ChangeList& changes, const QString& origin);

    // Undo puts back the records as they were before the last step, Redo as
    // they were after it; each writes its history line ("Undo: ...") and
    // leaves the profile unsaved. Without a step, each does nothing.
    void undo();
    void redo();
    // "Undo Remove Expense: Rent/Mortgage", or "Undo" with nothing to undo.
    QString undoText() const;
    QString redoText() const;
    bool canUndo() const { return document_.steps().toUndo() != nullptr; }
    bool canRedo() const { return document_.steps().toRedo() != nullptr; }

    // After New Profile, Open Session or a recovery: the open windows showed
    // records of the profile that is gone, so they close.
    void profileReplaced();

    const OpenDialogs& dialogs() const { return dialogs_; }

private:
    void refuseFullList(ListKind list);
    const Profile& profile() const { return document_.profile(); }

    Prompts& prompts_;
    ProfileDocument& document_;
    WindowView& view_;
    OpenDialogs dialogs_;
};

} // namespace cashvane

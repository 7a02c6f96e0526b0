#pragma once

#include "model/Profile.h"
#include "ui/dialogs/OpenDialogs.h"
#include "ui/prompts/Prompts.h"
#include "ui/window/WindowView.h"

// The commands that add, edit and remove records and register deposits and
// withdrawals, as the window's menus and buttons start them: each opens its
// entry window or, for a removal, changes the profile at once. When a window
// is submitted the matching editing command runs on the mode and record the
// window was opened with, the view shows the figures afresh, and the window
// closes. A list that already holds 100 records refuses an add with a
// message.
namespace cashvane {

class RecordEditing final : private SubmissionHandler {
public:
    // The view gives the time the history and the windows' dates use, and
    // shows the figures after each change.
    RecordEditing(Prompts& prompts, Profile& profile, WindowView& view);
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

    // After New Profile or Open Session: the open windows showed records of
    // the profile that is gone, so they close.
    void profileReplaced();

    const OpenDialogs& dialogs() const { return dialogs_; }

private:
    bool submitEntry(const EntrySubmission& submission) override;
    bool submitAccount(const AccountSubmission& submission) override;
    bool submitTransaction(const TransactionSubmission& submission) override;
    void refuseFullList(ListKind list);

    Prompts& prompts_;
    Profile& profile_;
    WindowView& view_;
    OpenDialogs dialogs_;
};

} // namespace cashvane

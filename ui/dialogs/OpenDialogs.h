#pragma once

#include "EntryWindow.h"
#include "Submission.h"
#include "model/Calendar.h"
#include "model/Profile.h"
#include "ui/prompts/Prompts.h"

#include <memory>

class QDialog;

// The entry windows open beside the main window, at most one of each; opening
// a window that is open replaces it. Each window acts on the mode and record
// it was opened with, so when the profile's records move under an open window
// this class closes it or brings its account list up to date. What they
// submit goes to the handler, once every amount typed reads as it stands;
// otherwise a "Check Amount" message asks for it again and nothing changes.
namespace cashvane {

class EntryDialog;
class BankAccountDialog;
class BankTransactionDialog;
class RecordDialog;

class OpenDialogs {
public:
    OpenDialogs(SubmissionHandler& handler, Prompts& prompts);
    ~OpenDialogs();
    OpenDialogs(const OpenDialogs&) = delete;
    OpenDialogs& operator=(const OpenDialogs&) = delete;

    // REQUIRES: none of these runs from inside a window's own Submit.
    void openEntry(
        ListKind kind, DialogMode mode, int record, const Profile& profile, CalendarDate today);
    void openBankAccount(DialogMode mode, int record, const Profile& profile);
    // `account` is the account the window opens on, kNoRecord for none.
    void openTransaction(TransactionKind kind, int account, const Profile& profile);

    // Record k of the list was removed: a window editing record k or a later
    // one would now write into another record, so it closes.
    void recordRemoved(ListKind kind, int k);
    // The accounts were added to, renamed or lost account `removedAccount`
    // (kNoRecord for none): every account list follows, keeping its choice.
    void accountsChanged(const Profile& profile, int removedAccount);
    // Undo or Redo put back other records: a window editing one closes, and
    // the account lists follow, keeping their choice.
    void recordsReplaced(const Profile& profile);
    // The whole profile was replaced: nothing an open window shows is valid.
    void closeAll();

    // The window, if it is open; otherwise null.
    QDialog* window(EntryWindow window) const;

private:
    RecordDialog* recordWindow(ListKind list) const;

    SubmissionHandler& handler_;
    Prompts& prompts_;
    std::unique_ptr<EntryDialog> income_;
    std::unique_ptr<EntryDialog> expense_;
    std::unique_ptr<BankAccountDialog> account_;
    std::unique_ptr<BankTransactionDialog> transaction_;
};

} // namespace cashvane

#pragma once

#include "model/ListKind.h"
#include "model/RecordList.h"
#include "model/Records.h"

// What an entry window hands on when its Submit button is pressed: the mode
// and record it was opened with and the values read from its controls, and
// who takes them. The windows never change the profile; the commands that
// take these do.
namespace cashvane {

enum class DialogMode { Add, Edit };

struct EntrySubmission {
    ListKind kind = ListKind::Incomes; // Incomes or Expenses
    DialogMode mode = DialogMode::Add;
    int record = kNoRecord; // the record shown in Edit mode
    RecurringEntry entry;
};

struct AccountSubmission {
    DialogMode mode = DialogMode::Add;
    int record = kNoRecord;
    BankAccount account;
};

struct TransactionSubmission {
    TransactionKind kind = TransactionKind::Deposit;
    int account = kNoRecord; // when no account, or "--", was chosen
    float amount = 0.0f;
};

// Takes what the entry windows submit. Each answers true when its command
// ran, which closes the window, and false to keep the window open.
class SubmissionHandler {
public:
    virtual bool submitEntry(const EntrySubmission& submission) = 0;
    virtual bool submitAccount(const AccountSubmission& submission) = 0;
    virtual bool submitTransaction(const TransactionSubmission& submission) = 0;

protected:
    ~SubmissionHandler() = default;
};

} // namespace cashvane

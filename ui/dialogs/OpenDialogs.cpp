/*
 * Owns at most one income, expense, account and transaction window. Each open call builds a fresh
 * window, which replaces the old one, and wires its submitted signal through showAndConnect. A
 * submission first has every amount field checked, then goes to the handler, and the window hides
 * only when the handler accepts. Notices of removed or replaced records hide edit windows whose
 * record number may now name another record. Account changes are passed to each window that shows
 * an account list.
 */
#include "OpenDialogs.h"

#include "BankAccountDialog.h"
#include "BankTransactionDialog.h"
#include "DialogControls.h"
#include "EntryDialog.h"

#include <QLineEdit>

namespace cashvane {

namespace {

template <typename Dialog, typename Submission>
void showAndConnect(Dialog* dialog, SubmissionHandler& handler, Prompts& prompts,
    bool (SubmissionHandler::*submit)(const Submission&))
{
    // The dialog is the connection's context, so the connection ends when that dialog is destroyed
    // by being replaced.
    QObject::connect(dialog, &Dialog::submitted, dialog,
        [dialog, &handler, &prompts, submit](const Submission& submission) {
            // The first field that fails shows the message and takes focus, and the submission is
            // dropped with the window still open.
            for (QLineEdit* field : dialog->amountFields()) {
                if (!amountReadsWhole(prompts, *field))
                    return;
            }
            // When the handler answers false, the window stays open so the entry can be corrected.
            if ((handler.*submit)(submission))
                dialog->hide();
        });
    // raise and activateWindow bring a window that was behind others to the front.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

OpenDialogs::OpenDialogs(SubmissionHandler& handler, Prompts& prompts)
    : handler_(handler)
    , prompts_(prompts)
{
}

OpenDialogs::~OpenDialogs() = default;

void OpenDialogs::openEntry(
    ListKind kind, DialogMode mode, int record, const Profile& profile, CalendarDate today)
{
    // Incomes use income_, and every other kind uses expense_.
    auto& slot = kind == ListKind::Incomes ? income_ : expense_;
    // The assignment destroys any earlier window of this kind, together with anything typed into
    // it.
    slot = std::make_unique<EntryDialog>(kind, mode, record, profile, today);
    showAndConnect(slot.get(), handler_, prompts_, &SubmissionHandler::submitEntry);
}

void OpenDialogs::openBankAccount(DialogMode mode, int record, const Profile& profile)
{
    account_ = std::make_unique<BankAccountDialog>(mode, record, profile);
    showAndConnect(account_.get(), handler_, prompts_, &SubmissionHandler::submitAccount);
}

void OpenDialogs::openTransaction(TransactionKind kind, int account, const Profile& profile)
{
    transaction_ = std::make_unique<BankTransactionDialog>(kind, account, profile);
    showAndConnect(transaction_.get(), handler_, prompts_, &SubmissionHandler::submitTransaction);
}

void OpenDialogs::recordRemoved(ListKind kind, int k)
{
    // Removing record 3 hides a window editing record 3 or 5, but not one editing record 2 or an
    // Add window. The dialog is hidden and stays owned.
    if (RecordDialog* dialog = recordWindow(kind); dialog && dialog->editsFrom(k))
        dialog->hide();
}

void OpenDialogs::accountsChanged(const Profile& profile, int removedAccount)
{
    // Only these three windows show an account list, so the account window itself is left as it
    // is.
    if (income_)
        income_->updateAccounts(profile, removedAccount);
    if (expense_)
        expense_->updateAccounts(profile, removedAccount);
    if (transaction_)
        transaction_->updateAccounts(profile, removedAccount);
}

void OpenDialogs::recordsReplaced(const Profile& profile)
{
    for (const ListKind list : kListKinds) {
        // editsFrom(1) holds for any visible window editing a record numbered 1 or above.
        if (RecordDialog* dialog = recordWindow(list); dialog && dialog->editsFrom(1))
            dialog->hide();
    }
    // kNoRecord keeps each chosen account without shifting it.
    accountsChanged(profile, kNoRecord);
}

void OpenDialogs::closeAll()
{
    // Windows are hidden, not destroyed, until the next open call replaces them.
    for (const EntryWindow each : kEntryWindows) {
        if (QDialog* dialog = window(each))
            dialog->hide();
    }
}

QDialog* OpenDialogs::window(EntryWindow which) const
{
    // This starts as the transaction window and is overwritten when `which` matches one of the
    // list windows, so only Transactions keeps it.
    QDialog* dialog = transaction_.get();
    for (const ListKind list : kListKinds) {
        if (entryWindowOf(list) == which)
            dialog = recordWindow(list);
    }
    // A window that exists but is hidden counts as closed.
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

RecordDialog* OpenDialogs::recordWindow(ListKind list) const
{
    switch (list) {
    case ListKind::Incomes:
        return income_.get();
    case ListKind::Expenses:
        return expense_.get();
    case ListKind::Accounts:
        // Accounts falls through to account_ below.
        break;
    }
    return account_.get();
}

} // namespace cashvane

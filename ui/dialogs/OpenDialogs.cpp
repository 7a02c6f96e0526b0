#include "OpenDialogs.h"

#include "BankAccountDialog.h"
#include "BankTransactionDialog.h"
#include "EntryDialog.h"

namespace cashvane {

namespace {

// Record k was removed, so records k and later are no longer what the dialog showed.
template <typename Dialog> bool editsFrom(const std::unique_ptr<Dialog>& dialog, int k)
{
    return dialog && dialog->isVisible() && dialog->mode() == DialogMode::Edit
        && dialog->record() >= k;
}

template <typename Dialog, typename Submission>
void showAndConnect(Dialog* dialog, const std::function<bool(const Submission&)>& handler)
{
    QObject::connect(
        dialog, &Dialog::submitted, dialog, [dialog, &handler](const Submission& submission) {
            if (handler(submission))
                dialog->hide();
        });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

OpenDialogs::OpenDialogs(Handlers handlers)
    : handlers_(std::move(handlers))
{
}

OpenDialogs::~OpenDialogs() = default;

void OpenDialogs::openEntry(
    ListKind kind, DialogMode mode, int record, const Profile& profile, CalendarDate today)
{
    auto& slot = kind == ListKind::Incomes ? income_ : expense_;
    slot = std::make_unique<EntryDialog>(kind, mode, record, profile, today);
    showAndConnect(slot.get(), handlers_.entry);
}

void OpenDialogs::openBankAccount(DialogMode mode, int record, const Profile& profile)
{
    account_ = std::make_unique<BankAccountDialog>(mode, record, profile);
    showAndConnect(account_.get(), handlers_.account);
}

void OpenDialogs::openTransaction(TransactionKind kind, int account, const Profile& profile)
{
    transaction_ = std::make_unique<BankTransactionDialog>(kind, account, profile);
    showAndConnect(transaction_.get(), handlers_.transaction);
}

void OpenDialogs::recordRemoved(ListKind kind, int k)
{
    switch (kind) {
    case ListKind::Incomes:
        if (editsFrom(income_, k))
            close(EntryWindow::Incomes);
        break;
    case ListKind::Expenses:
        if (editsFrom(expense_, k))
            close(EntryWindow::Expenses);
        break;
    case ListKind::Accounts:
        if (editsFrom(account_, k))
            close(EntryWindow::Accounts);
        break;
    }
}

void OpenDialogs::accountsChanged(const Profile& profile, int removedAccount)
{
    if (income_)
        income_->followAccounts(profile, removedAccount);
    if (expense_)
        expense_->followAccounts(profile, removedAccount);
    if (transaction_)
        transaction_->followAccounts(profile, removedAccount);
}

void OpenDialogs::closeAll()
{
    for (const EntryWindow each : kEntryWindows)
        close(each);
}

void OpenDialogs::close(EntryWindow which)
{
    if (QDialog* dialog = window(which))
        dialog->hide();
}

QDialog* OpenDialogs::window(EntryWindow which) const
{
    QDialog* dialog = nullptr;
    switch (which) {
    case EntryWindow::Incomes:
        dialog = income_.get();
        break;
    case EntryWindow::Expenses:
        dialog = expense_.get();
        break;
    case EntryWindow::Accounts:
        dialog = account_.get();
        break;
    case EntryWindow::Transactions:
        dialog = transaction_.get();
        break;
    }
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

} // namespace cashvane

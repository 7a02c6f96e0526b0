/*
 * Builds the deposit or withdrawal window. The kind chosen at construction fixes the title and the
 * amount's caption, and it is carried into each submission. The account list is filled from the
 * profile, starts at the given account, and updateAccounts refills it while the window exists.
 * Submit emits the kind, the chosen account and the parsed amount.
 */
#include "BankTransactionDialog.h"

#include "DialogControls.h"
#include "model/Money.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cashvane {

BankTransactionDialog::BankTransactionDialog(
    TransactionKind kind, int account, const Profile& profile)
    : kind_(kind)
{
    using namespace control::transaction;
    // One flag chooses both the window title and the amount's caption.
    const bool deposit = kind == TransactionKind::Deposit;
    setUpWindow(*this, EntryWindow::Transactions, { 386, 124 },
        deposit ? QStringLiteral("Register Deposit") : QStringLiteral("Register Withdrawal"));

    addGroupBox(this, kBox, { 0, 0, 380, 80 }, "Bank Transaction");
    QLabel* accountLabel = addFieldLabel(*this, kAccountLabel, { 10, 20, 70, 20 }, "Account");
    account_ = addChoiceList(this, kAccount, { 90, 20, 280, 20 });
    accountLabel->setBuddy(account_);
    fillAccountChoices(*account_, profile);
    // Account k is the list's position k - 1; no account leaves no choice made.
    selectPosition(*account_, account - 1);
    QLabel* amountLabel
        = addFieldLabel(*this, kAmountLabel, { 10, 50, 70, 20 }, deposit ? "Deposit" : "Withdraw");
    amount_ = addTextField(this, kAmount, { 90, 50, 280, 20 }, "00.00");
    amountLabel->setBuddy(amount_);
    QPushButton* submit = addSubmitButton(*this, kSubmit, { 290, 90, 90, 20 });
    addCancelButton(*this, kCancel, { 190, 90, 90, 20 });
    // The transaction is read at the moment of the click, not when the window opened.
    connect(submit, &QPushButton::clicked, this, [this] { emit submitted(transaction()); });
}

TransactionSubmission BankTransactionDialog::transaction() const
{
    // kind_ is fixed for the dialog's life; only the account choice and the amount come from the
    // controls.
    return { kind_, chosenAccount(*account_), parseAmount(amount_->text()) };
}

void BankTransactionDialog::updateAccounts(const Profile& profile, int removedAccount)
{
    // The profile and the removed account's number both go to refillAccountChoices, so the list
    // follows the profile's accounts.
    refillAccountChoices(*account_, profile, removedAccount);
}

} // namespace cashvane

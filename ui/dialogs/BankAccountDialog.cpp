/*
 * Builds the window that adds or edits one bank account, from fixed positions. Each field gets a
 * caption whose access key moves to it. In Edit mode the fields start from the profile's record;
 * in Add mode they start from defaults. Submit emits the mode, the record and an account read back
 * from the fields. Nothing is written to the profile here.
 */
#include "BankAccountDialog.h"

#include "DialogControls.h"
#include "model/Choices.h"
#include "model/Money.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cashvane {

BankAccountDialog::BankAccountDialog(DialogMode mode, int record, const Profile& profile)
    : RecordDialog(mode, record)
{
    using namespace control;
    // The window size is fixed; only the title depends on the mode.
    setUpWindow(*this, EntryWindow::Accounts, { 435, 236 },
        mode == DialogMode::Add ? QStringLiteral("Add Bank Account")
                                : QStringLiteral("Edit Bank Account"));

    addGroupBox(this, account::kDescriptionBox, { 0, 0, 430, 110 }, "Account Description");
    QLabel* nameLabel
        = addFieldLabel(*this, account::kNameLabel, { 10, 20, 80, 20 }, "Account Name");
    accountName_ = addTextField(this, account::kName, { 100, 20, 320, 20 }, "");
    // The buddy gives the caption's access key to this field, which takes the focus when that key
    // is pressed.
    nameLabel->setBuddy(accountName_);
    QLabel* typeLabel
        = addFieldLabel(*this, account::kTypeLabel, { 10, 50, 80, 20 }, "Account Type");
    accountType_ = addChoiceList(this, account::kType, { 100, 50, 320, 20 });
    accountType_->addItems(accountTypes());
    // This is only the Add mode's starting choice; in Edit mode fill() replaces it.
    accountType_->setCurrentIndex(kDefaultAccountType);
    typeLabel->setBuddy(accountType_);
    QLabel* bankLabel = addFieldLabel(*this, account::kBankLabel, { 10, 80, 80, 20 }, "Bank Name");
    bankName_ = addTextField(this, account::kBank, { 100, 80, 320, 20 }, "");
    bankLabel->setBuddy(bankName_);

    addGroupBox(this, account::kDetailBox, { 0, 110, 430, 80 }, "Account Detail");
    QLabel* balanceLabel
        = addFieldLabel(*this, account::kBalanceLabel, { 10, 130, 80, 20 }, "Current Balance");
    balance_ = addTextField(this, account::kBalance, { 100, 130, 320, 20 }, "00.00");
    balanceLabel->setBuddy(balance_);
    QLabel* overdraftLabel
        = addFieldLabel(*this, account::kOverdraftLabel, { 10, 160, 80, 20 }, "Overdraft Limit");
    overdraftLimit_ = addTextField(this, account::kOverdraft, { 100, 160, 320, 20 }, "00.00");
    overdraftLabel->setBuddy(overdraftLimit_);
    // Controls are created in Tab order, so Submit comes before Cancel in Tab order even though
    // Cancel sits to its left.
    QPushButton* submit = addSubmitButton(*this, account::kSubmit, { 340, 200, 90, 20 });
    addCancelButton(*this, account::kCancel, { 240, 200, 90, 20 });
    // The account is read when the button is clicked, so it reflects any edits made since the
    // window opened.
    connect(submit, &QPushButton::clicked, this, [this] {
        emit submitted({ this->mode(), this->record(), account() });
    });

    // This runs after every control exists, since fill() writes into all of them; record must name
    // an account of the profile.
    if (mode == DialogMode::Edit)
        fill(profile.accounts.record(record));
}

void BankAccountDialog::fill(const BankAccount& account)
{
    accountName_->setText(account.accountName);
    // The account type is kept as a list position, which account() reads back with currentIndex().
    selectPosition(*accountType_, account.accountType);
    bankName_->setText(account.bankName);
    balance_->setText(moneyText(account.balance));
    overdraftLimit_->setText(moneyText(account.overdraftLimit));
}

BankAccount BankAccountDialog::account() const
{
    // Mirrors fill(): the two amounts are turned back from text with parseAmount, in the same
    // order as BankAccount's fields.
    return { accountName_->text(), accountType_->currentIndex(), bankName_->text(),
        parseAmount(balance_->text()), parseAmount(overdraftLimit_->text()) };
}

} // namespace cashvane

#pragma once

#include "Submission.h"
#include "model/Profile.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

#include <vector>

// The BankTransactionDialog (window 4): an account and an amount to deposit
// or withdraw.
namespace cashvane {

class BankTransactionDialog : public QDialog {
    Q_OBJECT

public:
    // Opens with account number `account` chosen; 0, or a number that names
    // no account, leaves the account list without a choice.
    BankTransactionDialog(TransactionKind kind, int account, const Profile& profile);

    TransactionKind kind() const { return kind_; }
    TransactionSubmission transaction() const;
    std::vector<QLineEdit*> amountFields() const { return { amount_ }; }

    // Keeps the account list in step with the profile's accounts.
    void updateAccounts(const Profile& profile, int removedAccount);

signals:
    void submitted(const cashvane::TransactionSubmission& submission);

private:
    TransactionKind kind_;
    QComboBox* account_ = nullptr;
    QLineEdit* amount_ = nullptr;
};

} // namespace cashvane

#pragma once

#include "RecordDialog.h"
#include "model/Profile.h"

class QComboBox;
class QLineEdit;

#include <vector>

// The BankAccountDialog (window 3): opened with defaults to add an account,
// or filled from account `record` to edit it. Like the entry dialogs it
// remembers its mode and record and only hands on what was entered.
namespace cashvane {

class BankAccountDialog : public RecordDialog {
    Q_OBJECT

public:
    // REQUIRES: in Edit mode, record names an account of the profile.
    BankAccountDialog(DialogMode mode, int record, const Profile& profile);

    BankAccount account() const;
    std::vector<QLineEdit*> amountFields() const { return { balance_, overdraftLimit_ }; }

signals:
    void submitted(const cashvane::AccountSubmission& submission);

private:
    void fill(const BankAccount& account);

    QLineEdit* accountName_ = nullptr;
    QComboBox* accountType_ = nullptr;
    QLineEdit* bankName_ = nullptr;
    QLineEdit* balance_ = nullptr;
    QLineEdit* overdraftLimit_ = nullptr;
};

} // namespace cashvane

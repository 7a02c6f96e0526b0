#pragma once

#include "RecordDialog.h"
#include "model/Calendar.h"
#include "model/Profile.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

#include <vector>

// The IncomeDialog (window 1) and the ExpenseDialog (window 2): one layout,
// different ids, caption and categories. Opened with defaults to add an
// entry, or filled from record `record` to edit it. It remembers the mode
// and record it was opened with and hands both on with what the user
// entered; it checks nothing and changes nothing itself.
namespace cashvane {

class EntryDialog : public RecordDialog {
    Q_OBJECT

public:
    // REQUIRES: kind is Incomes or Expenses; in Edit mode, record names an
    // entry of that list. `today` preselects the date lists.
    EntryDialog(
        ListKind kind, DialogMode mode, int record, const Profile& profile, CalendarDate today);

    ListKind kind() const { return kind_; }

    // The values of the controls, read as the commands store them.
    RecurringEntry entry() const;
    // The fields an amount is typed into.
    std::vector<QLineEdit*> amountFields() const { return { amount_ }; }

    // Keeps the account list in step with the profile's accounts.
    void updateAccounts(const Profile& profile, int removedAccount);

signals:
    void submitted(const cashvane::EntrySubmission& submission);

private:
    void createControls(const Profile& profile, CalendarDate today);
    void nameFields();
    void fill(const RecurringEntry& entry);

    ListKind kind_;

    QComboBox* category_ = nullptr;
    QCheckBox* useCustom_ = nullptr;
    QLineEdit* customTitle_ = nullptr;
    QComboBox* frequency_ = nullptr;
    QComboBox* startDay_ = nullptr;
    QComboBox* startMonth_ = nullptr;
    QComboBox* startYear_ = nullptr;
    QComboBox* endDay_ = nullptr;
    QComboBox* endMonth_ = nullptr;
    QComboBox* endYear_ = nullptr;
    QCheckBox* noEndDate_ = nullptr;
    QComboBox* account_ = nullptr;
    QCheckBox* paidInCash_ = nullptr;
    QLineEdit* amount_ = nullptr;
};

} // namespace cashvane

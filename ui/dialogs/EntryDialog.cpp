/*
 * Builds the income or expense entry window, fills it from a stored record when editing, and reads
 * its controls back into a RecurringEntry on Submit. The constructor first sets up the window.
 * createControls then lays out the controls, with ids offset from kIncomeFirst or kExpenseFirst,
 * and connects Submit. In Edit mode, fill copies the record into the controls. Submit emits the
 * kind, the mode and record remembered by RecordDialog, and the values from entry(); the dialog
 * never touches the profile itself. updateAccounts lets the owner refresh the account list after
 * accounts change.
 */
#include "EntryDialog.h"

#include "DialogControls.h"
#include "model/Choices.h"
#include "model/Money.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/WholeTextTips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cassert>

namespace cashvane {

namespace {

QString titleFor(ListKind kind, DialogMode mode)
{
    if (kind == ListKind::Incomes)
        return mode == DialogMode::Add ? QStringLiteral("Add Income Source")
                                       : QStringLiteral("Edit Income Source");
    return mode == DialogMode::Add ? QStringLiteral("Add Expense") : QStringLiteral("Edit Expense");
}

// Check boxes are stored as the integers 1 and 0.
std::int32_t flag(const QCheckBox& box)
{
    return box.isChecked() ? 1 : 0;
}

// Position p of a day or month list is p + 1; no selection gives 0.
std::int32_t ordinal(const QComboBox& list)
{
    return list.currentIndex() + 1;
}

// No selection gives the year before the list, 1919.
std::int32_t year(const QComboBox& list)
{
    return list.currentIndex() + kFirstYear;
}

} // namespace

EntryDialog::EntryDialog(
    ListKind kind, DialogMode mode, int record, const Profile& profile, CalendarDate today)
    : RecordDialog(mode, record)
    , kind_(kind)
{
    assert(kind == ListKind::Incomes || kind == ListKind::Expenses);
    // The window number follows the kind, so Incomes gives window 1 and Expenses gives window 2.
    setUpWindow(*this, entryWindowOf(kind), { 384, 392 }, titleFor(kind, mode));
    // The controls must exist before fill can select values in them.
    createControls(profile, today);
    // Add mode keeps the defaults from createControls: the first category, Monthly, today's date
    // in both date rows and the first account item.
    if (mode == DialogMode::Edit) {
        // record is a record number in that list, and the header requires it to name an existing
        // entry.
        const auto& list = kind == ListKind::Incomes ? profile.incomes : profile.expenses;
        fill(list.record(record));
    }
}

void EntryDialog::createControls(const Profile& profile, CalendarDate today)
{
    using namespace control::entry;
    // Each id is the window's base plus a shared offset from control::entry, so both windows use
    // one layout with distinct ids.
    const int first = kind_ == ListKind::Incomes ? kIncomeFirst : kExpenseFirst;
    const bool income = kind_ == ListKind::Incomes;

    addGroupBox(this, first + kDescriptionBox, { 0, 0, 380, 80 },
        income ? "Income Source" : "Expense Description");
    category_ = addChoiceList(this, first + kCategory, { 10, 20, 360, 20 });
    category_->addItems(income ? incomeCategories() : expenseCategories());
    category_->setCurrentIndex(0);
    useCustom_ = addCheckBox(this, first + kUseCustom, { 10, 50, 60, 20 }, "C&ustom");
    customTitle_ = addTextField(this, first + kCustomTitle, { 80, 50, 290, 20 }, "");
    tipWhenCutOff(*customTitle_);

    addGroupBox(this, first + kRecurrenceBox, { 0, 80, 380, 140 }, "Recurrence");
    addFieldLabel(*this, first + kFrequencyLabel, { 10, 100, 80, 20 }, "Frequency");
    addFieldLabel(*this, first + kStartLabel, { 10, 130, 80, 20 }, "Start Date");
    addFieldLabel(*this, first + kEndLabel, { 10, 160, 80, 20 }, "End Date");
    frequency_ = addChoiceList(this, first + kFrequency, { 100, 100, 270, 20 });
    for (const FrequencyChoice& choice : frequencyChoices())
        frequency_->addItem(choice.text);
    // Monthly is the default frequency, placed by its position in frequencyChoices.
    frequency_->setCurrentIndex(positionOfFrequency(FrequencyCode::Monthly));
    startDay_ = addChoiceList(this, first + kStartDay, { 100, 130, 80, 20 });
    // The start and end dates both start at today.
    fillDayChoices(*startDay_, today);
    startMonth_ = addChoiceList(this, first + kStartMonth, { 180, 130, 110, 20 });
    fillMonthChoices(*startMonth_, today);
    startYear_ = addChoiceList(this, first + kStartYear, { 290, 130, 80, 20 });
    fillYearChoices(*startYear_, today);
    endDay_ = addChoiceList(this, first + kEndDay, { 100, 160, 80, 20 });
    fillDayChoices(*endDay_, today);
    endMonth_ = addChoiceList(this, first + kEndMonth, { 180, 160, 110, 20 });
    fillMonthChoices(*endMonth_, today);
    endYear_ = addChoiceList(this, first + kEndYear, { 290, 160, 80, 20 });
    fillYearChoices(*endYear_, today);
    noEndDate_ = addCheckBox(this, first + kNoEndDate, { 10, 190, 80, 20 }, "&No End Date");

    addGroupBox(this, first + kPaymentBox, { 0, 220, 380, 80 }, "Payment Method");
    addFieldLabel(*this, first + kAccountLabel, { 10, 240, 80, 20 }, "Bank Account");
    account_ = addChoiceList(this, first + kAccount, { 100, 240, 270, 20 });
    // This selects the first account, or "--" when the profile has none.
    fillAccountChoices(*account_, profile);
    paidInCash_ = addCheckBox(this, first + kPaidInCash, { 10, 270, 80, 20 }, "&Paid In Cash");

    addGroupBox(this, first + kAmountBox, { 0, 300, 380, 50 }, "Amount");
    amount_ = addTextField(this, first + kAmount, { 10, 320, 360, 20 }, "00.00");
    QPushButton* submit = addSubmitButton(*this, first + kSubmit, { 290, 360, 90, 20 });
    addCancelButton(*this, first + kCancel, { 190, 360, 90, 20 });
    // The lambda reads the controls at click time. The mode and record come from RecordDialog, so
    // an edit goes to the record the window was opened with. Nothing here validates the values or
    // closes the window.
    connect(submit, &QPushButton::clicked, this, [this] {
        emit submitted({ kind_, this->mode(), this->record(), entry() });
    });
    // Accessible names are set only after every control they name exists.
    nameFields();
}

// What a screen reader says of each field: its caption's words, and which
// part of a date each of three lists holds.
void EntryDialog::nameFields()
{
    category_->setAccessibleName(kind_ == ListKind::Incomes
            ? QStringLiteral("Income Source")
            : QStringLiteral("Expense Description"));
    customTitle_->setAccessibleName(QStringLiteral("Custom name"));
    frequency_->setAccessibleName(QStringLiteral("Frequency"));
    startDay_->setAccessibleName(QStringLiteral("Start Date: day"));
    startMonth_->setAccessibleName(QStringLiteral("Start Date: month"));
    startYear_->setAccessibleName(QStringLiteral("Start Date: year"));
    endDay_->setAccessibleName(QStringLiteral("End Date: day"));
    endMonth_->setAccessibleName(QStringLiteral("End Date: month"));
    endYear_->setAccessibleName(QStringLiteral("End Date: year"));
    account_->setAccessibleName(QStringLiteral("Bank Account"));
    amount_->setAccessibleName(QStringLiteral("Amount"));
}

void EntryDialog::fill(const RecurringEntry& entry)
{
    // The title must match a category exactly, case included. If it matches none, findText gives
    // -1 and the first category stays selected.
    const int category
        = category_->findText(entry.title, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (category >= 0)
        category_->setCurrentIndex(category);
    // Only a stored 1 checks the box; any other value leaves it unchecked.
    useCustom_->setChecked(entry.useCustom == 1);
    customTitle_->setText(entry.customTitle);
    frequency_->setCurrentIndex(positionOfFrequency(entry.frequency));
    selectPosition(*startDay_, entry.startDay - 1);
    selectPosition(*startMonth_, entry.startMonth - 1);
    // A year stored outside the list, such as 0, gives position -1920, which selectPosition turns
    // into no selection.
    selectPosition(*startYear_, entry.startYear - kFirstYear);
    selectPosition(*endDay_, entry.endDay - 1);
    selectPosition(*endMonth_, entry.endMonth - 1);
    selectPosition(*endYear_, entry.endYear - kFirstYear);
    noEndDate_->setChecked(entry.noEndDate == 1);
    // A bankIndex that names no account selects "--".
    selectAccount(*account_, entry.bankIndex);
    paidInCash_->setChecked(entry.paidInCash == 1);
    amount_->setText(moneyText(entry.amount));
}

RecurringEntry EntryDialog::entry() const
{
    RecurringEntry e;
    // The title is always the category text, even when Custom is checked; the custom name is kept
    // separately in customTitle.
    e.title = category_->currentText();
    e.useCustom = flag(*useCustom_);
    e.customTitle = customTitle_->text();
    e.frequency = frequencyAtPosition(frequency_->currentIndex());
    e.startDay = ordinal(*startDay_);
    e.startMonth = ordinal(*startMonth_);
    // Position 104 gives 2024.
    e.startYear = year(*startYear_);
    e.endDay = ordinal(*endDay_);
    e.endMonth = ordinal(*endMonth_);
    e.endYear = year(*endYear_);
    e.noEndDate = flag(*noEndDate_);
    // "--" or no selection gives kNoRecord.
    e.bankIndex = chosenAccount(*account_);
    e.paidInCash = flag(*paidInCash_);
    // The amount is parsed whatever the field holds. The receiver of submitted decides, through
    // amountReadsWhole, whether the result is used.
    e.amount = parseAmount(amount_->text());
    return e;
}

void EntryDialog::updateAccounts(const Profile& profile, int removedAccount)
{
    refillAccountChoices(*account_, profile, removedAccount);
}

} // namespace cashvane

/*
 * Unit tests of the three dialog classes, built directly with a profile rather than through the
 * program. They check what each control shows and what entry(), account() and transaction() read
 * back. storedExpense() sets every expense field to a value other than its default. withExpense()
 * appends that expense to a profile with two unnamed accounts, and editExpenseDialog() opens it as
 * record 1 on a fixed date of 31 March. A FillCase table alters one stored field at a time: it
 * checks which item that control selects and what the dialog reads back from it. Key tests check
 * that Return and Enter submit and that Escape cancels.
 */
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/BankAccountDialog.h"
#include "ui/dialogs/BankTransactionDialog.h"
#include "ui/dialogs/EntryDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace cashvane {
namespace {

// The expense window's controls.
constexpr int kCategory = test::expenseControl(control::entry::kCategory);
constexpr int kCustom = test::expenseControl(control::entry::kUseCustom);
constexpr int kCustomTitle = test::expenseControl(control::entry::kCustomTitle);
constexpr int kFrequency = test::expenseControl(control::entry::kFrequency);
constexpr int kStartDay = test::expenseControl(control::entry::kStartDay);
constexpr int kStartMonth = test::expenseControl(control::entry::kStartMonth);
constexpr int kStartYear = test::expenseControl(control::entry::kStartYear);
constexpr int kEndDay = test::expenseControl(control::entry::kEndDay);
constexpr int kEndMonth = test::expenseControl(control::entry::kEndMonth);
constexpr int kEndYear = test::expenseControl(control::entry::kEndYear);
constexpr int kNoEndDate = test::expenseControl(control::entry::kNoEndDate);
constexpr int kAccount = test::expenseControl(control::entry::kAccount);
constexpr int kPaidInCash = test::expenseControl(control::entry::kPaidInCash);
constexpr int kAmount = test::expenseControl(control::entry::kAmount);

// The years 1920 and 2050 are the ends of the year lists: the fill cases show that 1919 and 2051
// select nothing. The blanks around the custom title check that text is kept exactly as stored.
Expense storedExpense()
{
    Expense e;
    e.title = "Vehicle";
    e.useCustom = 1;
    e.customTitle = " Van lease ";
    e.frequency = FrequencyCode::Fortnightly;
    e.startDay = 15;
    e.startMonth = 2;
    e.startYear = 1920;
    e.endDay = 28;
    e.endMonth = 12;
    e.endYear = 2050;
    e.noEndDate = 1;
    // With two unnamed accounts, bank index 2 is shown as "Account #2".
    e.bankIndex = 2;
    e.paidInCash = 0;
    e.amount = 1500.0f;
    return e;
}

Profile withExpense(const Expense& e)
{
    Profile profile = test::twoUnnamedAccounts();
    profile.expenses.append(e);
    return profile;
}

EntryDialog editExpenseDialog(const Profile& profile)
{
    // The profile holds only this expense, so record 1 is the one just appended.
    return EntryDialog(ListKind::Expenses, DialogMode::Edit, 1, profile, test::kThirtyFirstOfMarch);
}

TEST(EntryDialogFill, ANewEntryOnTheLastDayOfMarchDefaultsToThatDay)
{
    // With no accounts, the account control shows "--", and that is read back as bank index 0.
    const Profile none;
    const EntryDialog dialog(
        ListKind::Incomes, DialogMode::Add, -1, none, test::kThirtyFirstOfMarch);
    // The start and end dates both default to the given date, 31 March 2010.
    for (int id : { test::incomeControl(control::entry::kStartDay),
             test::incomeControl(control::entry::kEndDay) })
        EXPECT_EQ(test::shownText(dialog, id), "31");
    for (int id : { test::incomeControl(control::entry::kStartMonth),
             test::incomeControl(control::entry::kEndMonth) })
        EXPECT_EQ(test::shownText(dialog, id), "March");
    for (int id : { test::incomeControl(control::entry::kStartYear),
             test::incomeControl(control::entry::kEndYear) })
        EXPECT_EQ(test::shownText(dialog, id), "2010");
    EXPECT_EQ(test::shownText(dialog, test::incomeControl(control::entry::kFrequency)), "Monthly");
    EXPECT_EQ(test::shownText(dialog, test::incomeControl(control::entry::kAccount)), "--");
    EXPECT_EQ(dialog.entry().bankIndex, 0) << "\"--\" is stored as no account";
}

TEST(EntryDialogFill, EditShowsEveryFieldOfTheRecord)
{
    const Profile profile = withExpense(storedExpense());
    const EntryDialog dialog = editExpenseDialog(profile);
    EXPECT_EQ(dialog.record(), 1);
    EXPECT_EQ(test::shownText(dialog, kCategory), "Vehicle");
    EXPECT_TRUE(test::isTicked(dialog, kCustom));
    EXPECT_EQ(test::shownText(dialog, kCustomTitle), " Van lease ");
    EXPECT_EQ(test::shownText(dialog, kFrequency), "Fortnightly");
    EXPECT_EQ(test::shownText(dialog, kStartDay), "15");
    EXPECT_EQ(test::shownText(dialog, kStartMonth), "February");
    EXPECT_EQ(test::shownText(dialog, kStartYear), "1920");
    EXPECT_EQ(test::shownText(dialog, kEndDay), "28");
    EXPECT_EQ(test::shownText(dialog, kEndMonth), "December");
    EXPECT_EQ(test::shownText(dialog, kEndYear), "2050");
    EXPECT_TRUE(test::isTicked(dialog, kNoEndDate));
    EXPECT_EQ(test::shownText(dialog, kAccount), "Account #2");
    EXPECT_FALSE(test::isTicked(dialog, kPaidInCash));
    EXPECT_EQ(test::shownText(dialog, kAmount), "1500.00");
    // Reading back every unchanged control must give the stored record exactly.
    EXPECT_EQ(dialog.entry(), storedExpense()) << "submitting unchanged keeps the record";
}

struct FillCase {
    const char* name;
    std::function<void(Expense&)> stored;
    int id;
    int position; // -1: no selection
    std::function<void(Expense&)> readBack; // what Submit then stores
};

// Lets gtest print a case by its name instead of dumping the std::function members.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case's readBack gives the value the dialog stores for what it shows. Day and month read
// back 0 when nothing is selected, and the start year reads back 1919. With two accounts, position
// 2 is "--", read back as bank index 0.
const FillCase kFillCases[] = {
    { "AnEntryMovedToCashShowsNoAccount",
        [](Expense& e) {
            e.bankIndex = -1;
            e.paidInCash = 1;
        },
        kAccount, 2,
        [](Expense& e) {
            e.bankIndex = 0;
            e.paidInCash = 1;
        } },
    { "AnOldNoAccountValueShowsNoAccount", [](Expense& e) { e.bankIndex = 3; }, kAccount, 2,
        [](Expense& e) { e.bankIndex = 0; } },
    { "YearlyIsCode52", [](Expense& e) { e.frequency = FrequencyCode::Yearly; }, kFrequency, 5,
        [](Expense&) {} },
    { "AnUnknownCodeShowsOneOff", [](Expense& e) { e.frequency = static_cast<FrequencyCode>(3); },
        kFrequency, 0, [](Expense& e) { e.frequency = FrequencyCode::OneOff; } },
    { "AYearAfterTheListShowsNone", [](Expense& e) { e.startYear = 2051; }, kStartYear, -1,
        [](Expense& e) { e.startYear = 1919; } },
    { "AYearBeforeTheListShowsNone", [](Expense& e) { e.endYear = 1919; }, kEndYear, -1,
        [](Expense&) {} },
    { "DayZeroShowsNone", [](Expense& e) { e.startDay = 0; }, kStartDay, -1, [](Expense&) {} },
    { "MonthThirteenShowsNone", [](Expense& e) { e.endMonth = 13; }, kEndMonth, -1,
        [](Expense& e) { e.endMonth = 0; } },
    { "AnUnknownCategoryLeavesTheFirst", [](Expense& e) { e.title = "Rent / Mortgage"; }, kCategory,
        0, [](Expense& e) { e.title = "Rent/Mortgage"; } },
};

class ExpenseFill : public testing::TestWithParam<FillCase> { };

TEST_P(ExpenseFill, ShowsTheStoredValueAndReadsBackWhatItShows)
{
    const FillCase& c = GetParam();
    Expense stored = storedExpense();
    c.stored(stored);
    const Profile profile = withExpense(stored);
    const EntryDialog dialog = editExpenseDialog(profile);

    // Position -1 means no item is selected.
    EXPECT_EQ(test::selectedPosition(dialog, c.id), c.position);
    // Starts from the altered record, so fields the case does not touch must come back unchanged.
    Expense expected = stored;
    c.readBack(expected);
    EXPECT_EQ(dialog.entry(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpenseFill, testing::ValuesIn(kFillCases),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BankAccountDialogFill, ShowsAmountsWithTwoDecimals)
{
    Profile profile;
    profile.accounts.append({ "Main", 4, "Big Bank", 1234.5f, -20.0f });
    // The stored account type selects the item shown, and both amounts are shown with two
    // decimals.
    const BankAccountDialog dialog(DialogMode::Edit, 1, profile);
    EXPECT_EQ(test::shownText(dialog, control::account::kName), "Main");
    EXPECT_EQ(test::shownText(dialog, control::account::kType), "Post-Office Account");
    EXPECT_EQ(test::shownText(dialog, control::account::kBank), "Big Bank");
    EXPECT_EQ(test::shownText(dialog, control::account::kBalance), "1234.50");
    EXPECT_EQ(test::shownText(dialog, control::account::kOverdraft), "-20.00");
    EXPECT_EQ(dialog.account(), profile.accounts.record(1));
}

TEST(BankAccountDialogFill, ReadsTypedTextsAsTheyStandAndAmountsAsNumbers)
{
    const Profile profile;
    const BankAccountDialog dialog(DialogMode::Add, -1, profile);
    test::setText(dialog, control::account::kName, " Holiday ");
    test::setText(dialog, control::account::kBalance, "1500.75");
    test::setText(dialog, control::account::kOverdraft, "12,50");
    test::selectPosition(dialog, control::account::kType, -1);
    // The dialog alone stores the leading number of "12,50", which is 12. A type control with
    // nothing selected reads back -1, and an untouched bank field reads back as "".
    EXPECT_EQ(dialog.account(), (BankAccount { " Holiday ", -1, "", 1500.75f, 12.0f }));
}

TEST(BankTransactionDialogFill, OffersEveryAccountThenNoAccount)
{
    Profile profile = test::twoUnnamedAccounts();
    profile.accounts.append(test::namedAccount("Savings", "Big Bank"));
    profile.accounts.append(test::namedAccount("", "Post Office"));
    // Account 3 is preselected. A named account shows its name followed by its bank in brackets,
    // an unnamed one with a bank shows the bank, and one with neither shows "Account #n". "--"
    // comes last.
    const BankTransactionDialog dialog(TransactionKind::Withdrawal, 3, profile);
    const auto* list
        = qobject_cast<QComboBox*>(test::control(dialog, control::transaction::kAccount));
    ASSERT_NE(list, nullptr);
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    EXPECT_EQ(items,
        (QStringList { "Account #1", "Account #2", "Savings(Big Bank)", "Post Office", "--" }));
    EXPECT_EQ(test::shownText(dialog, control::transaction::kAccount), "Savings(Big Bank)");

    test::setText(dialog, control::transaction::kAmount, "2.675");
    const TransactionSubmission read = dialog.transaction();
    EXPECT_EQ(read.kind, TransactionKind::Withdrawal);
    EXPECT_EQ(read.account, 3);
    // The amount is kept as typed, without rounding to two decimals.
    EXPECT_EQ(read.amount, 2.675f);
    test::selectPosition(dialog, control::transaction::kAccount, 4);
    // The final "--" item is read back as account 0.
    EXPECT_EQ(dialog.transaction().account, 0);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    bool submits;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogKeys : public testing::TestWithParam<KeyCase> { };

TEST_P(DialogKeys, EnterSubmitsAndEscapeCancels)
{
    const Profile profile = test::twoUnnamedAccounts();
    BankTransactionDialog dialog(TransactionKind::Deposit, 1, profile);
    int submitted = 0;
    // Counts each emission of submitted, so a double submit would show up as 2.
    QObject::connect(&dialog, &BankTransactionDialog::submitted, [&] { ++submitted; });
    // The dialog is shown so that the key click reaches the focused amount field.
    dialog.show();
    auto* amount = static_cast<QLineEdit*>(test::control(dialog, control::transaction::kAmount));
    amount->setFocus();
    QTest::keyClick(amount, GetParam().key);
    EXPECT_EQ(submitted, GetParam().submits ? 1 : 0);
    // Return and Enter emit submitted and leave the dialog open. Escape emits nothing and hides
    // it.
    EXPECT_EQ(dialog.isVisible(), GetParam().submits) << "Escape closes the dialog";
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeys,
    testing::Values(KeyCase { "Return", Qt::Key_Return, true },
        KeyCase { "Enter", Qt::Key_Enter, true }, KeyCase { "Escape", Qt::Key_Escape, false }),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace cashvane

/*
 * Tests what Submit does with text typed into each amount field. Every field in kFields is paired
 * with every text in kTyped. The fixture loads the sample profile and sets the first account's
 * balance to zero. Accepted text is stored, the window closes, and no prompt is shown. Refused
 * text shows a single "Check Amount" message and leaves the profile as it was. The window then
 * stays open with the field's text selected for retyping.
 */
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/controls/ControlIds.h"

#include "model/Money.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <optional>

namespace cashvane::test {
namespace {

// What is typed in an amount field, and what Submit makes of it: the amount
// stored, or a "Check Amount" message and nothing stored.
struct Typed {
    const char* name;
    const char* text;
    // Empty for a refused text.
    std::optional<float> stored;
    const char* message; // for a refused text
};

// Blanks around a number, a leading point, a sign and an exponent are accepted. A refused text's
// message quotes it and the value its leading number gives, with two decimals: "1.234,56" stops at
// the comma as 1.234, shown as 1.23. Letters and a currency sign give 0.00.
const Typed kTyped[] = {
    { "Point", "12.50", 12.5f, nullptr },
    { "Negative", "-20", -20.0f, nullptr },
    { "LeadingPoint", ".5", 0.5f, nullptr },
    { "Exponent", "1e3", 1000.0f, nullptr },
    { "TheOfferedZero", "00.00", 0.0f, nullptr },
    { "Blanks", " 7.25 ", 7.25f, nullptr },
    { "DecimalComma", "12,50", std::nullopt,
        "\"12,50\" would be read as 12.00. Type amounts with a point for decimals, like 12.50." },
    { "ThousandsPoint", "1.234,56", std::nullopt,
        "\"1.234,56\" would be read as 1.23. Type amounts with a point for decimals, like "
        "12.50." },
    { "Letters", "abc", std::nullopt,
        "\"abc\" would be read as 0.00. Type amounts with a point for decimals, like 12.50." },
    { "CurrencySign", "£40", std::nullopt,
        "\"£40\" would be read as 0.00. Type amounts with a point for decimals, like 12.50." },
};

// The four fields an amount is typed into, each in its window.
struct AmountField {
    const char* name;
    int menu; // the menu item that opens the window
    EntryWindow window;
    int field;
    // The three add windows append a record, so the count gives the newest one. A deposit changes
    // account 1's balance.
    float (*stored)(const Profile&); // where Submit puts the amount
};

const AmountField kFields[] = {
    { "ExpenseAmount", menu::kAddExpense, EntryWindow::Expenses,
        expenseControl(control::entry::kAmount),
        [](const Profile& p) { return p.expenses.record(p.expenseCount()).amount; } },
    { "AccountBalance", menu::kAddAccount, EntryWindow::Accounts, control::account::kBalance,
        [](const Profile& p) { return p.accounts.record(p.bankCount()).balance; } },
    { "OverdraftLimit", menu::kAddAccount, EntryWindow::Accounts, control::account::kOverdraft,
        [](const Profile& p) { return p.accounts.record(p.bankCount()).overdraftLimit; } },
    // A deposit into the first account, which starts at 0.00 here.
    { "DepositAmount", menu::kDeposit, EntryWindow::Transactions, control::transaction::kAmount,
        [](const Profile& p) { return p.accounts.record(1).balance; } },
};

class AmountCheck : public ProgramFixture,
                    public testing::WithParamInterface<std::tuple<AmountField, Typed>> {
protected:
    AmountCheck()
    {
        loadSample();
        // With a zero balance, the balance after a deposit equals the amount deposited, so the
        // stored() reader can be checked against the typed value.
        reshapeProfile([](Profile& profile) { profile.accounts.record(1).balance = 0.0f; });
    }
};

TEST_P(AmountCheck, SubmitStoresAWholeAmountAndAsksAboutAnyOther)
{
    const auto& [where, typed] = GetParam();
    // The deposit window opens for the selected account, which makes account 1 the one whose
    // balance is read.
    program_->window().control<QTableWidget>(control::kBankingList)->selectRow(0);
    program_->menuCommand(where.menu);
    QDialog* window = program_->commands().dialogs().window(where.window);
    ASSERT_NE(window, nullptr);
    setText(*window, where.field, QString::fromUtf8(typed.text));
    const Profile before = program_->profile();
    // Queued for the "Check Amount" message. When the text is accepted, nothing takes it and shown
    // stays empty.
    prompts_.answer(Answer::Ok);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (withoutAccessKey(button->text()) == "Submit")
            button->click();
    }

    if (typed.stored) {
        EXPECT_EQ(where.stored(program_->profile()), *typed.stored);
        // A null window means Submit closed it after storing the amount.
        EXPECT_EQ(program_->commands().dialogs().window(where.window), nullptr);
        EXPECT_TRUE(prompts_.shown.empty());
        return;
    }
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].title, "Check Amount");
    EXPECT_EQ(prompts_.shown[0].text, QString::fromUtf8(typed.message));
    // The whole profile is compared, history included, not only the field's record.
    EXPECT_EQ(program_->profile(), before) << "nothing changes, no history line is written";
    ASSERT_EQ(program_->commands().dialogs().window(where.window), window) << "it stays open";
    // The field is taken from the same window that was checked to still be open.
    auto* field = qobject_cast<QLineEdit*>(control(*window, where.field));
    EXPECT_EQ(field->selectedText(), field->text()) << "the field is selected to type again";
}

// Test names join the field and the text, for example "ExpenseAmount_Point".
std::string caseName(const testing::TestParamInfo<std::tuple<AmountField, Typed>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Windows, AmountCheck,
    testing::Combine(testing::ValuesIn(kFields), testing::ValuesIn(kTyped)), caseName);

} // namespace
} // namespace cashvane::test

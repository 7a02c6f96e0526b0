/*
 * Tests RecordEditing, which opens the entry windows for adding and editing incomes, expenses,
 * accounts and transactions, and applies what they submit to a ProfileDocument. The fixture wires
 * a real window view, scripted prompts and HandBack, which routes each window's submission back
 * into the same RecordEditing. Pressing a window's Submit button therefore travels the whole path
 * into the profile. Tests set the windows' controls as a person would, then check the profile, its
 * history, which windows remain open, and how many times the view redrew.
 */
#include "ui/commands/RecordEditing.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/ui/dialogs/DialogTestSupport.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// A fixed clock, so added records and history entries are dated 31/03/2010.
const CalendarTime kNow = calendarTime(2010, 3, 31, 9, 0, 0);

// The window's side: a profile, scripted answers and a real window view,
// which counts the times it showed the figures.
class RecordEditingTest : public testing::Test {
protected:
    // handBack_ is built before editing_, which takes it by reference, so the pointer back to
    // editing_ can only be set once both exist.
    RecordEditingTest() { handBack_.editing = &editing_; }

    // Three incomes, two identical expenses charged to bankIndex 3, and three accounts; tests
    // treat row 0 as "no selected row" and count records from 1.
    static Profile startingProfile()
    {
        Profile profile;
        for (const char* title : { "Wages / Salary", "Pension", "Benefits" }) {
            IncomeSource income;
            income.title = title;
            profile.incomes.append(income);
        }
        Expense rent;
        rent.title = "Rent/Mortgage";
        // 3 refers to "Holiday", the third account appended below.
        rent.bankIndex = 3;
        profile.expenses.append(rent);
        profile.expenses.append(rent);
        for (const char* name : { "Main", "Savings", "Holiday" })
            profile.accounts.append(test::namedAccount(name, ""));
        return profile;
    }

    const Profile& profile() const { return document_.profile(); }

    // Adds records to the list until it holds all it can, as one change.
    void fill(ListKind list)
    {
        // Every list is filled up to RecordList<BankAccount>::kCapacity; the full-income test
        // expects its message to report 100.
        document_.edit(QStringLiteral("Fill"), [list](Profile& profile) {
            while (recordCount(profile, list) < RecordList<BankAccount>::kCapacity) {
                if (list == ListKind::Accounts)
                    addBankAccount(profile, {}, kNow);
                else
                    addEntry(profile, list, {}, kNow);
            }
            return EditResult::Done;
        });
    }

    QDialog* window(EntryWindow which) const { return editing_.dialogs().window(which); }

    // Presses the window's own Submit or Cancel button, as a person would.
    void press(EntryWindow which, const char* caption) const
    {
        QDialog* dialog = window(which);
        // The number is used only in failure messages.
        const int number = static_cast<int>(which);
        // ASSERT inside a helper returns only from press, so the calling test carries on after the
        // failure is recorded.
        ASSERT_NE(dialog, nullptr) << "window " << number << " is not open";
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // Captions are compared without their access-key marker, so a button shown with a
            // keyboard shortcut still matches.
            if (test::withoutAccessKey(button->text()) == caption) {
                button->click();
                // The first matching button is clicked. If none matches, ADD_FAILURE records the
                // failure without stopping the test.
                return;
            }
        }
        ADD_FAILURE() << "window " << number << " has no " << caption << " button";
    }
    void submit(EntryWindow which) const { press(which, "Submit"); }
    void cancel(EntryWindow which) const { press(which, "Cancel"); }

    // The view counts its own redraws; tests expect one per applied change and none when nothing
    // changed.
    int passes() const { return view_.passes(); }

    // Hands what the windows submit straight back, as the window's commands
    // do.
    struct HandBack final : SubmissionHandler {
        RecordEditing* editing = nullptr;
        // Each submission goes to the matching RecordEditing::submit overload, and its result is
        // handed back to the window unchanged.
        bool submitEntry(const EntrySubmission& s) override { return editing->submit(s); }
        bool submitAccount(const AccountSubmission& s) override { return editing->submit(s); }
        bool submitTransaction(const TransactionSubmission& s) override
        {
            return editing->submit(s);
        }
    };

    // Members are initialised in declaration order, so the document, prompts, events, view and
    // handBack_ all exist before editing_ is built from them.
    ProfileDocument document_ { startingProfile() };
    test::ScriptedPrompts prompts_;
    NoWindowEvents events_;
    // Fixed image sizes, a fixed clock and a random source seeded with 1 keep every run identical.
    WindowView view_ { document_,
        { QImage(560, 50, QImage::Format_RGB32),
            [] { return QImage(300, 220, QImage::Format_RGB32); } },
        { kNow, [] { return kNow; }, std::make_unique<SeededRandom>(1), QString() }, events_,
        std::chrono::milliseconds(0) };
    HandBack handBack_;
    RecordEditing editing_ { prompts_, document_, view_, handBack_ };
};

TEST_F(RecordEditingTest, SubmitAfterAddThenEditEditsTheSelectedRecord)
{
    // An add followed by an edit in the same list reuses the one Incomes window. It is retitled
    // for editing, and its submit changes record 2 instead of appending, so the count stays at 3.
    editing_.add(ListKind::Incomes);
    editing_.edit(ListKind::Incomes, 2);
    QDialog* dialog = window(EntryWindow::Incomes);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Edit Income Source");
    // Category position 3 is expected to be "Dividends", which becomes the record's title.
    test::selectPosition(*dialog, test::incomeControl(control::entry::kCategory), 3);
    // "45.10" is parsed and held as the float 45.1f.
    test::setText(*dialog, test::incomeControl(control::entry::kAmount), "45.10");

    submit(EntryWindow::Incomes);

    EXPECT_EQ(profile().incomeCount(), 3);
    EXPECT_EQ(profile().incomes.record(2).title, "Dividends");
    EXPECT_EQ(profile().incomes.record(2).amount, 45.1f);
    // History entry 1 holds the newest action, as in each test here.
    EXPECT_EQ(profile().history.entry(1).actionText, "Edit Income: Dividends");
    EXPECT_FALSE(profile().profileSaved);
    EXPECT_EQ(passes(), 1);
    EXPECT_EQ(window(EntryWindow::Incomes), nullptr) << "Submit closes the dialog";
}

TEST_F(RecordEditingTest, AddAppendsWithTheDialogsDefaults)
{
    // Submitting the untouched dialog records its defaults: the first category, Monthly, kNow's
    // date, account 1 and amount 0. The result is appended as expense 3.
    editing_.add(ListKind::Expenses);
    submit(EntryWindow::Expenses);

    ASSERT_EQ(profile().expenseCount(), 3);
    const Expense& added = profile().expenses.record(3);
    EXPECT_EQ(added.title, "Rent/Mortgage");
    EXPECT_EQ(added.frequency, FrequencyCode::Monthly);
    EXPECT_EQ(added.startDay, 31);
    EXPECT_EQ(added.startMonth, 3);
    EXPECT_EQ(added.startYear, 2010);
    EXPECT_EQ(added.bankIndex, 1);
    EXPECT_EQ(added.amount, 0.0f);
    EXPECT_EQ(
        profile().history.entry(1), (HistoryEntry { "31/03/2010", "Add Expense: Rent/Mortgage" }));
}

// Row 0 means nothing is selected, and expense 3 does not exist, since there are only two. Neither
// call may open a window, change the profile or redraw.
TEST_F(RecordEditingTest, EditAndRemoveWithoutASelectedRowDoNothing)
{
    const Profile before = profile();
    editing_.edit(ListKind::Accounts, 0);
    editing_.remove(ListKind::Incomes, 0);
    editing_.remove(ListKind::Expenses, 3);
    EXPECT_EQ(window(EntryWindow::Accounts), nullptr);
    EXPECT_EQ(profile(), before);
    EXPECT_EQ(passes(), 0);
}

TEST_F(RecordEditingTest, CancelClosesAndChangesNothing)
{
    const Profile before = profile();
    editing_.edit(ListKind::Accounts, 1);
    // The typed name is discarded, because Cancel submits nothing.
    test::setText(*window(EntryWindow::Accounts), control::account::kName, "Renamed");
    cancel(EntryWindow::Accounts);
    EXPECT_EQ(window(EntryWindow::Accounts), nullptr);
    EXPECT_EQ(profile(), before);
}

// Income 3 is being edited when income 2 is removed. Income 3 then becomes income 2, so its window
// is closed rather than left pointing at the wrong record.
TEST_F(RecordEditingTest, ARemovalClosesAnEditOfTheRecordsItMoved)
{
    editing_.edit(ListKind::Incomes, 3);
    editing_.edit(ListKind::Expenses, 1);
    // Income 2 is "Pension", as the history entry below shows.
    editing_.remove(ListKind::Incomes, 2);
    EXPECT_EQ(window(EntryWindow::Incomes), nullptr) << "income 3 is now income 2";
    EXPECT_NE(window(EntryWindow::Expenses), nullptr) << "the expenses did not move";
    EXPECT_EQ(profile().history.entry(1).actionText, "Delete Income: Pension");
    EXPECT_EQ(passes(), 1);

    // Income 1 sits before the removed row, so its index is unchanged and its window stays open.
    editing_.edit(ListKind::Incomes, 1);
    editing_.remove(ListKind::Incomes, 2);
    EXPECT_NE(window(EntryWindow::Incomes), nullptr) << "income 1 did not move";
}

TEST_F(RecordEditingTest, AccountListsOfOpenDialogsFollowARemovedAccount)
{
    editing_.edit(ListKind::Expenses, 1); // charged to Holiday, account 3
    editing_.registerTransaction(TransactionKind::Deposit, 2); // Savings
    // Removing Savings makes Holiday account 2. The expense window still shows Holiday and must
    // now submit index 2. The deposit window had Savings selected, so it falls back to "--".
    editing_.remove(ListKind::Accounts, 2);

    EXPECT_EQ(test::shownText(
                  *window(EntryWindow::Expenses), test::expenseControl(control::entry::kAccount)),
        "Holiday");
    EXPECT_EQ(
        test::shownText(*window(EntryWindow::Transactions), control::transaction::kAccount), "--");
    submit(EntryWindow::Expenses);
    EXPECT_EQ(profile().expenses.record(1).bankIndex, 2) << "still Holiday";
    submit(EntryWindow::Transactions);
    // With no account left selected, the deposit records 0.00 and nothing after the arrow.
    EXPECT_EQ(profile().history.entry(1).actionText, "Deposit: 0.00->");
}

TEST_F(RecordEditingTest, AnAddedOrRenamedAccountReachesOpenDialogs)
{
    editing_.add(ListKind::Incomes);
    // With three accounts, position 3 is the "--" entry that follows them.
    test::selectPosition(
        *window(EntryWindow::Incomes), test::incomeControl(control::entry::kAccount), 3); // "--"
    editing_.edit(ListKind::Accounts, 1);
    test::setText(*window(EntryWindow::Accounts), control::account::kName, "Current");
    submit(EntryWindow::Accounts);
    // After the rename and the add, the open income window keeps "--" selected, but its list now
    // shows "Current" at position 0 and the new default "Account #4" at position 3.
    editing_.add(ListKind::Accounts);
    submit(EntryWindow::Accounts);

    QDialog& income = *window(EntryWindow::Incomes);
    EXPECT_EQ(test::shownText(income, test::incomeControl(control::entry::kAccount)), "--");
    test::selectPosition(income, test::incomeControl(control::entry::kAccount), 0);
    EXPECT_EQ(test::shownText(income, test::incomeControl(control::entry::kAccount)), "Current");
    test::selectPosition(income, test::incomeControl(control::entry::kAccount), 3);
    EXPECT_EQ(test::shownText(income, test::incomeControl(control::entry::kAccount)), "Account #4");
    submit(EntryWindow::Incomes);
    // The new income is appended as record 4 and bound to the fourth account.
    EXPECT_EQ(profile().incomes.record(4).bankIndex, 4);
}

TEST_F(RecordEditingTest, ADepositThroughTheDialogIsHeldInSinglePrecision)
{
    editing_.registerTransaction(TransactionKind::Deposit, 2);
    // A balance of 102.675f after a 2.675 deposit means Savings started at 100. 2.675 held in
    // binary is just below 2.675, so the history's two-place text reads 2.67.
    test::setText(*window(EntryWindow::Transactions), control::transaction::kAmount, "2.675");
    submit(EntryWindow::Transactions);
    EXPECT_EQ(profile().accounts.record(2).balance, 102.675f);
    EXPECT_EQ(profile().history.entry(1).actionText, "Deposit: 2.67->Savings");

    // Account 0 means none is chosen, so the account control has no selection (position -1).
    editing_.registerTransaction(TransactionKind::Withdrawal, 0);
    EXPECT_EQ(
        test::selectedPosition(*window(EntryWindow::Transactions), control::transaction::kAccount),
        -1);
    // An empty amount is submitted as 0.00, and the history names no account.
    test::setText(*window(EntryWindow::Transactions), control::transaction::kAmount, "");
    submit(EntryWindow::Transactions);
    EXPECT_EQ(profile().history.entry(1).actionText, "Withdraw: 0.00->");
    EXPECT_EQ(passes(), 2);
}

TEST_F(RecordEditingTest, AFullListRefusesAnAddWithAMessage)
{
    fill(ListKind::Incomes);
    const Profile before = profile();
    // This Ok answers the "List Full" message, the only prompt expected.
    prompts_.answer(Answer::Ok);

    editing_.add(ListKind::Incomes);

    EXPECT_EQ(window(EntryWindow::Incomes), nullptr);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].title, "List Full");
    EXPECT_EQ(prompts_.shown[0].text,
        "This profile already holds 100 income sources.\nRemove one before adding another.");
    EXPECT_EQ(profile(), before);
}

TEST_F(RecordEditingTest, AListThatFilledWhileTheDialogWasOpenKeepsItOpen)
{
    // The window is opened while there is room. The list then fills behind it, so the submit is
    // refused with a message, while the window stays open and keeps its text.
    editing_.add(ListKind::Accounts);
    test::setText(*window(EntryWindow::Accounts), control::account::kName, "Typed meanwhile");
    fill(ListKind::Accounts);
    const Profile before = profile();
    prompts_.answer(Answer::Ok);

    submit(EntryWindow::Accounts);

    EXPECT_EQ(profile(), before);
    EXPECT_EQ(prompts_.shown.size(), 1u);
    ASSERT_NE(window(EntryWindow::Accounts), nullptr) << "what was typed is not lost";
    EXPECT_EQ(test::shownText(*window(EntryWindow::Accounts), control::account::kName),
        "Typed meanwhile");
}

TEST_F(RecordEditingTest, ANewProfileClosesEveryDialog)
{
    editing_.add(ListKind::Incomes);
    editing_.edit(ListKind::Expenses, 1);
    editing_.edit(ListKind::Accounts, 1);
    editing_.registerTransaction(TransactionKind::Deposit, 1);
    // Replacing the profile must close every entry window, the transaction window included.
    editing_.profileReplaced();
    // Each window is checked in turn, and its number is streamed so a failure names the window
    // left open.
    for (const EntryWindow which : kEntryWindows)
        EXPECT_EQ(window(which), nullptr) << static_cast<int>(which);
}

} // namespace
} // namespace cashvane

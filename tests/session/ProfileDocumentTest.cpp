/*
 * Tests how ProfileDocument turns changes to its profile into undoable steps and announces them.
 * An edit or change list that altered something becomes one step, and one that altered nothing
 * becomes none. Undo, redo, replacing the profile, taking the file side and clearing the history
 * each give their own announcement. The fixture records every announcement together with the
 * expense count the document held at that moment, so a test can tell whether a change was complete
 * when it was announced.
 */
#include "session/ProfileDocument.h"

#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <vector>

namespace cashvane {
namespace {

const CalendarTime kThen = calendarTime(2010, 8, 13, 9, 30, 0);

// Rent/Mortgage comes first, so record 1 is Rent/Mortgage and record 2 is Gym.
Profile twoExpenses()
{
    Profile profile;
    profile.profileName = QStringLiteral("Sam");
    for (const char* title : { "Rent/Mortgage", "Gym" }) {
        Expense expense;
        expense.title = title;
        profile.expenses.append(expense);
    }
    return profile;
}

// A document on two expenses, and every change it announced, with the
// profile as each follower found it.
class Document : public testing::Test {
protected:
    Document()
    {
        // The count is read inside the handler, so it shows the profile as followers would find
        // it: 1 after removing one of two means the removal was done before the announcement.
        QObject::connect(&document_, &ProfileDocument::changed, [this](DocumentChange change) {
            heard_.push_back(change);
            expensesHeard_.push_back(document_.profile().expenseCount());
        });
    }

    EditResult removeFirst()
    {
        // Records count from 1, so this removes Rent/Mortgage.
        return document_.edit(QStringLiteral("Remove Expense"),
            [](Profile& profile) { return removeExpense(profile, 1, kThen); });
    }
    QString newestLine() const { return document_.profile().history.entry(1).actionText; }

    ProfileDocument document_ { twoExpenses() };
    std::vector<DocumentChange> heard_;
    std::vector<int> expensesHeard_;
};

using C = DocumentChange;

TEST_F(Document, AnEditIsOneStepAnnouncedOnceItIsComplete)
{
    EXPECT_EQ(removeFirst(), EditResult::Done);
    EXPECT_EQ(heard_, std::vector { C::Records });
    EXPECT_EQ(expensesHeard_, std::vector { 1 }) << "followers see the change made";
    ASSERT_NE(document_.steps().toUndo(), nullptr);
    // The step's name joins the edit's label with the removed title.
    EXPECT_EQ(document_.steps().toUndo()->name, "Remove Expense: Rent/Mortgage");
    EXPECT_FALSE(document_.profile().profileSaved);
}

TEST_F(Document, AnEditThatChangedNothingIsNoStepAndNotAnnounced)
{
    // Index 7 is past the two records, so the command finds nothing and the document stays as it
    // was.
    const EditResult result = document_.edit(QStringLiteral("Remove Expense"),
        [](Profile& profile) { return removeExpense(profile, 7, kThen); });
    EXPECT_EQ(result, EditResult::NoSuchRecord);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(document_.steps().toUndo(), nullptr);
}

TEST_F(Document, UndoAndRedoWriteTheirLinesAndAreAnnounced)
{
    removeFirst();
    Profile saved = document_.profile();
    saved.profileSaved = true;
    // The document is marked saved through the file side, so the test can see undo mark it unsaved
    // again.
    document_.keepFileState(saved);

    document_.undo(kThen);
    EXPECT_EQ(document_.profile().expenses, twoExpenses().expenses);
    EXPECT_EQ(newestLine(), "Undo: Delete Expense: Rent/Mortgage");
    EXPECT_FALSE(document_.profile().profileSaved);
    document_.redo(kThen);
    EXPECT_EQ(document_.profile().expenseCount(), 1);
    EXPECT_EQ(newestLine(), "Redo: Delete Expense: Rent/Mortgage");
    // Records for the edit, FileState for taking the saved state, then one Steps for the undo and
    // one for the redo.
    EXPECT_EQ(heard_, (std::vector { C::Records, C::FileState, C::Steps, C::Steps }));

    document_.redo(kThen);
    EXPECT_EQ(heard_.size(), 4u) << "nothing to redo: nothing happens";
}

TEST_F(Document, AChangeListIsOneStepCountingTheCommandsThatChangedIt)
{
    Expense phone;
    phone.title = QStringLiteral("Phone");
    // Removing record 9 finds nothing, while removing record 2 (Gym) and adding Phone each change
    // the list, so 2 of the 3 commands count.
    const ChangeList changes { RecordRemoval { ListKind::Expenses, 9 },
        RecordRemoval { ListKind::Expenses, 2 }, EntryAddition { ListKind::Expenses, phone } };

    EXPECT_EQ(document_.apply(changes, QStringLiteral("What If"), kThen), 2);
    EXPECT_EQ(heard_, std::vector { C::Steps });
    ASSERT_NE(document_.steps().toUndo(), nullptr);
    EXPECT_EQ(document_.steps().toUndo()->name, "What If: 2 changes");
    // The newest history line comes from the last command in the list.
    EXPECT_EQ(newestLine(), "Add Expense: Phone");

    document_.undo(kThen);
    EXPECT_EQ(document_.profile().expenses, twoExpenses().expenses) << "one step takes all back";
}

TEST_F(Document, AChangeListThatChangesNothingIsNoStep)
{
    // The profile has no incomes, so removing income 1 finds nothing.
    const ChangeList none { RecordRemoval { ListKind::Incomes, 1 } };
    EXPECT_EQ(document_.apply(none, QStringLiteral("What If"), kThen), 0);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(document_.steps().toUndo(), nullptr);
}

TEST_F(Document, AnotherProfileLeavesNoStepOfTheOldOne)
{
    removeFirst();
    document_.replace(Profile {});
    EXPECT_EQ(heard_, (std::vector { C::Records, C::Replaced }));
    EXPECT_EQ(document_.steps().toUndo(), nullptr);
    EXPECT_EQ(document_.profile(), Profile {});
}

TEST_F(Document, TheFileSideIsAnnouncedOnlyWhenItChanged)
{
    Profile bound = twoExpenses();
    bound.expenses.clear(); // not the file side: the records stay the document's
    document_.keepFileState(bound);
    EXPECT_TRUE(heard_.empty());

    // A new path and name make the file side differ from the document's, so this call is announced
    // once.
    bound.sessionPath = QStringLiteral("/home/sam/Sam.cfp");
    bound.profileName = QStringLiteral("Sam Reyes");
    document_.keepFileState(bound);
    EXPECT_EQ(heard_, std::vector { C::FileState });
    EXPECT_EQ(document_.profile().sessionPath, bound.sessionPath);
    EXPECT_EQ(document_.profile().profileName, "Sam Reyes");
    EXPECT_EQ(document_.profile().expenseCount(), 2);
}

TEST_F(Document, ClearingTheHistoryForgetsTheStepsButNotWhetherSaved)
{
    removeFirst();
    // Clearing empties both the undo steps and the history log, but it leaves the unsaved mark
    // from the edit.
    document_.clearHistory();
    EXPECT_EQ(heard_, (std::vector { C::Records, C::HistoryCleared }));
    EXPECT_EQ(document_.steps().toUndo(), nullptr);
    EXPECT_EQ(document_.profile().history, HistoryLog {});
    EXPECT_FALSE(document_.profile().profileSaved);
}

} // namespace
} // namespace cashvane

#pragma once

#include "model/Profile.h"

#include <QString>

#include <deque>
#include <optional>

// The steps Undo and Redo take back and do again. A step is one editing
// command: the records as they were before it and after it, the history line
// it wrote, and its name as the menus show it with what it acted on
// ("Remove Expense: Rent/Mortgage"). Only the lists the command changed are
// kept. A new step empties the steps to redo; the oldest steps go beyond
// kLimit.
namespace cashvane {

// The profile's three lists, or those of them a step changed.
struct RecordsState {
    std::optional<RecordList<IncomeSource>> incomes;
    std::optional<RecordList<Expense>> expenses;
    std::optional<RecordList<BankAccount>> accounts;

    // Puts the lists it holds into the profile.
    void applyTo(Profile& profile) const;
};

struct UndoStep {
    QString name;
    QString line; // the history line the command wrote
    RecordsState before;
    RecordsState after;
};

// The step from `before` to the profile as it is now, keeping only the lists
// that differ.
UndoStep stepTo(const Profile& before, const Profile& now, QString name, QString line);

class UndoSteps {
public:
    static constexpr int kLimit = 100;

    void push(UndoStep step);
    void clear();

    // The step Undo would take back, or Redo do again; null for none.
    const UndoStep* toUndo() const;
    const UndoStep* toRedo() const;
    // Moves that step to the other stack and returns it.
    UndoStep undone();
    UndoStep redone();

private:
    std::deque<UndoStep> undo_;
    std::deque<UndoStep> redo_;
};

} // namespace cashvane

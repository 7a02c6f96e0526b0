/*
 * Builds undo steps by comparing a profile before and after a command, keeping only the lists that
 * changed. Two deques hold the steps, and undo and redo each move the newest step from one deque
 * to the other. Applying a step's before or after state writes back only the lists that state
 * holds.
 */
#include "UndoSteps.h"

#include <cassert>

namespace cashvane {

void RecordsState::applyTo(Profile& profile) const
{
    if (incomes)
        profile.incomes = *incomes;
    if (expenses)
        profile.expenses = *expenses;
    if (accounts)
        profile.accounts = *accounts;
}

namespace {

template <typename Record>
void keepIfChanged(std::optional<RecordList<Record>>& beforeSlot,
    std::optional<RecordList<Record>>& afterSlot, const RecordList<Record>& before,
    const RecordList<Record>& after)
{
    // An unchanged list leaves both slots empty, so applyTo leaves that list in the profile
    // untouched in either direction.
    if (before == after)
        return;
    beforeSlot = before;
    afterSlot = after;
}

} // namespace

UndoStep stepTo(const Profile& before, const Profile& now, QString name, QString line)
{
    UndoStep step { std::move(name), std::move(line), {}, {} };
    keepIfChanged(step.before.incomes, step.after.incomes, before.incomes, now.incomes);
    keepIfChanged(step.before.expenses, step.after.expenses, before.expenses, now.expenses);
    keepIfChanged(step.before.accounts, step.after.accounts, before.accounts, now.accounts);
    return step;
}

void UndoSteps::push(UndoStep step)
{
    undo_.push_back(std::move(step));
    // At the 101st step the oldest one is dropped from the front. Any new step also empties the
    // redo stack.
    if (undo_.size() > kLimit)
        undo_.pop_front();
    redo_.clear();
}

void UndoSteps::clear()
{
    undo_.clear();
    redo_.clear();
}

const UndoStep* UndoSteps::toUndo() const
{
    return undo_.empty() ? nullptr : &undo_.back();
}

const UndoStep* UndoSteps::toRedo() const
{
    return redo_.empty() ? nullptr : &redo_.back();
}

UndoStep UndoSteps::undone()
{
    assert(!undo_.empty());
    // The moved step is returned as a copy of the element now at the back of the other deque.
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return redo_.back();
}

UndoStep UndoSteps::redone()
{
    assert(!redo_.empty());
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back();
}

} // namespace cashvane

#pragma once

#include "model/ListKind.h"

// The four entry windows, by the number each is known by: its object name is
// "window-" followed by it. The first three add and edit the records of the
// profile's three lists, in the lists' order; the fourth registers deposits
// and withdrawals. At most one of each is open at a time.
namespace cashvane {

enum class EntryWindow { Incomes = 1, Expenses, Accounts, Transactions };

constexpr EntryWindow entryWindowOf(ListKind list)
{
    return static_cast<EntryWindow>(
        static_cast<int>(list) + static_cast<int>(EntryWindow::Incomes));
}

static_assert(entryWindowOf(ListKind::Incomes) == EntryWindow::Incomes);
static_assert(entryWindowOf(ListKind::Expenses) == EntryWindow::Expenses);
static_assert(entryWindowOf(ListKind::Accounts) == EntryWindow::Accounts);

inline constexpr EntryWindow kEntryWindows[] = { EntryWindow::Incomes, EntryWindow::Expenses,
    EntryWindow::Accounts, EntryWindow::Transactions };

} // namespace cashvane

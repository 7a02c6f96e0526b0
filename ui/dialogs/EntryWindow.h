#pragma once

// The four entry windows, by the number each is known by: its object name is
// "window-" followed by it. At most one of each is open at a time.
namespace cashvane {

enum class EntryWindow { Incomes = 1, Expenses = 2, Accounts = 3, Transactions = 4 };

inline constexpr EntryWindow kEntryWindows[] = { EntryWindow::Incomes, EntryWindow::Expenses,
    EntryWindow::Accounts, EntryWindow::Transactions };

} // namespace cashvane

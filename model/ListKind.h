#pragma once

// The three lists of a profile, and the two kinds of bank transaction, as the
// window's menus, pages, entry windows and commands name them.
namespace cashvane {

enum class ListKind { Incomes, Expenses, Accounts };

inline constexpr ListKind kListKinds[]
    = { ListKind::Incomes, ListKind::Expenses, ListKind::Accounts };

enum class TransactionKind { Deposit, Withdrawal };

} // namespace cashvane

#pragma once

#include "ListKind.h"

#include <QLatin1StringView>
#include <QStringView>

#include <optional>

// The words the program uses for each of the profile's lists, so that a
// message, a menu and a file all name a list the same way. Which words a
// sentence needs around them is left to the sentence.
namespace cashvane {

struct ListKindNames {
    ListKind list;
    QLatin1StringView key; // in the what-if's JSON and the command line's output
    QLatin1StringView records; // in a sentence about a number of them
    QLatin1StringView item; // one record, as the menus and the What If table name it
};

inline constexpr ListKindNames kListKindNames[] = {
    { ListKind::Incomes, QLatin1StringView("incomes"), QLatin1StringView("income sources"),
        QLatin1StringView("Income") },
    { ListKind::Expenses, QLatin1StringView("expenses"), QLatin1StringView("expenses"),
        QLatin1StringView("Expense") },
    { ListKind::Accounts, QLatin1StringView("accounts"), QLatin1StringView("bank accounts"),
        QLatin1StringView("Bank Account") },
};

// The table is in the order of the enum, so a list's row is found by its
// number.
constexpr const ListKindNames& namesOf(ListKind list)
{
    return kListKindNames[static_cast<int>(list)];
}

static_assert(namesOf(ListKind::Incomes).list == ListKind::Incomes);
static_assert(namesOf(ListKind::Expenses).list == ListKind::Expenses);
static_assert(namesOf(ListKind::Accounts).list == ListKind::Accounts);

// The list whose key is exactly `key`, or none.
std::optional<ListKind> listKindOfKey(QStringView key);

} // namespace cashvane

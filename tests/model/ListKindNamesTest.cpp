#include "model/ListKindNames.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <optional>

namespace cashvane {
namespace {

// The words the window's messages and menus, the session reader, the what-if
// files and the command line's output are written with: a change here
// changes what every one of them shows.
TEST(ListKindNames, EachListHasItsWords)
{
    struct Case {
        ListKind list;
        const char* key;
        const char* records;
        const char* item;
    };
    const Case cases[] = {
        { ListKind::Incomes, "incomes", "income sources", "Income" },
        { ListKind::Expenses, "expenses", "expenses", "Expense" },
        { ListKind::Accounts, "accounts", "bank accounts", "Bank Account" },
    };
    for (const Case& c : cases) {
        const ListKindNames& names = namesOf(c.list);
        EXPECT_EQ(names.list, c.list);
        EXPECT_EQ(QString(names.key), c.key);
        EXPECT_EQ(QString(names.records), c.records);
        EXPECT_EQ(QString(names.item), c.item);
    }
}

TEST(ListKindNames, AKeyNamesItsListExactly)
{
    for (const ListKind list : kListKinds) {
        EXPECT_EQ(listKindOfKey(QString(namesOf(list).key)), list)
            << QString(namesOf(list).key).toStdString();
    }
    const char* unknown[] = { "", "Incomes", "income", "income sources", " expenses", "bank" };
    for (const char* key : unknown)
        EXPECT_EQ(listKindOfKey(QString::fromLatin1(key)), std::nullopt) << key;
}

} // namespace
} // namespace cashvane

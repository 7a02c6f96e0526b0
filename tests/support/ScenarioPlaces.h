#pragma once

#include "engine/scenario/Scenario.h"

// Where a what-if change points, as the cases name it: the k-th income
// source or expense, from 1.
namespace cashvane::test {

inline EntryPlace income(int k)
{
    return { ListKind::Incomes, k };
}

inline EntryPlace expense(int k)
{
    return { ListKind::Expenses, k };
}

} // namespace cashvane::test

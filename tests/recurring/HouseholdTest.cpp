#include "engine/recurring/RecurringFinder.h"
#include "tests/household/FinderQuality.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cashvane {
namespace {

QString described(ListKind list, const QString& key, Cycle cycle, Cents amount, bool active)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(list == ListKind::Incomes ? "in" : "out", key, cycleName(cycle))
        .arg(amount)
        .arg(active ? "active" : "ended");
}

// A year of one household: the finder finds what recurs in it, each with
// its cycle, amount and whether it still runs, and nothing else.
TEST(Household, AYearIsFoundExactly)
{
    test::HouseholdShape shape;
    shape.seed = 3;
    shape.months = 12;
    const test::HouseholdStatement statement = test::householdStatement(shape);
    ASSERT_GT(statement.recurring.size(), 10u);
    QStringList expected;
    for (const test::RecurringTruth& truth : statement.recurring)
        expected << described(truth.list, truth.key, truth.cycle, truth.amount, truth.active);
    FinderInput input;
    input.historyEnd = statement.last;
    QStringList found;
    for (const FoundSeries& series : findRecurring(statement.lines, input).found)
        found << described(series.list, series.key, series.cycle, series.amount, series.active);
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

// Over households of 26 months, at least 95% of the active recurring items
// are found at their cycle and amount, and at least 95% of what is proposed
// recurs.
TEST(Household, RecallAndPrecisionOverManySeeds)
{
    test::FinderQuality total;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        test::HouseholdShape shape;
        shape.seed = seed;
        const test::HouseholdStatement statement = test::householdStatement(shape);
        FinderInput input;
        input.historyEnd = statement.last;
        total += test::finderQuality(statement, findRecurring(statement.lines, input));
    }
    EXPECT_GT(total.activeItems, 500);
    EXPECT_GE(total.recall(), 0.95) << total.missed.join(u'\n').toStdString();
    EXPECT_GE(total.precision(), 0.95) << total.unreal.join(u'\n').toStdString();
}

} // namespace
} // namespace cashvane

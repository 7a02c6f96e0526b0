/*
 * Scores RecurringFindings against the recurring items a made-up statement is known to contain.
 * One pass over the active truths counts recall and names the items missed; a second pass over
 * active series not already in the plan counts precision and names unreal proposals. Finding an
 * item needs list, key, cycle and amount, while a proposal is real on list, key and cycle alone.
 * Scores of many statements add up with operator+=.
 */
#include "FinderQuality.h"

#include <algorithm>
#include <cstdlib>

namespace cashvane::test {

namespace {

bool sameItem(const RecurringTruth& truth, const FoundSeries& series)
{
    return truth.list == series.list && truth.key == series.key && truth.cycle == series.cycle;
}

bool sameAmount(const RecurringTruth& truth, const FoundSeries& series)
{
    // A fixed truth needs an exact, fixed series. A variable truth accepts either kind within a
    // cent: 4999 matches 4998 to 5000.
    if (!truth.variable)
        return !series.variable && series.amount == truth.amount;
    return std::abs(series.amount - truth.amount) <= 1;
}

QString described(const QString& key, Cycle cycle, Cents amount)
{
    return QStringLiteral("%1 %2 %3").arg(key, cycleName(cycle)).arg(amount);
}

} // namespace

FinderQuality& FinderQuality::operator+=(const FinderQuality& other)
{
    activeItems += other.activeItems;
    foundItems += other.foundItems;
    proposals += other.proposals;
    realProposals += other.realProposals;
    missed += other.missed;
    unreal += other.unreal;
    return *this;
}

double FinderQuality::recall() const
{
    // With nothing to measure the ratio counts as perfect, 1.0, instead of dividing by zero.
    return activeItems == 0 ? 1.0 : static_cast<double>(foundItems) / activeItems;
}

double FinderQuality::precision() const
{
    return proposals == 0 ? 1.0 : static_cast<double>(realProposals) / proposals;
}

FinderQuality finderQuality(const HouseholdStatement& statement, const RecurringFindings& findings)
{
    FinderQuality quality;
    for (const RecurringTruth& truth : statement.recurring) {
        if (!truth.active)
            continue;
        ++quality.activeItems;
        const bool found = std::any_of(
            findings.found.begin(), findings.found.end(), [&](const FoundSeries& series) {
                return series.active && sameItem(truth, series) && sameAmount(truth, series);
            });
        if (found)
            ++quality.foundItems;
        else
            quality.missed << described(truth.key, truth.cycle, truth.amount);
    }
    for (const FoundSeries& series : findings.found) {
        // Series the plan already holds are not proposals and count toward neither side.
        if (!series.active || series.inPlan)
            continue;
        ++quality.proposals;
        const bool real = std::any_of(statement.recurring.begin(), statement.recurring.end(),
            [&](const RecurringTruth& truth) { return truth.active && sameItem(truth, series); });
        if (real)
            ++quality.realProposals;
        else
            quality.unreal << described(series.key, series.cycle, series.amount);
    }
    return quality;
}

} // namespace cashvane::test

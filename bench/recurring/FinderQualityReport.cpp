#include "engine/recurring/RecurringFinder.h"
#include "tests/household/FinderQuality.h"

#include <cstdio>
#include <cstdlib>

// The finder's recall and precision over many made-up households of 26
// months, with what it missed and what it proposed wrongly. Run from the
// build folder:
//   bench/recurring/finder_quality [SEEDS]      (default 200)
int main(int argc, char** argv)
{
    using namespace cashvane;
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 200;
    test::FinderQuality total;
    for (int seed = 1; seed <= seeds; ++seed) {
        test::HouseholdShape shape;
        shape.seed = static_cast<std::uint64_t>(seed);
        const test::HouseholdStatement statement = test::householdStatement(shape);
        FinderInput input;
        input.historyEnd = statement.last;
        const test::FinderQuality quality
            = test::finderQuality(statement, findRecurring(statement.lines, input));
        for (const QString& missed : quality.missed)
            std::printf("seed %d missed: %s\n", seed, qPrintable(missed));
        for (const QString& unreal : quality.unreal)
            std::printf("seed %d not real: %s\n", seed, qPrintable(unreal));
        total += quality;
    }
    std::printf("households %d, active items %d, found %d (recall %.2f%%), proposals %d, real %d "
                "(precision %.2f%%)\n",
        seeds, total.activeItems, total.foundItems, 100.0 * total.recall(), total.proposals,
        total.realProposals, 100.0 * total.precision());
    return 0;
}

#include "engine/recurring/PayeeName.h"
#include "engine/recurring/RecurringFinder.h"
#include "tests/household/HouseholdStatement.h"

#include <benchmark/benchmark.h>

// The finder alone over ten years of a busy account: about 40,000 lines,
// most of them everyday spending around the household's recurring items.
// Run from the build folder:
//   bench/recurring/finder_bench
namespace {

const cashvane::test::HouseholdStatement& tenBusyYears()
{
    static const cashvane::test::HouseholdStatement statement = [] {
        cashvane::test::HouseholdShape shape;
        shape.seed = 7;
        shape.months = 120;
        shape.spendingPerWeek = 73;
        return cashvane::test::householdStatement(shape);
    }();
    return statement;
}

void findInTenBusyYears(benchmark::State& state)
{
    const cashvane::test::HouseholdStatement& statement = tenBusyYears();
    cashvane::FinderInput input;
    input.historyEnd = statement.last;
    for (auto _ : state)
        benchmark::DoNotOptimize(cashvane::findRecurring(statement.lines, input));
    state.counters["lines"] = static_cast<double>(statement.lines.size());
}
BENCHMARK(findInTenBusyYears)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// What grouping the lines by payee costs of that.
void payeeKeysOfTenBusyYears(benchmark::State& state)
{
    const cashvane::test::HouseholdStatement& statement = tenBusyYears();
    for (auto _ : state) {
        for (const cashvane::StatementTransaction& line : statement.lines)
            benchmark::DoNotOptimize(cashvane::payeeKey(line.payee));
    }
}
BENCHMARK(payeeKeysOfTenBusyYears)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();

#include "bench/ui/FullProfile.h"
#include "engine/due/CalendarFile.h"
#include "engine/due/DueDates.h"

#include <benchmark/benchmark.h>

// The due dates of a full profile (100 income sources, 100 expenses, every
// frequency, starts in 2009 and 2010 and no end dates) over a year from
// today, as the due command works them out for its longest range; and the
// calendar file of that profile, as the calendar command writes it.
// Run from the build folder:
//   bench/engine/due_bench
namespace {

const cashvane::CalendarTime kNow = cashvane::calendarTime(2026, 12, 13, 9, 30, 0);

void dueDatesOverAYear(benchmark::State& state)
{
    const cashvane::Profile profile = cashvane::bench::fullProfile(kNow);
    const QDate today(2026, 12, 13);
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<cashvane::DueDate> due
            = cashvane::dueDates(cashvane::duePlan(profile), today, today.addDays(366));
        count = due.size();
        benchmark::DoNotOptimize(due.data());
    }
    state.counters["due dates"] = static_cast<double>(count);
}
BENCHMARK(dueDatesOverAYear)->Unit(benchmark::kMillisecond);

void calendarFileOfAFullProfile(benchmark::State& state)
{
    const cashvane::Profile profile = cashvane::bench::fullProfile(kNow);
    const cashvane::CalendarFileOptions options { profile.profileName,
        QDateTime(QDate(2026, 12, 13), QTime(9, 30), Qt::UTC), 3 };
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray file = cashvane::calendarFile(cashvane::duePlan(profile), options);
        size = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(calendarFileOfAFullProfile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

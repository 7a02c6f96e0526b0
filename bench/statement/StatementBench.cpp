#include "BusyAccount.h"
#include "statement/StatementReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

// Reads the same ten-year account from a CSV file and from an OFX file, the
// whole way a user's file is read: from disk, its format found, every
// transaction to cents. The CSV is read ten times and their median printed;
// the OFX three times, as libofx takes over a second for a file this long,
// even in the parts the reader hands it (OfxParts.h).
namespace {

const cashvane::bench::BusyAccount& account()
{
    static const cashvane::bench::BusyAccount generated = cashvane::bench::busyAccount();
    return generated;
}

QString written(const QTemporaryDir& folder, const char* name, const QByteArray& bytes)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

void readFile(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        const cashvane::Result<cashvane::StatementFile> read = cashvane::readStatementFile(path);
        if (!read.ok()
            || static_cast<int>(read.value().statements.front().transactions.size())
                != account().transactions)
            std::abort();
        benchmark::DoNotOptimize(read);
    }
    state.counters["transactions"] = account().transactions;
}

void readCsv(benchmark::State& state)
{
    const QTemporaryDir folder;
    readFile(state, written(folder, "busy.csv", account().csv));
}

void readOfx(benchmark::State& state)
{
    const QTemporaryDir folder;
    readFile(state, written(folder, "busy.ofx", account().ofx));
}

} // namespace

BENCHMARK(readCsv)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(readOfx)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

BENCHMARK_MAIN();

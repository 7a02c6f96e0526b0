#include "engine/ProgramFace.h"
#include "engine/chart/BalanceChart.h"
#include "engine/chart/PieChart.h"
#include "engine/forecast/Forecast.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

// Drawing the whole At A Glance chart: the full 100 slices of mixed sizes,
// with labels as the expenses give them, text included. The window keeps its
// chart picture and every recalculation draws into it again; drawing into a
// new picture adds allocating it. Then the Forecast page's chart of a full
// profile, with its layout, as every recalculation draws it. Run from the
// build folder, with repetitions for a median:
//   bench/chart/chart_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
namespace {

cashvane::ChartSlices fullChart()
{
    cashvane::ChartSlices slices;
    for (int k = 1; k <= 100; ++k) {
        const int amount = k % 7 == 0 ? 900 + 13 * k : 5 + (k * 37) % 240;
        slices.push_back({ amount, QStringLiteral("Expense %1 (%2.00)").arg(k).arg(amount),
            QColor(88 + (k * 53) % 168, 88 + (k * 97) % 168, 88 + (k * 31) % 168) });
    }
    return slices;
}

void drawIntoTheKeptPicture(benchmark::State& state)
{
    const cashvane::ChartSlices slices = fullChart();
    QImage picture(
        cashvane::kExpensesChartWidth, cashvane::kExpensesChartHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        cashvane::drawPieChart(picture, slices, static_cast<int>(slices.size()), 0, 0,
            cashvane::kExpensesChartWidth, cashvane::kExpensesChartHeight,
            cashvane::kExpensesChartScheme, QStringLiteral("Expenses Breakdown"));
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(drawIntoTheKeptPicture)->Unit(benchmark::kMicrosecond);

void drawIntoANewPicture(benchmark::State& state)
{
    const cashvane::ChartSlices slices = fullChart();
    for (auto _ : state) {
        QImage picture = cashvane::drawExpensesChart(slices);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(drawIntoANewPicture)->Unit(benchmark::kMicrosecond);

// 100 accounts, 100 weekly incomes and 100 monthly expenses, each linked to
// an account, a third of the accounts drained below their limit.
cashvane::Profile fullProfile()
{
    cashvane::Profile profile;
    for (int k = 1; k <= 100; ++k) {
        cashvane::RecurringEntry income;
        income.title = QStringLiteral("Income %1").arg(k);
        income.frequency = cashvane::FrequencyCode::Weekly;
        income.amount = 10.0f + static_cast<float>(k);
        income.startDay = 1 + k % 28;
        income.startMonth = 1 + k % 12;
        income.startYear = 2009;
        income.bankIndex = k;
        cashvane::RecurringEntry expense = income;
        expense.title = QStringLiteral("Expense %1").arg(k);
        expense.frequency = cashvane::FrequencyCode::Monthly;
        expense.amount = k % 3 == 0 ? 400.0f : 20.0f;
        profile.incomes.append(income);
        profile.expenses.append(expense);
        profile.accounts.append({ QStringLiteral("Account %1").arg(k), 1, QStringLiteral("Bank"),
            100.0f * static_cast<float>(k % 10), 50.0f });
    }
    return profile;
}

void drawTheBalanceChart(benchmark::State& state)
{
    const cashvane::Forecast forecast
        = cashvane::forecastCashflow(fullProfile(), cashvane::calendarTime(2010, 8, 11, 9, 30, 0));
    for (auto _ : state) {
        QImage picture = cashvane::drawBalanceChart(forecast);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(drawTheBalanceChart)->Unit(benchmark::kMicrosecond);

} // namespace

// The chart's text needs a QGuiApplication; the offscreen platform needs no
// display.
int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir runtimeDir;
    if (runtimeDir.isValid())
        setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 0);
    QGuiApplication application(argc, argv);
    cashvane::loadProgramFace();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Implements the chart subcommand. readSessionInput reads the session and the options. kindOption
 * picks the chart, which is drawn into a QImage under an offscreen application and written to -o
 * as a PNG. Every failure prints a line through fail and returns kFailure.
 */
#include "OffscreenApplication.h"
#include "Output.h"
#include "PngWriter.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "engine/ChartInput.h"
#include "engine/chart/BalanceChart.h"
#include "engine/chart/PieChart.h"
#include "engine/forecast/DailyForecast.h"

namespace cashvane::cli {

namespace {

enum class ChartKind { Expenses, Balance };

// The expenses chart unless the balance chart is asked for.
std::optional<ChartKind> kindOption(const Arguments& arguments)
{
    // A missing --kind means expenses; the comparison is exact and case-sensitive.
    const QString given
        = arguments.option(QStringLiteral("--kind")).value_or(QStringLiteral("expenses"));
    if (given == u"expenses")
        return ChartKind::Expenses;
    if (given == u"balance")
        return ChartKind::Balance;
    // The return value of fail is dropped here; the nullopt tells the caller to stop.
    fail(QStringLiteral("chart: --kind \"%1\" is not expenses or balance").arg(given));
    return std::nullopt;
}

} // namespace

int drawChart(const QStringList& words)
{
    const std::optional<SessionInput> input = readSessionInput(
        { QStringLiteral("chart"),
            QStringLiteral(
                "chart FILE.cfp -o OUT.png [--kind expenses|balance] [--seed N] [--now T]"),
            { QStringLiteral("-o"), QStringLiteral("--kind"), QStringLiteral("--seed"),
                QStringLiteral("--now") },
            QStringLiteral("OUT.png") },
        words);
    if (!input)
        return kFailure;
    const std::optional<ChartKind> kind = kindOption(input->arguments);
    if (!kind)
        return kFailure;

    // Created only after every argument check has passed, and kept alive through drawing and
    // writing.
    OffscreenApplication application;
    SeededRandom random(input->seed);
    // Only the expenses chart uses the seeded random. The balance chart forecasts
    // kDefaultForecastDays from --now.
    const QImage picture = *kind == ChartKind::Balance
        ? drawBalanceChart(forecastDays(input->profile, input->now, kDefaultForecastDays))
        : drawExpensesChart(chartSlices(input->profile.expenses, random));
    const Result<void> written = writePng(picture, *input->out);
    // The writer's own reason is printed as the failure line.
    if (!written.ok())
        return fail(written.reason());
    return kSuccess;
}

} // namespace cashvane::cli

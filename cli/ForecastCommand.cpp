/*
 * Runs the forecast command. It reads the session file and options, can apply a what-if scenario
 * to the profile, forecasts day by day and writes JSON or CSV. Options are checked in order
 * (--days, --format, --scenario), and the first one that fails ends the command with a one-line
 * report. With a scenario, the JSON also holds a baseline forecast of the unchanged profile, while
 * the CSV holds only the scenario's forecast.
 */
#include "CountOption.h"
#include "ForecastTable.h"
#include "Output.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "TableFormat.h"
#include "engine/forecast/DailyForecast.h"
#include "engine/scenario/ScenarioJson.h"

namespace cashvane::cli {

namespace {

// The profile the forecast is of: the session's own, or the session's with
// the what-if of --scenario applied. A scenario that cannot be read or
// applied has been reported, and nothing is returned.
std::optional<Profile> forecastProfile(const SessionInput& input, const QString& command)
{
    // Without --scenario, the session's profile is returned unchanged.
    const std::optional<QString> path = input.arguments.option(QStringLiteral("--scenario"));
    if (!path)
        return input.profile;
    const Result<Scenario> read = readScenarioFile(*path);
    if (!read.ok()) {
        fail(QStringLiteral("%1: %2").arg(command, read.reason()));
        return std::nullopt;
    }
    // A read failure is reported with the reader's reason alone. A failure to apply the scenario
    // also names the scenario's path.
    Result<Profile> outcome = previewScenario(input.profile, read.value());
    if (!outcome.ok()) {
        fail(QStringLiteral("%1: \"%2\": %3").arg(command, *path, outcome.reason()));
        return std::nullopt;
    }
    return std::move(outcome).value();
}

// The default, fewest and most days that countOption is given for --days.
constexpr CountRange kForecastDays { kDefaultForecastDays, kFewestForecastDays, kMostForecastDays };

// With a scenario, the JSON also carries the forecast without it, so that a
// script sees both.
QByteArray forecastJsonBytes(
    const DailyForecast& forecast, const std::optional<DailyForecast>& baseline)
{
    Json json = forecastJson(forecast);
    if (baseline)
        json["baseline"] = forecastJson(*baseline);
    return QByteArray::fromStdString(json.dump(2) + "\n");
}

} // namespace

int showForecast(const QStringList& words)
{
    const QString command = QStringLiteral("forecast");
    const std::optional<SessionInput> input = readSessionInput(
        { command,
            QStringLiteral("forecast FILE.cfp [--now T] [--days N] [--format json|csv] "
                           "[--scenario S.json] [-o OUT]"),
            { QStringLiteral("--now"), QStringLiteral("--days"), QStringLiteral("--format"),
                QStringLiteral("--scenario"), QStringLiteral("-o") },
            {} },
        words);
    if (!input)
        return kFailure;
    const std::optional<int> days
        = countOption(input->arguments, command, QStringLiteral("--days"), kForecastDays);
    if (!days)
        return kFailure;
    const std::optional<TableFormat> format
        = formatOption(input->arguments, command, TableFormat::JsonArray);
    if (!format)
        return kFailure;
    const std::optional<Profile> profile = forecastProfile(*input, command);
    if (!profile)
        return kFailure;
    const DailyForecast forecast = forecastDays(*profile, input->now, *days);
    // CSV returns before the baseline is worked out, so the second forecast runs only for JSON
    // with a scenario.
    if (*format == TableFormat::Csv)
        return writeResult(input->out, forecastCsv(forecast));
    std::optional<DailyForecast> baseline;
    // The baseline uses input->profile, the profile before the scenario, with the same start time
    // and number of days.
    if (input->arguments.option(QStringLiteral("--scenario")))
        baseline = forecastDays(input->profile, input->now, *days);
    return writeResult(input->out, forecastJsonBytes(forecast, baseline));
}

} // namespace cashvane::cli

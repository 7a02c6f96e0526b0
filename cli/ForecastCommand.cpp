#include "ForecastTable.h"
#include "Output.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "TableFormat.h"
#include "engine/Forecast.h"

namespace cashvane::cli {

int showForecast(const QStringList& words)
{
    const QString command = QStringLiteral("forecast");
    const std::optional<SessionInput> input = readSessionInput(
        { command, QStringLiteral("forecast FILE.cfp [--now T] [--format json|csv] [-o OUT]"),
            { QStringLiteral("--now"), QStringLiteral("--format"), QStringLiteral("-o") }, {} },
        words);
    if (!input)
        return kFailure;
    const std::optional<TableFormat> format
        = formatOption(input->arguments, command, TableFormat::JsonArray);
    if (!format)
        return kFailure;
    const Forecast forecast = forecastCashflow(input->profile, input->now);
    const QByteArray table = *format == TableFormat::Csv
        ? forecastCsv(forecast)
        : QByteArray::fromStdString(forecastJson(forecast).dump(2) + "\n");
    return writeResult(input->out, table);
}

} // namespace cashvane::cli

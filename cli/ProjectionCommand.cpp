#include "CountOption.h"
#include "Output.h"
#include "ProjectionTable.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "TableFormat.h"
#include "engine/Recalculate.h"
#include "engine/forecast/CashflowProjection.h"

#include <algorithm>

namespace cashvane::cli {

namespace {

const QString kCommand = QStringLiteral("projection");

QByteArray tableOf(const std::vector<ColouredRow>& rows, TableFormat format)
{
    if (format == TableFormat::Csv)
        return projectionCsv(rows);
    return QByteArray::fromStdString(projectionJson(rows).dump(2) + "\n");
}

} // namespace

int showProjection(const QStringList& words)
{
    const std::optional<SessionInput> input = readSessionInput(
        { kCommand,
            QStringLiteral(
                "projection FILE.cfp [--now T] [--weeks N] [--format csv|json] [-o OUT]"),
            { QStringLiteral("--now"), QStringLiteral("--weeks"), QStringLiteral("--format"),
                QStringLiteral("-o") },
            {} },
        words);
    if (!input)
        return kFailure;
    // How many of the list's weeks to keep, from the first; all of them when
    // --weeks is not given.
    const int listed = kProjectedWeeks - 1;
    const std::optional<int> weeks
        = countOption(input->arguments, kCommand, QStringLiteral("--weeks"), { listed, 1, listed });
    if (!weeks)
        return kFailure;
    // CSV unless JSON is asked for, as spreadsheets are what most readers of
    // a weekly table open it with.
    const std::optional<TableFormat> format
        = formatOption(input->arguments, kCommand, TableFormat::Csv);
    if (!format)
        return kFailure;

    SeededRandom random(input->seed); // the projection shows no random colours
    std::vector<ColouredRow> rows
        = recalculate(input->profile, input->now, input->now, random).projection;
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(*weeks)));
    return writeResult(input->out, tableOf(rows, *format));
}

} // namespace cashvane::cli

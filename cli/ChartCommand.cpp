#include "OffscreenApplication.h"
#include "Output.h"
#include "PngWriter.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "engine/ChartInput.h"
#include "engine/chart/PieChart.h"

namespace cashvane::cli {

int drawChart(const QStringList& words)
{
    const std::optional<SessionInput> input = readSessionInput(
        { QStringLiteral("chart"), QStringLiteral("chart FILE.cfp -o OUT.png [--seed N]"),
            { QStringLiteral("-o"), QStringLiteral("--seed") }, QStringLiteral("OUT.png") },
        words);
    if (!input)
        return kFailure;

    OffscreenApplication application;
    SeededRandom random(input->seed);
    const QImage picture = drawExpensesChart(chartSlices(input->profile.expenses, random));
    const PngWriteResult written = writePng(picture, *input->out);
    if (!written.ok)
        return fail(written.reason);
    return kSuccess;
}

} // namespace cashvane::cli

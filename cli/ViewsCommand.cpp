/*
 * Runs the views subcommand. It reads the session file and its --now and --seed options,
 * recalculates once, and writes every view of the result as one JSON document.
 */
#include "Output.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "ViewsJson.h"
#include "engine/Recalculate.h"

namespace cashvane::cli {

int showViews(const QStringList& words)
{
    const std::optional<SessionInput> input = readSessionInput(
        { QStringLiteral("views"),
            QStringLiteral("views FILE.cfp [--now \"YYYY-MM-DD HH:MM:SS\"] [--seed N]"),
            { QStringLiteral("--now"), QStringLiteral("--seed") }, {} },
        words);
    // Input that could not be read has already been reported, so only the failure status is
    // returned.
    if (!input)
        return kFailure;
    SeededRandom random(input->seed);
    // The JSON is indented two spaces per level and ends with a line break.
    return writeOutput(
        viewsToJson(recalculate(input->profile, input->now, input->now, random)).dump(2) + "\n");
}

} // namespace cashvane::cli

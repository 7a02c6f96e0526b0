/*
 * Gives the session-file subcommands their shared start. readSessionInput parses the words,
 * requires -o when the command names one, reads --now and --seed, and reads the session file last
 * through readSessionProfile. Each step reports its own failure, so callers only need to return
 * kFailure on an empty result.
 */
#include "SessionInput.h"

#include "Output.h"
#include "PassOptions.h"
#include "model/SessionFile.h"

#include <QFileInfo>

namespace cashvane::cli {

std::optional<Profile> readSessionProfile(const QString& given)
{
    // The name is resolved by sessionFilePath before the existence test, so the message names the
    // path that was actually looked for.
    const QString path = sessionFilePath(given, {});
    if (!QFileInfo::exists(path)) {
        fail(QStringLiteral("the session file \"%1\" does not exist").arg(path));
        return std::nullopt;
    }
    Profile profile;
    const SessionResult result = loadSession(profile, path);
    if (!result.ok()) {
        fail(result.failure().message());
        return std::nullopt;
    }
    return profile;
}

std::optional<SessionInput> readSessionInput(
    const SessionCommand& command, const QStringList& words)
{
    const Result<Arguments> parsed = parseArguments(words, command.options, 1);
    if (!parsed.ok()) {
        fail(QStringLiteral("%1: %2; usage: %3").arg(command.name, parsed.reason(), command.usage));
        return std::nullopt;
    }
    SessionInput input { parsed.value(), {}, {}, kDefaultSeed,
        parsed.value().option(QStringLiteral("-o")) };
    if (!command.requiredOut.isEmpty() && !input.out) {
        fail(QStringLiteral("%1: no -o %2 given; usage: %3")
                 .arg(command.name, command.requiredOut, command.usage));
        return std::nullopt;
    }
    const std::optional<CalendarTime> now = nowOption(input.arguments, command.name);
    // The seed is read only when --now was valid. A bad --now is therefore reported once, and the
    // single test below handles both failures.
    const std::optional<std::uint32_t> seed
        = now ? seedOption(input.arguments, command.name) : std::nullopt;
    if (!seed)
        return std::nullopt;
    // positional[0] is present because the parse above asked for one positional word.
    std::optional<Profile> profile = readSessionProfile(input.arguments.positional[0]);
    if (!profile)
        return std::nullopt;
    input.profile = std::move(*profile);
    input.now = *now;
    input.seed = *seed;
    return input;
}

} // namespace cashvane::cli

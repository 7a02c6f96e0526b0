/*
 * Implements export and import. Export prints a session's profile as indented JSON. Import reads
 * such JSON, rebuilds the profile from it and saves it as a session file. Each step that can fail
 * reports one line and gives kFailure.
 */
#include "Arguments.h"
#include "Output.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "model/SessionFile.h"
#include "model/json/JsonFile.h"
#include "model/json/ProfileJson.h"

namespace cashvane::cli {

namespace {

// A full profile is well under a megabyte as JSON; the limit keeps a huge
// file or an endless device from exhausting memory.
constexpr qint64 kMaxJsonBytes = 16 * 1024 * 1024;

std::optional<Json> readProfileJson(const QString& path)
{
    Result<Json> read = readJsonFile(path, kMaxJsonBytes, QStringLiteral("profile"));
    if (!read.ok()) {
        fail(read.reason());
        return std::nullopt;
    }
    return std::move(read).value();
}

} // namespace

int exportProfile(const QStringList& words)
{
    const std::optional<SessionInput> input = readSessionInput(
        { QStringLiteral("export"), QStringLiteral("export FILE.cfp"), {}, {} }, words);
    if (!input)
        return kFailure;
    return writeOutput(profileToJson(input->profile).dump(2) + "\n");
}

int importProfile(const QStringList& words)
{
    // Two positional words are expected, the JSON path and the output path, and no options.
    const Result<Arguments> parsed = parseArguments(words, {}, 2);
    if (!parsed.ok())
        return fail(
            QStringLiteral("import: %1; usage: import PROFILE.json OUT.cfp").arg(parsed.reason()));
    const QString& jsonPath = parsed.value().positional[0];
    const std::optional<Json> json = readProfileJson(jsonPath);
    if (!json)
        return kFailure;
    // For JSON that parses but is not a profile, the report names the file and the place of the
    // first refused member.
    Result<Profile> read = profileFromJson(*json);
    if (!read.ok())
        return fail(QStringLiteral("\"%1\" is not a profile: %2").arg(jsonPath, read.reason()));
    const SessionResult saved = saveSession(read.value(), parsed.value().positional[1]);
    if (!saved.ok())
        return fail(saved.failure().message());
    return kSuccess;
}

} // namespace cashvane::cli

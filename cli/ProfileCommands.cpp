#include "Arguments.h"
#include "Output.h"
#include "model/json/ProfileJson.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "model/SessionFile.h"
#include "model/WholeFile.h"

namespace cashvane::cli {

namespace {

// A full profile is well under a megabyte as JSON; the limit keeps a huge
// file or an endless device from exhausting memory.
constexpr qint64 kMaxJsonBytes = 16 * 1024 * 1024;

std::optional<Json> readJsonFile(const QString& path)
{
    // A pipe is read too: a command line may hand one over on purpose.
    const WholeFileRead file = readWholeFile(path, kMaxJsonBytes, FileKinds::Any);
    if (file.problem == ReadProblem::TooLarge) {
        fail(QStringLiteral("\"%1\" is far larger than any profile").arg(path));
        return std::nullopt;
    }
    if (!file.ok()) {
        fail(QStringLiteral("cannot read \"%1\": %2").arg(path, file.reason));
        return std::nullopt;
    }
    const QByteArray& bytes = file.bytes;
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        QString what = QString::fromStdString(error.what());
        what.remove(0, what.indexOf(u']') + 1);
        fail(QStringLiteral("\"%1\" cannot be read as JSON:%2").arg(path, what));
        return std::nullopt;
    }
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
    const ParsedArguments parsed = parseArguments(words, {}, 2);
    if (!parsed.arguments)
        return fail(
            QStringLiteral("import: %1; usage: import PROFILE.json OUT.cfp").arg(parsed.reason));
    const QString& jsonPath = parsed.arguments->positional[0];
    const std::optional<Json> json = readJsonFile(jsonPath);
    if (!json)
        return kFailure;
    ProfileFromJson read = profileFromJson(*json);
    if (!read.profile)
        return fail(QStringLiteral("\"%1\" is not a profile: %2").arg(jsonPath, read.reason));
    const SessionResult saved = saveSession(*read.profile, parsed.arguments->positional[1]);
    if (!saved.ok)
        return fail(saved.message());
    return kSuccess;
}

} // namespace cashvane::cli

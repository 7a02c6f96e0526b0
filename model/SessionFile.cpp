/*
 * Ties a profile to its session file. Each operation first resolves the path through
 * sessionFilePath, then either reads the file's bytes and parses them with readSession, or writes
 * writeSession's bytes. A failed step becomes a SessionFailure that carries the resolved path, and
 * refusal turns a file-level problem into words. The profile is changed only after every step has
 * succeeded, apart from a missing file, which empties it.
 */
#include "SessionFile.h"

#include "SessionFormat.h"
#include "SessionReader.h"
#include "SessionWriter.h"
#include "WholeFile.h"

namespace cashvane {

namespace {

SessionResult failure(const QString& path, const QString& reason)
{
    return SessionFailure { path, reason };
}

QString refusal(const ReadFailure& file)
{
    switch (file.problem) {
    case ReadProblem::BrokenLink:
        // Not a new file: the open profile must not be given up for it.
        return QStringLiteral("it is a link that leads to no file");
    case ReadProblem::Folder:
        return QStringLiteral("it is a folder, not a session file");
    case ReadProblem::NotRegular:
        return QStringLiteral("it is not a regular file");
    case ReadProblem::TooLarge:
        // The size goes into the sentence only when it is 0 or more.
        if (file.size >= 0)
            return QStringLiteral("at %1 bytes it is far larger than any session file")
                .arg(file.size);
        return QStringLiteral("it is far larger than any session file");
    // These two fall through and use the reason the file reader gave.
    case ReadProblem::Missing:
    case ReadProblem::Unreadable:
        break;
    }
    return file.reason;
}

} // namespace

QString sessionFilePath(const QString& given, const QString& sessionPath)
{
    QString path = given.isEmpty() ? sessionPath : given;
    if (path.isEmpty())
        path = QStringLiteral("tmp");
    // For example, "budget" becomes "budget.cfp", and "budget.CFP" becomes "budget.CFP.cfp".
    if (!path.endsWith(QLatin1String(".cfp"), Qt::CaseSensitive))
        path += QLatin1String(".cfp");
    return path;
}

QString SessionFailure::message() const
{
    return QStringLiteral("The session file \"%1\" could not be used: %2.").arg(path, reason);
}

void resetProfile(Profile& profile)
{
    profile = Profile {};
}

SessionResult loadSession(Profile& profile, const QString& path)
{
    const QString filePath = sessionFilePath(path, profile.sessionPath);
    const Result<QByteArray, ReadFailure> file = readWholeFile(filePath, session::kMaxFileBytes);
    // A missing file counts as a new, empty profile bound to the path, not as a failure.
    if (failedFor(file, ReadProblem::Missing)) {
        resetProfile(profile);
        profile.sessionPath = filePath;
        return filePath;
    }
    if (!file.ok())
        return failure(filePath, refusal(file.failure()));

    // The file is parsed into a separate profile, so a refused count leaves the caller's profile
    // untouched.
    Result<Profile> read = readSession(file.value());
    if (!read.ok())
        return failure(filePath, read.reason());
    profile = std::move(read).value();
    profile.sessionPath = filePath;
    profile.profileSaved = true;
    return filePath;
}

SessionResult saveSession(Profile& profile, const QString& path)
{
    const QString filePath = sessionFilePath(path, profile.sessionPath);
    const Result<void, WriteFailure> written = writeWholeFile(filePath, writeSession(profile));
    if (!written.ok())
        return failure(filePath, written.reason());
    profile.sessionPath = filePath;
    profile.profileSaved = true;
    return filePath;
}

} // namespace cashvane

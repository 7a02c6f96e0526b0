#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace cashvane {

Result<void, WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk, a size limit) shows in the
    // count write() returns: through Qt's buffer, a flush that fell short can
    // still let commit() report success over a cut-off file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteFailure { WriteOutcome::NotCreated, file.errorString() };
    if (file.write(bytes) != bytes.size())
        return WriteFailure { WriteOutcome::NotWritten,
            QStringLiteral("the disk took only part of the file") };
    if (!file.commit())
        return WriteFailure { WriteOutcome::NotWritten, file.errorString() };
    return {};
}

WriteOutcome outcomeOf(const Result<void, WriteFailure>& written)
{
    return written.ok() ? WriteOutcome::Written : written.failure().outcome;
}

namespace {

// The rest of an open file, or nothing when it holds more than limit bytes.
std::optional<QByteArray> readAtMost(QFile& file, qint64 limit)
{
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty())
            return bytes;
        bytes += piece;
    }
    return std::nullopt;
}

ReadFailure refused(ReadProblem problem, const QString& reason = {}, qint64 size = -1)
{
    return { problem, reason, size };
}

} // namespace

Result<QByteArray, ReadFailure> readWholeFile(const QString& path, qint64 limit, FileKinds kinds)
{
    const QFileInfo info(path);
    if (info.exists() && kinds == FileKinds::RegularOnly) {
        if (info.isDir())
            return refused(ReadProblem::Folder);
        if (!info.isFile())
            return refused(ReadProblem::NotRegular);
    }
    if (info.isFile() && info.size() > limit)
        return refused(ReadProblem::TooLarge, {}, info.size());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The open is tried even for a path that leads nowhere, for the
        // system's own words about it.
        ReadProblem problem = ReadProblem::Unreadable;
        if (!info.exists())
            problem = info.isSymLink() ? ReadProblem::BrokenLink : ReadProblem::Missing;
        return refused(problem, file.errorString());
    }
    std::optional<QByteArray> bytes = readAtMost(file, limit);
    if (file.error() != QFileDevice::NoError)
        return refused(ReadProblem::Unreadable, file.errorString());
    if (!bytes)
        return refused(ReadProblem::TooLarge);
    return std::move(*bytes);
}

bool failedFor(const Result<QByteArray, ReadFailure>& read, ReadProblem problem)
{
    return !read.ok() && read.failure().problem == problem;
}

} // namespace cashvane

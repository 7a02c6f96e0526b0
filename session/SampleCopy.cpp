/*
 * Copies the shipped sample profile into a data folder and returns the path of the copy, or one
 * sentence saying why it could not. The sample is read once, under the session file size limit. It
 * is then offered to the names shipped.cfp, shipped-2.cfp and so on, in order. The first name that
 * is absent or already holds exactly the sample's bytes is written. Each candidate is compared by
 * reading it back no further than the sample's size.
 */
#include "SampleCopy.h"

#include "model/SessionFormat.h"
#include "model/WholeFile.h"

#include <QDir>
#include <QFileInfo>

namespace cashvane {

namespace {

// Enough names for every copy a person could want; past them the last one
// is refused rather than overwritten.
constexpr int kMostCopies = 1000;

// Gives the clause that follows the colon in the refusal. For broken links and unreadable files,
// the reader's own reason is passed on as it is.
QString whyNotRead(const ReadFailure& read)
{
    switch (read.problem) {
    case ReadProblem::Missing:
        return QStringLiteral("it is missing");
    case ReadProblem::Folder:
    case ReadProblem::NotRegular:
        return QStringLiteral("it is not a regular file");
    case ReadProblem::TooLarge:
        return QStringLiteral("it is far larger than a session file");
    case ReadProblem::BrokenLink:
    case ReadProblem::Unreadable:
        return read.reason;
    }
    return {};
}

// Whether the file at path may take the sample's bytes: nothing is there, or
// it already holds exactly them.
bool freeFor(const QString& path, const QByteArray& sample)
{
    // Anything other than a missing file or the sample's exact bytes counts as taken, and so does
    // any read error. A file that already equals the sample is written again with the same bytes.
    const Result<QByteArray, ReadFailure> held = readWholeFile(path, sample.size());
    return failedFor(held, ReadProblem::Missing) || (held.ok() && held.value() == sample);
}

QString copyName(const QFileInfo& shipped, int number)
{
    // Number 1 keeps the shipped name. For "Budget.cfp", number 3 gives "Budget-3.cfp".
    if (number == 1)
        return shipped.fileName();
    return QStringLiteral("%1-%2.%3")
        .arg(shipped.completeBaseName())
        .arg(number)
        .arg(shipped.suffix());
}

} // namespace

Result<QString> copySample(const QString& shippedPath, const QString& dataDir)
{
    const Result<QByteArray, ReadFailure> sample
        = readWholeFile(shippedPath, session::kMaxFileBytes);
    if (!sample.ok()) {
        return Failure { QStringLiteral("The sample profile \"%1\" cannot be read: %2.")
                             .arg(shippedPath, whyNotRead(sample.failure())) };
    }
    const QDir folder(dataDir);
    if (!folder.mkpath(QStringLiteral("."))) {
        return Failure { QStringLiteral(
            "The sample profile cannot be copied: the folder \"%1\" cannot be made.")
                             .arg(folder.path()) };
    }
    const QFileInfo shipped(shippedPath);
    // When the first name holds a copy the user changed, the loop moves on to the next name. After
    // kMostCopies taken names it refuses rather than overwrite one.
    for (int number = 1; number <= kMostCopies; ++number) {
        const QString path = folder.filePath(copyName(shipped, number));
        if (!freeFor(path, sample.value()))
            continue;
        const Result<void, WriteFailure> written = writeWholeFile(path, sample.value());
        if (!written.ok()) {
            return Failure { QStringLiteral("The sample profile cannot be copied to \"%1\": %2.")
                                 .arg(path, written.reason()) };
        }
        return path;
    }
    return Failure { QStringLiteral(
        "The sample profile cannot be copied: \"%1\" already holds %2 copies.")
                         .arg(folder.path())
                         .arg(kMostCopies) };
}

} // namespace cashvane

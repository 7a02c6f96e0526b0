/*
 * Copies the shipped sample profile into the data folder without ever overwriting a different
 * file. It reads the sample once, with a size limit, and creates the folder and its parents if
 * they are missing. It then tries names in order, "name.ext", "name-2.ext" and so on, and takes
 * the first that is missing or already holds the same bytes. The result carries either the path
 * written or an error, and a failure at any step stops there with its message.
 */
#include "SampleCopy.h"

#include "model/SessionFormat.h"
#include "model/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace cashvane {

namespace {

// Enough names for every copy a person could want; past them the last one
// is refused rather than overwritten.
constexpr int kMostCopies = 1000;

std::optional<QByteArray> readShipped(const QString& path, QString& error)
{
    QFile file(path);
    // Directories and other files that are not regular files are refused as well. A file that
    // exists but cannot be opened reports the open error; a missing file is reported as missing.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The sample profile \"%1\" cannot be read: %2.")
                    .arg(path,
                        QFileInfo::exists(path) ? file.errorString()
                                                : QStringLiteral("it is missing"));
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = readAtMost(file, session::kMaxFileBytes);
    // When readAtMost returns no bytes, the message states that the file is over the size limit; a
    // read error after reading reports the file's error text instead.
    if (!bytes || file.error() != QFileDevice::NoError) {
        error = QStringLiteral("The sample profile \"%1\" cannot be read: %2.")
                    .arg(path,
                        bytes ? file.errorString()
                              : QStringLiteral("it is far larger than a session file"));
        return std::nullopt;
    }
    return bytes;
}

// Whether the file at path may take the sample's bytes: it is not there, or
// it already holds exactly them.
bool freeFor(const QString& path, const QByteArray& sample)
{
    // A symbolic link whose target does not exist makes exists() report false, so it is tested
    // separately and is never treated as free.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> held = readAtMost(file, sample.size());
    // Only a file whose content matches the sample exactly may be written again. Writing the same
    // bytes again leaves it unchanged, so repeated copies reuse the same name.
    return held && *held == sample;
}

QString copyName(const QFileInfo& shipped, int number)
{
    // For example "sample.cfp" stays as it is for number 1 and becomes "sample-2.cfp" for number
    // 2.
    if (number == 1)
        return shipped.fileName();
    return QStringLiteral("%1-%2.%3")
        .arg(shipped.completeBaseName())
        .arg(number)
        .arg(shipped.suffix());
}

} // namespace

SampleCopy copySample(const QString& shippedPath, const QString& dataDir)
{
    SampleCopy copy;
    const std::optional<QByteArray> sample = readShipped(shippedPath, copy.error);
    if (!sample)
        return copy;
    const QDir folder(dataDir);
    // The call creates dataDir and any missing parent folders; it also succeeds when the folder
    // already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        copy.error = QStringLiteral(
            "The sample profile cannot be copied: the folder \"%1\" cannot be made.")
                         .arg(folder.path());
        return copy;
    }
    const QFileInfo shipped(shippedPath);
    for (int number = 1; number <= kMostCopies; ++number) {
        const QString path = folder.filePath(copyName(shipped, number));
        // A name that is taken by different content is skipped, never overwritten.
        if (!freeFor(path, *sample))
            continue;
        const WholeFileWrite written = writeWholeFile(path, *sample);
        if (!written.ok()) {
            copy.error = QStringLiteral("The sample profile cannot be copied to \"%1\": %2.")
                             .arg(path, written.reason);
            return copy;
        }
        copy.path = path;
        return copy;
    }
    // Reached only when all kMostCopies names are taken by other content.
    copy.error
        = QStringLiteral("The sample profile cannot be copied: \"%1\" already holds %2 copies.")
              .arg(folder.path())
              .arg(kMostCopies);
    return copy;
}

} // namespace cashvane

/*
 * Scans the recovery folder for copies whose writing process is gone and recovers each copy's
 * details. The writer's stamp comes from the file name and is checked against /proc through
 * isRunning. Details come from the JSON beside the copy, or else from the copy's modification
 * time. The remaining functions remove, rename or take over such a copy.
 */
#include "RecoveryFolder.h"

#include "model/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace cashvane {

namespace {

// Details are a few hundred bytes.
constexpr qint64 kMaxDetailsBytes = 64 * 1024;

// "<pid>-<started>" as RecoveryCopy names its files; nothing for another name.
std::optional<ProcessStamp> writerOf(const QString& baseName)
{
    // "4711-1234567" splits into two parts; a name such as "budget" gives one and is skipped, so
    // other .cfp files in the folder are left alone.
    const QStringList parts = baseName.split(u'-');
    bool pidOk = false;
    bool startedOk = false;
    if (parts.size() != 2)
        return std::nullopt;
    const ProcessStamp stamp { parts[0].toLongLong(&pidOk), parts[1].toULongLong(&startedOk) };
    return pidOk && startedOk ? std::optional<ProcessStamp>(stamp) : std::nullopt;
}

// Without details, the copy's own time stands for the change; the profile's
// name is read from the copy when it is opened.
RecoveryDetails detailsOf(const QFileInfo& copy, const QString& detailsPath, ProcessStamp writer)
{
    const Result<QByteArray, ReadFailure> file = readWholeFile(detailsPath, kMaxDetailsBytes);
    if (file.ok()) {
        if (const std::optional<RecoveryDetails> details = parseRecoveryDetails(file.value()))
            return *details;
    }
    // The modification time is converted field by field into a calendar time, and the name stays
    // empty until the copy is opened.
    const QDateTime modified = copy.lastModified();
    const QDate day = modified.date();
    const QTime time = modified.time();
    return { {}, {},
        calendarTime(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second()),
        writer };
}

bool renameAside(const QString& path, const QString& newPath)
{
    // A file that does not exist counts as moved, so a copy without details can still be set
    // aside.
    return !QFile::exists(path) || QFile::rename(path, newPath);
}

} // namespace

std::vector<AbandonedCopy> abandonedCopies(const QString& folder)
{
    std::vector<AbandonedCopy> copies;
    const QDir dir(folder);
    for (const QFileInfo& copy : dir.entryInfoList({ QStringLiteral("*.cfp") }, QDir::Files)) {
        const std::optional<ProcessStamp> writer = writerOf(copy.completeBaseName());
        // Copies with an unparsable name, and copies whose writer still runs, are not offered.
        if (!writer || isRunning(*writer))
            continue;
        const QString detailsPath = dir.filePath(copy.completeBaseName() + QStringLiteral(".json"));
        copies.push_back({ copy.filePath(), detailsPath, detailsOf(copy, detailsPath, *writer) });
    }
    // The newest change comes first; a stable sort keeps copies with equal times in the
    // directory's listing order.
    std::stable_sort(
        copies.begin(), copies.end(), [](const AbandonedCopy& a, const AbandonedCopy& b) {
            return a.details.changed > b.details.changed;
        });
    return copies;
}

void discardCopy(const AbandonedCopy& copy)
{
    QFile::remove(copy.detailsPath);
    QFile::remove(copy.copyPath);
}

QString moveAside(const AbandonedCopy& copy)
{
    const QString aside = copy.copyPath + QStringLiteral(".unreadable");
    // When the copy cannot be renamed, its details stay untouched; the result of the details
    // rename is not checked.
    if (!renameAside(copy.copyPath, aside))
        return {};
    renameAside(copy.detailsPath, copy.detailsPath + QStringLiteral(".unreadable"));
    return aside;
}

bool adoptCopy(const AbandonedCopy& copy, const QString& copyPath, const QString& detailsPath)
{
    // QFile::rename does not overwrite, so any file already at the target is removed first.
    QFile::remove(copyPath);
    if (!QFile::rename(copy.copyPath, copyPath))
        return false;
    // Both details files are removed because the old details name the dead writer.
    QFile::remove(detailsPath);
    QFile::remove(copy.detailsPath);
    return true;
}

} // namespace cashvane

/*
 * Keeps the reminder keys already told in a text file of one key per line. Reading gives back the
 * set of keys. Writing rewrites the whole file and keeps only the keys whose leading date is today
 * or later.
 */
#include "ReminderRecord.h"

#include "SessionFileName.h"
#include "model/WholeFile.h"

#include <QDir>
#include <QFileInfo>

namespace cashvane {

namespace {

// Two weeks of bills and a few accounts take a few kilobytes.
constexpr qint64 kMaxRecordBytes = 1024 * 1024;

// Every key begins with the date it is about (Reminders.h).
QDate dateOfKey(const QString& key)
{
    // The date is the text before the first blank. A key whose first word is no ISO date gives an
    // invalid date, so writeReminderRecord drops it.
    return QDate::fromString(key.section(u' ', 0, 0), Qt::ISODate);
}

} // namespace

QString reminderRecordPath(const QString& dataDir)
{
    return inFolder(dataDir, QStringLiteral("reminders-told.txt"));
}

std::set<QString> readReminderRecord(const QString& path)
{
    const Result<QByteArray, ReadFailure> file = readWholeFile(path, kMaxRecordBytes);
    std::set<QString> keys;
    if (!file.ok())
        return keys;
    for (const QByteArray& line : file.value().split('\n')) {
        // Trimming also removes a trailing carriage return, so a file with CRLF line ends gives
        // the same keys. Blank lines give no key.
        const QString key = QString::fromUtf8(line).trimmed();
        if (!key.isEmpty())
            keys.insert(key);
    }
    return keys;
}

bool writeReminderRecord(const QString& path, const std::set<QString>& keys, QDate today)
{
    QByteArray bytes;
    for (const QString& key : keys) {
        const QDate date = dateOfKey(key);
        if (date.isValid() && date >= today)
            bytes += key.toUtf8() + '\n';
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeWholeFile(path, bytes).ok();
}

} // namespace cashvane

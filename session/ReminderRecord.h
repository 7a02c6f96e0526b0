#pragma once

#include <QDate>
#include <QString>

#include <set>

// What the reminders have told already, kept in the user's data folder so
// that neither a restart nor the command line's daily run tells it again.
// The file holds one key (Reminders.h) a line, in UTF-8.
namespace cashvane {

QString reminderRecordPath(const QString& dataDir);

// The keys in the file; none when it is missing or unreadable, which costs
// at worst a reminder told again.
std::set<QString> readReminderRecord(const QString& path);

// Replaces the file, whole, with the keys dated `today` or later: what is
// past is never told again anyway, so the file stays small. Whether it was
// written; a folder that does not exist yet is made.
bool writeReminderRecord(const QString& path, const std::set<QString>& keys, QDate today);

} // namespace cashvane

#pragma once

#include "Notifier.h"
#include "model/Calendar.h"
#include "model/Profile.h"

#include <QString>

// One round of reminders, as the window makes it at start and once a day,
// and as `cashvane-cli due --notify` makes it: the reminders the settings
// ask for that the record does not hold go to the notifier, and each one it
// shows is added to the record.
namespace cashvane {

struct ReminderPlaces {
    QString settingsFile; // ReminderSettingsFile.h
    QString recordFile; // ReminderRecord.h
};

void sendReminders(
    const Profile& profile, CalendarTime now, const ReminderPlaces& places, Notifier& notifier);

} // namespace cashvane

#include "ReminderRound.h"

#include "ReminderSettingsFile.h"
#include "session/ReminderRecord.h"

namespace cashvane {

void sendReminders(
    const Profile& profile, CalendarTime now, const ReminderPlaces& places, Notifier& notifier)
{
    const ReminderSettings settings = readReminderSettings(places.settingsFile);
    const DueNotice notice = dueNotice(profile, now, settings.billDays);
    const QDate today = notice.first;
    for (const Reminder& reminder :
        remindersFor(notice, settings, readReminderRecord(places.recordFile))) {
        // The record is read again for each answer: another round, the
        // command line's, may have added to it meanwhile.
        notifier.notify(
            reminder, [keys = reminder.keys, path = places.recordFile, today](bool shown) {
                if (!shown)
                    return;
                std::set<QString> told = readReminderRecord(path);
                told.insert(keys.begin(), keys.end());
                writeReminderRecord(path, told, today);
            });
    }
}

} // namespace cashvane

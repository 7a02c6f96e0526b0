#pragma once

#include "Notifier.h"
#include "ReminderRound.h"

#include <QDate>
#include <QTimer>

#include <functional>

// The reminders of a program that stays open: a round at start, and another
// on the first check of each new day by the clock. The clock is checked every
// hour, so a day's round comes within an hour of midnight however long the
// computer slept.
namespace cashvane {

class DailyReminders {
public:
    using Clock = std::function<CalendarTime()>;
    using ProfileSource = std::function<const Profile&()>;

    DailyReminders(ReminderPlaces places, Clock clock, ProfileSource profile, Notifier& notifier);

    // A round now, and the hourly check from now on.
    void start();
    // What the hourly check does: a round when the clock's day is not the
    // day of the last round.
    void check();

    const QTimer& timer() const { return timer_; }

private:
    void remind();

    ReminderPlaces places_;
    Clock clock_;
    ProfileSource profile_;
    Notifier& notifier_;
    QDate lastRound_;
    QTimer timer_;
};

} // namespace cashvane

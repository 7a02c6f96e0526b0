/*
 * Runs a reminder round when started and then checks the clock every hour through the timer,
 * starting a new round only when the clock's day differs from the day of the last round. Each
 * round asks the profile source afresh. Nothing repeats until start() is called.
 */
#include "DailyReminders.h"

#include <chrono>

namespace cashvane {

namespace {

constexpr std::chrono::hours kCheckEvery(1);

} // namespace

DailyReminders::DailyReminders(
    ReminderPlaces places, Clock clock, ProfileSource profile, Notifier& notifier)
    : places_(std::move(places))
    , clock_(std::move(clock))
    , profile_(std::move(profile))
    , notifier_(notifier)
{
    timer_.setInterval(kCheckEvery);
    QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
}

void DailyReminders::start()
{
    remind();
    timer_.start();
}

void DailyReminders::check()
{
    if (dayOf(clock_()) != lastRound_)
        remind();
}

void DailyReminders::remind()
{
    const CalendarTime now = clock_();
    // The day is recorded before sending, so the next hourly check waits for the following day.
    lastRound_ = dayOf(now);
    sendReminders(profile_(), now, places_, notifier_);
}

} // namespace cashvane

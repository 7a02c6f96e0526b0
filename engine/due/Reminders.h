#pragma once

#include "engine/due/DueNotice.h"

#include <QDate>
#include <QString>

#include <set>
#include <vector>

// The desktop notifications a notice makes: at most one for the bills due in
// the coming days, and one for each account going over its limit. Each names
// what it tells of by keys, so that what was told once is never told again:
// a bill on its due date, an account on its first day over the limit.
namespace cashvane {

// What the user asked to be reminded of.
struct ReminderSettings {
    // Bills due from today to so many days on; 0 for no bill reminders.
    int billDays = 3;
    // Accounts over their limit within the days a notice watches them
    // (kWarningDays).
    bool overLimit = true;

    bool operator==(const ReminderSettings&) const = default;
};

inline constexpr int kMostBillDays = 14;

// The settings as they are used: days outside 0 to kMostBillDays are taken
// as the nearest of the two, so a hand-edited settings file cannot ask for a
// year of bills in one notification.
ReminderSettings withinLimits(ReminderSettings settings);

struct Reminder {
    QString summary; // the notification's title
    QString body;
    std::vector<QString> keys; // what it tells of
};

// A bill's key: its due date first, so that a record (ReminderRecord.h) can
// drop what is past, then its list, record number and name. The record is
// the user's, whichever session file is open: the name keeps one file's
// bill from passing for another's that has the same number.
QString billKey(const DueDate& due);
// An account's key: its first day over the limit first, then its number and
// name. A later forecast that moves that day tells of the new one.
QString overLimitKey(const OverLimitWarning& warning);

// How many bills a notification lists before "and N more".
inline constexpr int kListedBills = 5;

// The reminders the notice makes that tell of something not in `told`. Only
// expenses are bills; money coming in asks nothing of the user.
std::vector<Reminder> remindersFor(
    const DueNotice& notice, const ReminderSettings& settings, const std::set<QString>& told);

} // namespace cashvane

#pragma once

#include "engine/due/DueDates.h"
#include "engine/forecast/Cents.h"
#include "engine/forecast/DailyForecast.h"
#include "model/Calendar.h"
#include "model/Profile.h"

#include <QDate>
#include <QString>

#include <vector>

// What a reminder tells: the bills due in the coming days, the accounts the
// daily forecast takes over their overdraft limit in the coming four weeks,
// and the entries that cannot be on the calendar at all. The command line
// writes it, and whatever else reminds the user is meant to take it from here
// too.
namespace cashvane {

// An account on the first day it is over its limit.
struct OverLimitWarning {
    int index = 0; // the account's record number
    QString name; // as the window names the account
    QDate date;
    Cents balance = 0; // at the end of that day
    Cents overdraftLimit = 0;

    bool operator==(const OverLimitWarning&) const = default;
};

// How many days after today an account is watched over: the four weeks the
// Reminders window offers to warn of.
inline constexpr int kWarningDays = 28;

// Each known account whose first day over its limit is no later than `days`
// days after the forecast's first, in account order.
std::vector<OverLimitWarning> overLimitWithin(const DailyForecast& forecast, int days);

struct DueNotice {
    QDate first; // today
    QDate last; // today + the days asked for
    std::vector<DueDate> due;
    std::vector<OverLimitWarning> overLimit;
    std::vector<OffCalendar> notOnCalendar;
};

// The notice at `now` for the due dates of today and the `days` after it; the
// accounts are watched over kWarningDays whatever `days` is.
DueNotice dueNotice(const Profile& profile, CalendarTime now, int days);

} // namespace cashvane

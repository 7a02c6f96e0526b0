#pragma once

#include "engine/due/DueDates.h"
#include "engine/forecast/Forecast.h"
#include "model/Calendar.h"
#include "model/Profile.h"

#include <QDate>
#include <QString>

#include <vector>

// What a reminder tells: the bills due in the coming days, the accounts the
// forecast takes over their overdraft limit in the coming weeks, and the
// entries that cannot be on the calendar at all. The command line writes it,
// and whatever else reminds the user is meant to take it from here too.
namespace cashvane {

// An account over its limit, in the first forecast week it is so.
struct OverLimitWarning {
    int index = 0; // the account's record number
    QString name; // as the forecast names it
    int week = 0;
    CalendarTime weekEnding = 0; // the date the projection's row shows for the week
    float balance = 0.0f; // the account's balance that week
    float overdraftLimit = 0.0f;

    bool operator==(const OverLimitWarning&) const = default;
};

// How many forecast weeks, from week 0, an account is watched over.
inline constexpr int kWarningWeeks = 4;

// Each account whose first week over its limit is among the first `weeks`, in
// account order.
std::vector<OverLimitWarning> overLimitWithin(const Forecast& forecast, int weeks);

struct DueNotice {
    QDate first; // today
    QDate last; // today + the days asked for
    std::vector<DueDate> due;
    std::vector<OverLimitWarning> overLimit;
    std::vector<OffCalendar> notOnCalendar;
};

// The notice at `now` for the due dates of today and the `days` after it.
DueNotice dueNotice(const Profile& profile, CalendarTime now, int days);

} // namespace cashvane

#pragma once

#include "engine/ListRows.h"
#include "engine/forecast/Forecast.h"
#include "model/Calendar.h"
#include "model/Profile.h"

#include <QColor>
#include <QString>

#include <vector>

// The cashflow projection's lists and report block: for each of the
// forecast's weeks what it brings in and takes out, its net and the running
// balance of all the money, as text, with a colour for how the week went.
// Week 0 is counted into every running balance but only the outlook list
// shows it. Working the weeks out is the forecast's business; this only
// writes its figures into rows.
namespace cashvane {

inline constexpr int kOutlookWeeks = 16;

// Light red when the running balance is below 0, else light orange when the
// week lost money, else light green; NaN counts as below 0.
QColor weekColour(float weekNet, float runningBalance);

struct CashflowProjection {
    std::vector<ColouredRow> outlook; // weeks 0 to 15
    std::vector<ColouredRow> projection; // weeks 1 to 52
    QString block; // a heading and one line per week 1 to 52
};

CashflowProjection projectCashflow(const Forecast& forecast);

// The projection of the profile with its money starting from `totalBalance`
// in all: the forecast worked out afresh, for a caller that has none.
CashflowProjection projectCashflow(const Profile& profile, float totalBalance, CalendarTime now);

} // namespace cashvane

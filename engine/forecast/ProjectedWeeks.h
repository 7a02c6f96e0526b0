#pragma once

#include "model/Calendar.h"

#include <QString>

// The weeks the forecast runs over, 0 to 52 from today. Week w is labelled
// with a Saturday, the coming one for week 0, and counts the seven days after
// it. What pays in a week is the payment cycles' business; adding it up is
// the forecast's.
namespace cashvane {

inline constexpr int kProjectedWeeks = 53;

// The first and last second of a projected week: Sunday 00:00:00 to the
// following Saturday 23:59:59.
struct WeekWindow {
    CalendarTime start = 0;
    CalendarTime end = 0;
};

// The coming Saturday at the present time of day, or today on a Saturday.
CalendarTime firstWeekEnd(CalendarTime now);

// The Saturday before week w, which labels the week's row.
CalendarTime weekLabelTime(CalendarTime firstWeekEnd, int w);

// The Sunday to Saturday that week w counts: the seven days after its label.
WeekWindow weekWindow(CalendarTime firstWeekEnd, int w);

// A week's label as the lists show it: "14 / 08 / 10".
QString weekLabelText(CalendarTime labelTime);

} // namespace cashvane

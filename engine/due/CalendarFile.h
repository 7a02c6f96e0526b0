#pragma once

#include "engine/due/DueDates.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The plan as an iCalendar (RFC 5545) file that any calendar program imports
// or subscribes to. Each entry with due dates is one all-day event on its
// first due date that recurs by its RepeatRule.h rule; its SUMMARY is
// paymentSummary() ("Rent/Mortgage −950.00"), its DESCRIPTION names the list
// and the account or cash, and its UID is from EventIds.h. The entries the
// plan keeps apart are not in the file.
namespace cashvane {

struct CalendarFileOptions {
    QString calendarName; // the name a calendar program shows for it; none when empty
    QDateTime stamp; // when the file is made (DTSTAMP), taken as UTC
    std::optional<int> alarmDaysBefore; // an alarm on each event, so many days before
};

QByteArray calendarFile(const DuePlan& plan, const CalendarFileOptions& options);

} // namespace cashvane

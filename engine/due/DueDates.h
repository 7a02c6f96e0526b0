#pragma once

#include "model/ListKind.h"
#include "model/Profile.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The days an entry's payments really fall due, for reminders and calendars.
// The projection keeps its own weekly rhythm (forecast/PaymentCycle.h); a
// bill's reminder needs its day:
//  - a one-off payment, and every frequency code the program does not know,
//    on its start date;
//  - daily from the start, weekly every 7 days, fortnightly every 14;
//  - monthly on the start's day of every month from the start's month, or on
//    the month's last day where the month is shorter (31 January gives 28 or
//    29 February, then 31 March);
//  - yearly on the start's day and month, 29 February giving 28 February in
//    common years;
//  - up to and including the end date when noEndDate is 0; without end when it
//    is anything else, or when the end date does not exist.
// An entry whose start date does not exist, or that ends before it starts, has
// no due dates; it is kept apart with the reason, so no bill disappears from
// a reminder without a word.
namespace cashvane {

enum class Rhythm { Once, Daily, Weekly, Fortnightly, Monthly, Yearly };

Rhythm rhythmOf(FrequencyCode code);

struct DueSchedule {
    Rhythm rhythm = Rhythm::Once;
    QDate start; // the first due date
    std::optional<QDate> end; // the last day a due date may fall on

    bool operator==(const DueSchedule&) const = default;
};

// The schedule's due dates from `first` to `last`, both included, in order.
// It jumps to `first` rather than stepping from the start, so a schedule that
// began decades ago costs no more than one that begins today.
std::vector<QDate> datesWithin(const DueSchedule& schedule, QDate first, QDate last);

// The line an entry's payments go to: its account's number when it is not
// paid in cash and names an account of the `bankCount`, otherwise 0 for the
// cash.
int lineOf(const RecurringEntry& entry, int bankCount);

// What each due date of an entry carries.
struct DuePayment {
    ListKind list = ListKind::Incomes;
    int index = 0; // the entry's record number
    QString name; // as the lists show it
    float amount = 0.0f; // positive for an income, negative for an expense
    int account = 0; // the account's number, 0 for cash (lineOf)
    QString accountName; // as the forecast names the account; empty for cash

    bool operator==(const DuePayment&) const = default;
};

struct DueEntry {
    DuePayment payment;
    DueSchedule schedule;
};

// An entry that has no due dates, and why.
struct OffCalendar {
    ListKind list = ListKind::Incomes;
    int index = 0;
    QString name;
    QString reason; // "its start date, 31 February 2026, does not exist"

    bool operator==(const OffCalendar&) const = default;
};

// Every entry of a profile as the calendar sees it: incomes first, each list
// in record order.
struct DuePlan {
    std::vector<DueEntry> entries;
    std::vector<OffCalendar> offCalendar;
};

DuePlan duePlan(const Profile& profile);

struct DueDate {
    QDate date;
    DuePayment payment;

    bool operator==(const DueDate&) const = default;
};

// The plan's due dates from `first` to `last`, both included, by date and, on
// one day, in the plan's order.
std::vector<DueDate> dueDates(const DuePlan& plan, QDate first, QDate last);

} // namespace cashvane

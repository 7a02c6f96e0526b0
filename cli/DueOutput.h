#pragma once

#include "engine/due/DueNotice.h"
#include "model/json/Json.h"

#include <QByteArray>

// The notice of the due command, for scripts and for people:
//
//   { "due": [ { "date": "2026-12-14", "list": "expenses", "index": 3,
//                "name": "Rent/Mortgage", "amount": "-950.00", "account": "Everyday" } ],
//     "over_limit": [ { "index": 1, "name": "Everyday", "date": "2027-01-09",
//                       "balance": "-120.50", "overdraft_limit": "100.00" } ],
//     "not_on_calendar": [ { "list": "expenses", "index": 4, "name": "Gym",
//                            "reason": "its start date 31/02/2026 does not exist" } ] }
//
// Amounts are the money texts of the other tables, an expense's negative;
// "account" is null for cash. "over_limit" holds each account whose daily
// forecast first goes over its limit within four weeks: the date is that day,
// the balance that day's at its end. The text has one line for each due date,
// warning and entry kept apart, and nothing at all when there is nothing to
// tell, so that cron sends no empty mail.
namespace cashvane::cli {

Json dueJson(const DueNotice& notice);

// One entry of "not_on_calendar", which the forecast's JSON holds too.
Json offCalendarJson(const OffCalendar& entry);

QByteArray dueText(const DueNotice& notice);

} // namespace cashvane::cli

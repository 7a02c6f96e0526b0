#pragma once

#include "engine/forecast/DailyForecast.h"
#include "model/json/Json.h"

#include <QByteArray>

// The daily forecast as JSON and CSV for scripts and spreadsheets, money as
// text with two decimals ("-12.50"), dates in ISO 8601:
//
//   { "first": "2026-12-14", "last": "2027-12-14",
//     "accounts": [ { "index": 1, "name": "Main", "overdraft_limit": "250.00",
//                     "opening_balance": "500.00", "lowest_balance": "-120.00",
//                     "lowest_date": "2027-01-01", "first_day_over_limit": null,
//                     "safe_to_spend": "130.00", "end_balance": "5300.00" } ],
//     "cash": { "opening_balance": "0.00", "lowest_balance": "...",
//               "lowest_date": "...", "end_balance": "..." },
//     "total": { the same four },
//     "not_on_calendar": [ { "list": "expenses", "index": 4, "name": "Gym",
//                            "reason": "..." } ],
//     "days": [ { "date": "2026-12-28",
//                 "items": [ { "list": "incomes", "index": 1, "name": "Wages / Salary",
//                              "amount": "2000.00", "account": 1 } ],
//                 "accounts": [ "2500.00" ], "cash": "0.00", "total": "2500.00" } ] }
//
// "days" holds only the days something falls due, each with the balances at
// its end; an item's "account" is the account's number, 0 for the cash. A line
// that cannot be known keeps its index and name and has "unknown_because" in
// place of its figures, and its balance in "days" is null: a figure that
// means nothing is never written.
//
// The CSV has a row a day, from the first to the last: date, one column per
// account named as the window names it, cash and total; an unknown line's
// cells are empty. No two columns share a name: where accounts would share
// one with each other or with a fixed column, each such account's column is
// named "<name> #<its number>".
namespace cashvane::cli {

Json forecastJson(const DailyForecast& forecast);

QByteArray forecastCsv(const DailyForecast& forecast);

} // namespace cashvane::cli

#pragma once

#include "engine/forecast/Forecast.h"
#include "model/Profile.h"
#include "model/json/Json.h"

#include <QByteArray>

// The forecast as JSON and CSV for scripts and spreadsheets, amounts as the
// money texts the window shows ("-12.50"), dates in ISO 8601:
//
//   { "weeks": [ { "week": 0, "week_ending": "2010-08-14", "balance": "...",
//                  "accounts": [ "...", ... ], "cash": "...",
//                  "items": [ { "list": "incomes", "index": 1,
//                               "name": "Wages / Salary", "amount": "1500.00" } ] },
//                ... 53 weeks ],
//     "accounts": [ { "index": 1, "name": "Main", "overdraft_limit": "250.00",
//                     "lowest_balance": "...", "lowest_week": 12,
//                     "first_week_over_limit": null, "end_balance": "..." } ],
//     "cash": { "lowest_balance": "...", "lowest_week": 0 },
//     "total": { "lowest_balance": "...", "lowest_week": 0 } }
//
// The CSV has a row a week: week, week_ending, balance, one column per
// account named as the account, and cash. No two columns share a name: where
// accounts would share one with each other or with a fixed column, each
// such account's column is named "<name> #<its number>".
namespace cashvane::cli {

Json forecastJson(const Forecast& forecast);
// The "total", "accounts" and "cash" objects alone, in that order, for the
// forecast a what-if is measured against.
Json forecastBaselineJson(const Forecast& forecast);

QByteArray forecastCsv(const Forecast& forecast);

} // namespace cashvane::cli

#pragma once

#include "engine/recurring/RecurringFindings.h"
#include "model/json/Json.h"

// What the recurring-item finder found, as `cashvane-cli recurring` writes
// it:
//
//   {"found": [{"list", "payee", "name", "cycle", "amount", "variable",
//               "occurrences", "first", "last", "next", "active",
//               "in_plan": null | {"list", "index"}, "entries": [ENTRY...]}],
//    "spending": [{"payee", "name", "per_week", "occurrences", "first", "last"}],
//    "scenario": {"add": [...]}}
//
// Dates are ISO 8601 and amounts texts with two decimals, without sign; an
// ENTRY is written as the profile's JSON writes one, and "scenario" is a
// what-if that `forecast --scenario` reads.
namespace cashvane::cli {

Json recurringJson(const RecurringFindings& findings);

} // namespace cashvane::cli

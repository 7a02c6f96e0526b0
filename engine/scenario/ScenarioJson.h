#pragma once

#include "engine/scenario/Scenario.h"
#include "model/Result.h"
#include "model/json/Json.h"

#include <QByteArray>
#include <QString>

// A what-if as JSON, to keep in a file and to hand to the command line:
//
//   { "leave_out": [ { "list": "expenses", "index": 3 } ],
//     "change":    [ { "list": "incomes", "index": 1, "amount": 2500 } ],
//     "add":       [ { "list": "expenses", "title": "Car Loan", "amount": 320,
//                      "frequency": 4, ... } ] }
//
// Indexes are record numbers, from 1. A change names only the fields it
// changes; an addition is an entry as the profile's JSON writes one, its
// missing members read as empty texts and zeros. Field names, amounts and
// the refusals of texts and numbers are the profile JSON's. Every member may
// be left out.
namespace cashvane {

Json scenarioToJson(const Scenario& scenario);
QByteArray scenarioBytes(const Scenario& scenario);

// A refusal is one line saying where and why.
Result<Scenario> scenarioFromJson(const Json& json);

// A scenario file, through the bounded whole-file reader.
Result<Scenario> readScenarioFile(const QString& path);

} // namespace cashvane

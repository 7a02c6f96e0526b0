/*
 * Turns the recurring finder's results into the JSON the recurring subcommand writes. There is one
 * helper per kind: found series, regular spending and the place of a series in the plan.
 * recurringJson gathers the series and spending arrays through jsonArrayOf. Texts are written as
 * UTF-8, dates as ISO days and amounts through formatCents.
 */
#include "RecurringTable.h"

#include "engine/scenario/ScenarioJson.h"
#include "model/ListKindNames.h"
#include "model/json/Json.h"
#include "model/json/ProfileJson.h"
#include "statement/Amounts.h"

namespace cashvane::cli {

namespace {

std::string utf8(const QString& value)
{
    return value.toStdString();
}

// The list is named by its key from namesOf. This key is used for a series' own list and for its
// in_plan place.
std::string listKey(ListKind list)
{
    return utf8(QString(namesOf(list).key));
}

std::string isoDay(QDate date)
{
    return utf8(date.toString(Qt::ISODate));
}

// A series with no place in the plan gives JSON null, so in_plan is present with a null value
// rather than missing.
Json placeJson(const std::optional<EntryPlace>& place)
{
    if (!place)
        return nullptr;
    Json json = Json::object();
    json["list"] = listKey(place->list);
    json["index"] = place->index;
    return json;
}

Json seriesJson(const FoundSeries& series)
{
    Json json = Json::object();
    json["list"] = listKey(series.list);
    json["payee"] = utf8(series.payee);
    json["name"] = utf8(series.name);
    json["cycle"] = utf8(cycleName(series.cycle));
    json["amount"] = utf8(formatCents(series.amount));
    json["variable"] = series.variable;
    json["occurrences"] = series.occurrences;
    json["first"] = isoDay(series.first);
    json["last"] = isoDay(series.last);
    json["next"] = isoDay(series.next);
    json["active"] = series.active;
    json["in_plan"] = placeJson(series.inPlan);
    Json entries = Json::array();
    for (const RecurringEntry& entry : series.entries)
        entries.push_back(entryToJson(entry));
    json["entries"] = std::move(entries);
    return json;
}

Json spendingJson(const RegularSpending& spending)
{
    Json json = Json::object();
    json["payee"] = utf8(spending.payee);
    json["name"] = utf8(spending.name);
    json["per_week"] = utf8(formatCents(spending.perWeek));
    json["occurrences"] = spending.occurrences;
    json["first"] = isoDay(spending.first);
    json["last"] = isoDay(spending.last);
    return json;
}

} // namespace

Json recurringJson(const RecurringFindings& findings)
{
    // Only additions: the finder leaves the plan's own entries as they are.
    Json scenario = Json::object();
    // Only the add member of the object scenarioToJson builds is copied. Anything else that
    // function writes is left out of the output.
    scenario["add"] = scenarioToJson(findings.scenario)["add"];
    Json json = Json::object();
    json["found"] = jsonArrayOf(findings.found, seriesJson);
    json["spending"] = jsonArrayOf(findings.spending, spendingJson);
    json["scenario"] = std::move(scenario);
    return json;
}

} // namespace cashvane::cli

/*
 * Writes a Scenario as a JSON object of three arrays, leave_out, change and add, and reads one
 * back through JsonObjectReader. refuse never returns: it throws JsonRefused, which
 * scenarioFromJson turns into a Failure. Each array holds at most kMostItems items, and each item
 * is read with the set of member names it allows. Reading checks only shapes and ranges, such as
 * list names, record numbers from 1 to 100 and amounts that are numbers. Whether a place exists in
 * the profile is left to scenarioChanges.
 */
#include "ScenarioJson.h"

#include "model/ListKindNames.h"
#include "model/json/JsonFile.h"
#include "model/json/JsonReader.h"
#include "model/json/ProfileJson.h"

#include <algorithm>
#include <cmath>

namespace cashvane {

namespace {

// Far more than three lists of 100 changes each take.
constexpr qint64 kMaxScenarioBytes = 4 * 1024 * 1024;
// Each list of a scenario can name every entry of both lists once.
constexpr std::size_t kMostItems = 2 * RecordList<RecurringEntry>::kCapacity;

Json placeToJson(const EntryPlace& place)
{
    Json json = Json::object();
    // The list is written by its key name, the one listKindOfKey reads back.
    json["list"] = QString(namesOf(place.list).key).toStdString();
    json["index"] = place.index;
    return json;
}

Json changeToJson(const EntryChange& change)
{
    // The whole entry is written, and then only the members named in change.fields are kept.
    // Example: fields {"amount"} gives {"list": "incomes", "index": 1, "amount": 2500}.
    Json json = placeToJson(change.place);
    const Json values = entryToJson(change.values);
    for (const auto& [key, value] : values.items()) {
        if (std::find(change.fields.begin(), change.fields.end(), key) != change.fields.end())
            json[key] = value;
    }
    return json;
}

Json additionToJson(const ScenarioAddition& addition)
{
    Json json = Json::object();
    json["list"] = QString(namesOf(addition.list).key).toStdString();
    // Every member of the entry is copied next to "list"; an addition has no index, as it is
    // appended.
    const Json entry = entryToJson(addition.entry);
    for (const auto& [key, value] : entry.items())
        json[key] = value;
    return json;
}

ListKind listOf(const JsonObjectReader& in)
{
    // A missing list, "accounts" and an unknown name are all refused. Nothing follows the last
    // refuse because it throws.
    if (!in.has("list"))
        in.refuse("list", "is missing");
    const QString name = in.text("list");
    const std::optional<ListKind> list = listKindOfKey(name);
    // A what-if changes entries only: the accounts stay as they are.
    if (list && *list != ListKind::Accounts)
        return *list;
    in.refuse("list", "is \"" + name.toStdString() + "\", not \"incomes\" or \"expenses\"");
}

EntryPlace placeOf(const JsonObjectReader& in)
{
    const ListKind list = listOf(in);
    if (!in.has("index"))
        in.refuse("index", "is missing");
    const int index = in.integer("index");
    // Only the range is checked here; a number within it but past the end of the profile's list
    // passes.
    if (index < 1 || index > RecordList<RecurringEntry>::kCapacity)
        in.refuse("index", "is " + std::to_string(index) + ", not a record number from 1 to 100");
    return { list, index };
}

std::set<std::string_view> withPlace(std::set<std::string_view> names)
{
    // A change may name the changeable fields together with its place, so a member such as a title
    // is not allowed in one.
    names.insert("list");
    names.insert("index");
    return names;
}

std::string placeIn(const JsonObjectReader& root, std::string_view key, std::size_t i)
{
    // Example: item i = 2 of "change" is placed as the root's "change" followed by "[2]".
    return root.where(key) + "[" + std::to_string(i) + "]";
}

// A profile may hold an amount that is no number, and its JSON form keeps
// it; a what-if that brings one in would only make its answer meaningless.
void refuseNonFiniteAmount(const JsonObjectReader& in, const RecurringEntry& entry)
{
    // An amount that is left out is not checked. The sign tells positive infinity from negative.
    if (!in.has("amount") || std::isfinite(entry.amount))
        return;
    const char* text = std::isnan(entry.amount) ? "\"NaN\""
        : entry.amount > 0                      ? "\"Infinity\""
                                                : "\"-Infinity\"";
    in.refuse(
        "amount", std::string("is ") + text + "; a what-if takes only amounts that are numbers");
}

std::vector<EntryPlace> leftOutOf(const JsonObjectReader& root)
{
    std::vector<EntryPlace> places;
    const auto items = root.array("leave_out", kMostItems);
    for (std::size_t i = 0; i < items.size(); ++i)
        places.push_back(placeOf(
            JsonObjectReader(*items[i], placeIn(root, "leave_out", i), { "list", "index" })));
    return places;
}

std::vector<EntryChange> changesOf(const JsonObjectReader& root)
{
    const std::set<std::string_view> known
        = withPlace({ kChangeableEntryFields.begin(), kChangeableEntryFields.end() });
    std::vector<EntryChange> changes;
    const auto items = root.array("change", kMostItems);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const JsonObjectReader in(*items[i], placeIn(root, "change", i), known);
        EntryChange change { placeOf(in), {}, {} };
        // Only the members present are read; the fields then list those that are present, in
        // kChangeableEntryFields' order. A change with no field members gets an empty list.
        readEntryMembers(in, change.values);
        refuseNonFiniteAmount(in, change.values);
        for (std::string_view field : kChangeableEntryFields) {
            if (in.has(field))
                change.fields.emplace_back(field);
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

std::vector<ScenarioAddition> additionsOf(const JsonObjectReader& root)
{
    // An addition allows every entry member and list, but not index.
    std::set<std::string_view> known = entryMemberNames();
    known.insert("list");
    std::vector<ScenarioAddition> additions;
    const auto items = root.array("add", kMostItems);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const JsonObjectReader in(*items[i], placeIn(root, "add", i), known);
        ScenarioAddition addition { listOf(in), {} };
        // A member left out reads as the profile's JSON reads it: empty or 0.
        addition.entry.frequency = FrequencyCode {};
        readEntryMembers(in, addition.entry);
        refuseNonFiniteAmount(in, addition.entry);
        additions.push_back(std::move(addition));
    }
    return additions;
}

} // namespace

Json scenarioToJson(const Scenario& scenario)
{
    // All three keys are always written, even when their arrays are empty.
    Json leaveOut = Json::array();
    for (const EntryPlace& place : scenario.leaveOut)
        leaveOut.push_back(placeToJson(place));
    Json changes = Json::array();
    for (const EntryChange& change : scenario.changes)
        changes.push_back(changeToJson(change));
    Json additions = Json::array();
    for (const ScenarioAddition& addition : scenario.additions)
        additions.push_back(additionToJson(addition));
    Json json = Json::object();
    json["leave_out"] = std::move(leaveOut);
    json["change"] = std::move(changes);
    json["add"] = std::move(additions);
    return json;
}

QByteArray scenarioBytes(const Scenario& scenario)
{
    // Indented by 2 with a closing newline, as profile export writes its bytes.
    return QByteArray::fromStdString(scenarioToJson(scenario).dump(2) + "\n");
}

Result<Scenario> scenarioFromJson(const Json& json)
{
    try {
        // The lists are read in the order leave_out, change, add, so the first refusal comes from
        // the earliest of them.
        const JsonObjectReader root(json, "", "the what-if", { "leave_out", "change", "add" });
        Scenario scenario;
        scenario.leaveOut = leftOutOf(root);
        scenario.changes = changesOf(root);
        scenario.additions = additionsOf(root);
        return scenario;
    } catch (const JsonRefused& refused) {
        return Failure { QString::fromStdString(refused.what()) };
    }
}

Result<Scenario> readScenarioFile(const QString& path)
{
    // The size bound is kMaxScenarioBytes. The file reader's failure is returned as it is, while a
    // refusal of the contents gets the quoted path put before its reason.
    const Result<Json> file = readJsonFile(path, kMaxScenarioBytes, QStringLiteral("what-if"));
    if (!file.ok())
        return file.failure();
    Result<Scenario> read = scenarioFromJson(file.value());
    if (!read.ok())
        return Failure { QStringLiteral("\"%1\": %2").arg(path, read.reason()) };
    return read;
}

} // namespace cashvane

/*
 * Converts a Profile to and from Json through field tables and forEachField, so each record member
 * is named by its table entry. The entry table is reordered into kEntryKeys order at compile time.
 * Reading builds a JsonObjectReader per record whose known names are that table's names, and caps
 * each list at the record list's capacity. profileFromJson turns any JsonRefused thrown while
 * reading into a Failure. History is written as every entry from 1 to HistoryLog::kEntries and
 * read back into entry i + 1.
 */
#include "model/json/ProfileJson.h"

#include "model/RecordFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace cashvane {

namespace {

std::string utf8(const QString& text)
{
    // toStdString gives UTF-8.
    return text.toStdString();
}

Json amountToJson(float value)
{
    // NaN and the infinities have no JSON number form, so they go out as the strings amount()
    // accepts back.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

Json valueToJson(const QString& text)
{
    return utf8(text);
}

Json valueToJson(std::int32_t value)
{
    return value;
}

Json valueToJson(FrequencyCode code)
{
    return static_cast<std::int32_t>(code);
}

Json valueToJson(float amount)
{
    return amountToJson(amount);
}

// An entry's keys in the order export writes them, the order of the record
// itself; the session file keeps the end date after the amount instead.
constexpr std::array<std::string_view, kEntryFields.size()> kEntryKeys = {
    "title",
    "useCustom",
    "customTitle",
    "frequency",
    "startDay",
    "startMonth",
    "startYear",
    "endDay",
    "endMonth",
    "endYear",
    "noEndDate",
    "bankIndex",
    "paidInCash",
    "amount",
};

// The fields in the order of `names`, which must name each field once.
template <typename Record, std::size_t N>
constexpr std::array<RecordField<Record>, N> inOrder(
    const std::array<RecordField<Record>, N>& fields, const std::array<std::string_view, N>& names)
{
    // The function is constexpr and its result initialises a constexpr table, so a throw below
    // stops compilation instead of running.
    std::array<RecordField<Record>, N> ordered {};
    for (std::size_t i = 0; i < N; ++i) {
        const auto found = std::find_if(fields.begin(), fields.end(),
            [&](const RecordField<Record>& field) { return field.name == names[i]; });
        // Catches a repeated key: if names[3] equals names[1], `named` stops at index 1, not 3,
        // and the call throws. With N distinct names, each matching a field, every field appears
        // exactly once.
        const auto named = std::find(names.begin(), names.begin() + i, names[i]);
        if (found == fields.end() || named != names.begin() + i)
            throw std::logic_error("the keys must name every field once");
        ordered[i] = *found;
    }
    return ordered;
}

constexpr auto kEntryJsonFields = inOrder(kEntryFields, kEntryKeys);

template <typename Record, std::size_t N>
Json recordToJson(const Record& record, const std::array<RecordField<Record>, N>& fields)
{
    Json json = Json::object();
    forEachField(record, fields, [&json](std::string_view name, const auto& field) {
        // The overload is picked by the field's type: text, integer, frequency code or amount. The
        // ordered map keeps the keys in table order.
        json[std::string(name)] = valueToJson(field);
    });
    return json;
}

template <typename Record, std::size_t N>
Json listToJson(const RecordList<Record>& list, const std::array<RecordField<Record>, N>& fields)
{
    Json array = Json::array();
    for (const Record& record : list)
        array.push_back(recordToJson(record, fields));
    return array;
}

template <typename Record, std::size_t N>
std::set<std::string_view> namesOf(const std::array<RecordField<Record>, N>& fields)
{
    std::set<std::string_view> names;
    for (const RecordField<Record>& field : fields)
        names.insert(field.name);
    return names;
}

template <typename Record, std::size_t N>
Record recordFromJson(
    const Json& json, const std::string& place, const std::array<RecordField<Record>, N>& fields)
{
    // The known names are exactly the table's, so any other member is refused for this record.
    const JsonObjectReader in(json, place, namesOf(fields));
    Record record;
    forEachField(
        record, fields, [&in](std::string_view name, auto& field) { in.read(name, field); });
    return record;
}

HistoryEntry historyEntryFromJson(const Json& json, const std::string& place)
{
    const JsonObjectReader in(json, place, { "dateText", "actionText" });
    return { in.text("dateText"), in.text("actionText") };
}

template <typename Record, std::size_t N>
void readList(const JsonObjectReader& root, std::string_view key, RecordList<Record>& list,
    const std::array<RecordField<Record>, N>& fields)
{
    // Lists are capped at the record list's capacity, so a list one item longer is refused before
    // any record is read.
    const auto items = root.array(key, RecordList<Record>::kCapacity);
    for (std::size_t i = 0; i < items.size(); ++i)
        list.append(
            recordFromJson(*items[i], root.where(key) + "[" + std::to_string(i) + "]", fields));
}

} // namespace

Json entryToJson(const RecurringEntry& entry)
{
    return recordToJson(entry, kEntryJsonFields);
}

const std::set<std::string_view>& entryMemberNames()
{
    // Built once, on the first call.
    static const std::set<std::string_view> names = namesOf(kEntryJsonFields);
    return names;
}

void readEntryMembers(const JsonObjectReader& in, RecurringEntry& entry)
{
    // Unlike recordFromJson, a member that is absent leaves the entry's existing value in place,
    // because of the has() check.
    forEachField(entry, kEntryJsonFields, [&in](std::string_view name, auto& field) {
        if (in.has(name))
            in.read(name, field);
    });
}

Json profileToJson(const Profile& profile)
{
    Json history = Json::array();
    // History entries are numbered from 1; all kEntries are written, blank ones included.
    for (int k = 1; k <= HistoryLog::kEntries; ++k) {
        const HistoryEntry& entry = profile.history.entry(k);
        history.push_back(
            { { "dateText", utf8(entry.dateText) }, { "actionText", utf8(entry.actionText) } });
    }
    // Keys come out in the order listed here, because the Json type keeps insertion order.
    return {
        { "profileName", utf8(profile.profileName) },
        { "incomes", listToJson(profile.incomes, kEntryJsonFields) },
        { "expenses", listToJson(profile.expenses, kEntryJsonFields) },
        { "accounts", listToJson(profile.accounts, kAccountFields) },
        { "history", std::move(history) },
    };
}

Result<Profile> profileFromJson(const Json& json)
{
    try {
        // An empty place, so top-level refusals say "the profile".
        const JsonObjectReader root(json, "", "the profile",
            { "profileName", "incomes", "expenses", "accounts", "history" });
        Profile profile;
        profile.profileName = root.text("profileName");
        readList(root, "incomes", profile.incomes, kEntryJsonFields);
        readList(root, "expenses", profile.expenses, kEntryJsonFields);
        readList(root, "accounts", profile.accounts, kAccountFields);
        const auto history = root.array("history", HistoryLog::kEntries);
        for (std::size_t i = 0; i < history.size(); ++i) {
            // Entry numbers start at 1; any entries past the list's length keep what a new Profile
            // holds.
            profile.history.entry(static_cast<int>(i) + 1)
                = historyEntryFromJson(*history[i], "history[" + std::to_string(i) + "]");
        }
        return profile;
    } catch (const JsonRefused& error) {
        return Failure { QString::fromStdString(error.what()) };
    }
}

} // namespace cashvane

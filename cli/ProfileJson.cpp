/*
 * Converts a profile to JSON and back, field by field through the record field tables, so export
 * and import use the same keys for each kind of record. Export writes every field under its name,
 * and amounts that are not finite become the texts "NaN", "Infinity" or "-Infinity". Import goes
 * through ObjectReader, which throws InvalidJson naming the place of the first refused member.
 * profileFromJson catches that and returns the reason instead of a profile. Members left out read
 * as empty text, zero or an empty list; unknown members are refused.
 */
#include "ProfileJson.h"

#include "model/RecordFields.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace cashvane::cli {

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// A float NaN or infinity has no JSON number, so each is written as a text that amount() reads
// back. Every other value is written as a plain number.
Json amountToJson(float value)
{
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
    // This runs at compile time for kEntryJsonFields. Reaching the throw there stops the value
    // from being a constant expression, so a key list that misses or repeats a field fails the
    // build.
    std::array<RecordField<Record>, N> ordered {};
    for (std::size_t i = 0; i < N; ++i) {
        const auto found = std::find_if(fields.begin(), fields.end(),
            [&](const RecordField<Record>& field) { return field.name == names[i]; });
        // A name that already appears among the first i keys is a repeat. With N keys for N
        // fields, this means each field is named exactly once.
        const auto named = std::find(names.begin(), names.begin() + i, names[i]);
        if (found == fields.end() || named != names.begin() + i)
            throw std::logic_error("the keys must name every field once");
        ordered[i] = *found;
    }
    return ordered;
}

// Entries are written in kEntryKeys order. Reading uses the same array, but there the order does
// not matter.
constexpr auto kEntryJsonFields = inOrder(kEntryFields, kEntryKeys);

template <typename Record, std::size_t N>
Json recordToJson(const Record& record, const std::array<RecordField<Record>, N>& fields)
{
    Json json = Json::object();
    // The valueToJson overload is chosen by the field's type, so each field type in a table needs
    // one of the overloads above.
    forEachField(record, fields, [&json](std::string_view name, const auto& field) {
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

// Thrown inside the reader only; profileFromJson turns it into a reason.
struct InvalidJson : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the members of one JSON object, each named by its place in the
// document ("expenses[2].amount") when it is refused.
class ObjectReader {
public:
    // The whole object is checked at construction. A value that is not an object, or any member
    // outside `known`, throws before a single field is read. The reader keeps a reference to
    // `json`, which must outlive it.
    ObjectReader(const Json& json, std::string place, const std::set<std::string_view>& known)
        : json_(json)
        , place_(std::move(place))
    {
        if (!json_.is_object())
            fail(place_, "is not an object");
        for (const auto& [key, value] : json_.items()) {
            if (!known.contains(key))
                fail(place_, "has no member \"" + key + "\"");
        }
    }

    QString text(std::string_view key) const
    {
        const Json* value = member(key);
        if (!value)
            return {};
        if (!value->is_string())
            fail(where(key), "is not a text");
        const auto& text = value->get_ref<const std::string&>();
        // The length 3 makes the NUL part of the set; the literal alone would end before it.
        if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            fail(where(key),
                "holds a line break or a NUL character, which no text of a profile can hold");
        return decodeUtf8(text);
    }

    std::int32_t integer(std::string_view key) const
    {
        const Json* value = member(key);
        if (!value)
            return 0;
        if (!value->is_number_integer())
            fail(where(key), "is not a whole number");
        // An unsigned value is compared as unsigned, so values past the signed 64-bit range are
        // refused too. For example, 2147483648 is refused and -2147483648 is accepted.
        const bool fits = value->is_number_unsigned()
            ? value->get<std::uint64_t>()
                <= std::uint64_t { std::numeric_limits<std::int32_t>::max() }
            : std::in_range<std::int32_t>(value->get<std::int64_t>());
        if (!fits)
            fail(where(key), "does not fit in 32 bits");
        return static_cast<std::int32_t>(value->get<std::int64_t>());
    }

    float amount(std::string_view key) const
    {
        const Json* value = member(key);
        if (!value)
            return 0.0f;
        // Only the three exact texts written by amountToJson become special values. Any other text
        // falls to the number check below and is refused.
        if (value->is_string()) {
            const auto& name = value->get_ref<const std::string&>();
            if (name == "NaN")
                return std::numeric_limits<float>::quiet_NaN();
            if (name == "Infinity")
                return std::numeric_limits<float>::infinity();
            if (name == "-Infinity")
                return -std::numeric_limits<float>::infinity();
        }
        if (!value->is_number())
            fail(where(key), "is not a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
        // The parser refuses a number beyond single precision, so no
        // infinity can come from a plain number.
        return value->get<float>();
    }

    // The members of an array, at most `limit` of them; none when the key is missing.
    std::vector<const Json*> array(std::string_view key, std::size_t limit) const
    {
        const Json* value = member(key);
        if (!value)
            return {};
        if (!value->is_array())
            fail(where(key), "is not a list");
        // The limit is the capacity of the list being filled. An over-long list is refused and
        // reported with its size, not cut short.
        if (value->size() > limit)
            fail(where(key),
                "holds " + std::to_string(value->size()) + " items; it can hold at most "
                    + std::to_string(limit));
        std::vector<const Json*> items;
        for (const Json& item : *value)
            items.push_back(&item);
        return items;
    }

    // Builds the dotted place of a member: place "expenses[2]" and key "amount" give
    // "expenses[2].amount". At the root the key stands alone.
    std::string where(std::string_view key) const
    {
        return place_.empty() ? std::string(key) : place_ + "." + std::string(key);
    }

    void read(std::string_view key, QString& field) const { field = text(key); }
    void read(std::string_view key, std::int32_t& field) const { field = integer(key); }
    void read(std::string_view key, FrequencyCode& field) const
    {
        field = static_cast<FrequencyCode>(integer(key));
    }
    void read(std::string_view key, float& field) const { field = amount(key); }

private:
    const Json* member(std::string_view key) const
    {
        const auto found = json_.find(std::string(key));
        return found == json_.end() ? nullptr : &*found;
    }

    [[noreturn]] static void fail(const std::string& place, const std::string& what)
    {
        // The root has an empty place, so its messages begin with "the profile".
        throw InvalidJson((place.empty() ? std::string("the profile") : place) + " " + what);
    }

    const Json& json_;
    std::string place_;
};

template <typename Record, std::size_t N>
Record recordFromJson(
    const Json& json, const std::string& place, const std::array<RecordField<Record>, N>& fields)
{
    // The known keys are the record's field names, so a member with no matching field is refused
    // by the ObjectReader constructor.
    std::set<std::string_view> keys;
    for (const RecordField<Record>& field : fields)
        keys.insert(field.name);
    const ObjectReader in(json, place, keys);
    Record record;
    // Every field is assigned, so a missing member leaves the reader's empty value (empty text or
    // zero) rather than any default the record has.
    forEachField(
        record, fields, [&in](std::string_view name, auto& field) { in.read(name, field); });
    return record;
}

HistoryEntry historyEntryFromJson(const Json& json, const std::string& place)
{
    const ObjectReader in(json, place, { "dateText", "actionText" });
    return { in.text("dateText"), in.text("actionText") };
}

template <typename Record, std::size_t N>
void readList(const ObjectReader& root, std::string_view key, RecordList<Record>& list,
    const std::array<RecordField<Record>, N>& fields)
{
    // Each item is read with its place, such as "incomes[0]", and appended in document order.
    const auto items = root.array(key, RecordList<Record>::kCapacity);
    for (std::size_t i = 0; i < items.size(); ++i)
        list.append(
            recordFromJson(*items[i], root.where(key) + "[" + std::to_string(i) + "]", fields));
}

} // namespace

// All HistoryLog::kEntries slots are written, numbered from 1, including empty ones.
Json profileToJson(const Profile& profile)
{
    Json history = Json::array();
    for (int k = 1; k <= HistoryLog::kEntries; ++k) {
        const HistoryEntry& entry = profile.history.entry(k);
        history.push_back(
            { { "dateText", utf8(entry.dateText) }, { "actionText", utf8(entry.actionText) } });
    }
    return {
        { "profileName", utf8(profile.profileName) },
        { "incomes", listToJson(profile.incomes, kEntryJsonFields) },
        { "expenses", listToJson(profile.expenses, kEntryJsonFields) },
        { "accounts", listToJson(profile.accounts, kAccountFields) },
        { "history", std::move(history) },
    };
}

ProfileFromJson profileFromJson(const Json& json)
{
    try {
        const ObjectReader root(
            json, "", { "profileName", "incomes", "expenses", "accounts", "history" });
        Profile profile;
        profile.profileName = root.text("profileName");
        readList(root, "incomes", profile.incomes, kEntryJsonFields);
        readList(root, "expenses", profile.expenses, kEntryJsonFields);
        readList(root, "accounts", profile.accounts, kAccountFields);
        // History is capped at the log's size and fills slots from 1 upward. Slots past the end of
        // the list keep the default-constructed Profile's entries.
        const auto history = root.array("history", HistoryLog::kEntries);
        for (std::size_t i = 0; i < history.size(); ++i) {
            profile.history.entry(static_cast<int>(i) + 1)
                = historyEntryFromJson(*history[i], "history[" + std::to_string(i) + "]");
        }
        // The second member is the reason, empty on success. On failure the profile is absent and
        // the reason is the first refusal thrown.
        return { std::move(profile), {} };
    } catch (const InvalidJson& error) {
        return { std::nullopt, QString::fromStdString(error.what()) };
    }
}

} // namespace cashvane::cli

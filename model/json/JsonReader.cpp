/*
 * JsonObjectReader wraps one JSON object and, when it is built, refuses any member outside the
 * known set. Its typed readers then fetch members by key, give defaults for missing ones, and
 * throw JsonRefused with the member's dotted place. Callers catch that exception to turn it into a
 * message. The reader keeps a reference to the Json, and array() hands out pointers into it, so
 * the document must outlive both.
 */
#include "model/json/JsonReader.h"

#include "model/TextCodec.h"

#include <limits>
#include <utility>

namespace cashvane {

namespace {

// A member's name as JSON spells it, escapes and all: a name holding a line
// break or a NUL character would otherwise break the refusal over lines or
// cut it short.
std::string quoted(const std::string& name)
{
    // Compact, not ASCII-escaped, and with invalid UTF-8 replaced rather than thrown on; a name
    // "a\nb" comes out as "\"a\\nb\"".
    return Json(name).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

JsonObjectReader::JsonObjectReader(
    const Json& json, std::string place, std::string whole, const std::set<std::string_view>& known)
    : json_(json)
    , place_(std::move(place))
    , whole_(std::move(whole))
{
    // With an empty place this reads "the profile is not an object".
    if (!json_.is_object())
        fail(place_, "is not an object");
    // Every key is checked up front, so a stray member is refused even if nothing would ever ask
    // for it.
    for (const auto& [key, value] : json_.items()) {
        // For example "\"extra\" is not a part of expenses[2]", or of `whole` at the top level.
        if (!known.contains(key))
            throw JsonRefused(
                quoted(key) + " is not a part of " + (place_.empty() ? whole_ : place_));
    }
}

JsonObjectReader::JsonObjectReader(
    const Json& json, std::string place, const std::set<std::string_view>& known)
    : JsonObjectReader(json, std::move(place), "the document", known)
{
}

QString JsonObjectReader::text(std::string_view key) const
{
    const Json* value = member(key);
    if (!value)
        return {};
    if (!value->is_string())
        fail(where(key), "is not a text");
    const auto& text = value->get_ref<const std::string&>();
    // The explicit length of 3 puts the NUL in the set; the bare literal would end at it.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        fail(where(key),
            "holds a line break or a NUL character, which no text of a profile can hold");
    // decodeUtf8 keeps a leading byte-order mark as U+FEFF.
    return decodeUtf8(text);
}

std::int32_t JsonObjectReader::integer(std::string_view key) const
{
    const Json* value = member(key);
    if (!value)
        return 0;
    if (!value->is_number_integer())
        fail(where(key), "is not a whole number");
    // An unsigned value is compared against the int32 maximum and a signed one is range-checked,
    // so 3000000000 and -3000000000 are both refused before the cast.
    const bool fits = value->is_number_unsigned()
        ? value->get<std::uint64_t>() <= std::uint64_t { std::numeric_limits<std::int32_t>::max() }
        : std::in_range<std::int32_t>(value->get<std::int64_t>());
    if (!fits)
        fail(where(key), "does not fit in 32 bits");
    return static_cast<std::int32_t>(value->get<std::int64_t>());
}

float JsonObjectReader::amount(std::string_view key) const
{
    const Json* value = member(key);
    if (!value)
        return 0.0f;
    // Only these three spellings are accepted; any other string falls to the number check below
    // and is refused.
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
    // The parser refuses a number beyond single precision, so no infinity
    // can come from a plain number.
    return value->get<float>();
}

std::vector<const Json*> JsonObjectReader::array(std::string_view key, std::size_t limit) const
{
    const Json* value = member(key);
    if (!value)
        return {};
    if (!value->is_array())
        fail(where(key), "is not a list");
    // The size is checked before any pointer is collected.
    if (value->size() > limit)
        fail(where(key),
            "holds " + std::to_string(value->size()) + " items; it can hold at most "
                + std::to_string(limit));
    std::vector<const Json*> items;
    for (const Json& item : *value)
        items.push_back(&item);
    return items;
}

std::string JsonObjectReader::where(std::string_view key) const
{
    // Place "expenses[2]" and key "amount" give "expenses[2].amount"; at the top level, just the
    // key.
    return place_.empty() ? std::string(key) : place_ + "." + std::string(key);
}

void JsonObjectReader::refuse(std::string_view key, const std::string& what) const
{
    fail(where(key), what);
}

const Json* JsonObjectReader::member(std::string_view key) const
{
    const auto found = json_.find(std::string(key));
    return found == json_.end() ? nullptr : &*found;
}

void JsonObjectReader::fail(const std::string& place, const std::string& what) const
{
    // An empty place is the whole document, so the refusal starts with `whole`.
    throw JsonRefused((place.empty() ? whole_ : place) + " " + what);
}

} // namespace cashvane

#pragma once

#include "model/Records.h"
#include "model/json/Json.h"

#include <QString>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading documents of our JSON forms (the profile, the what-if scenario)
// member by member, with the same rules for every form: a member the form
// does not have, a value of the wrong kind, an integer outside 32 bits, or a
// text a session file could not keep is refused, and the refusal names the
// place in the document ("expenses[2].amount").
namespace cashvane {

// Why a document was refused, as one line.
struct JsonRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonObjectReader {
public:
    // `place` names the object in the document, empty for the whole of it,
    // which refusals then call `whole` ("the profile").
    JsonObjectReader(const Json& json, std::string place, std::string whole,
        const std::set<std::string_view>& known);
    JsonObjectReader(const Json& json, std::string place, const std::set<std::string_view>& known);

    bool has(std::string_view key) const { return member(key) != nullptr; }

    // A missing member reads as an empty text, 0 or 0.0.
    QString text(std::string_view key) const;
    std::int32_t integer(std::string_view key) const;
    // A number, or "NaN", "Infinity" or "-Infinity".
    float amount(std::string_view key) const;
    // The items of a list, at most `limit` of them; none when the key is missing.
    std::vector<const Json*> array(std::string_view key, std::size_t limit) const;

    std::string where(std::string_view key) const;
    [[noreturn]] void refuse(std::string_view key, const std::string& what) const;

    void read(std::string_view key, QString& field) const { field = text(key); }
    void read(std::string_view key, std::int32_t& field) const { field = integer(key); }
    void read(std::string_view key, FrequencyCode& field) const
    {
        field = static_cast<FrequencyCode>(integer(key));
    }
    void read(std::string_view key, float& field) const { field = amount(key); }

private:
    const Json* member(std::string_view key) const;
    [[noreturn]] void fail(const std::string& place, const std::string& what) const;

    const Json& json_;
    std::string place_;
    std::string whole_;
};

} // namespace cashvane

#pragma once

#include "model/Profile.h"
#include "model/Result.h"
#include "model/json/Json.h"
#include "model/json/JsonReader.h"

#include <set>
#include <string_view>

// The profile as JSON, for export and import: every field by its own name,
// amounts as numbers (NaN and the infinities as the strings "NaN",
// "Infinity" and "-Infinity"), and all 99 history entries, newest first.
namespace cashvane {

Json profileToJson(const Profile& profile);

// Missing keys read as empty texts and zeros. Refused: a key the profile does
// not have, a value of the wrong kind, an integer outside 32 bits, a text
// holding CR, LF or NUL (a session file could not keep it), more than 100
// records in a list or more than 99 history entries.
// A refusal says where and why.
Result<Profile> profileFromJson(const Json& json);

// One income source or expense, as the lists of the profile hold it, for the
// forms that carry entries of their own.
Json entryToJson(const RecurringEntry& entry);
const std::set<std::string_view>& entryMemberNames();
// The members `in` holds, read onto the entry's fields; a member it does
// not hold leaves its field as it is.
void readEntryMembers(const JsonObjectReader& in, RecurringEntry& entry);

} // namespace cashvane

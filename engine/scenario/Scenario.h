#pragma once

#include "model/ChangeList.h"
#include "model/ListKind.h"
#include "model/Profile.h"
#include "model/Result.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A what-if: changes to the income sources and expenses of a profile, tried
// against the forecast before any of them is made. Entries are named by
// their list and record number, from 1, in the profile the scenario was made
// for. Applying a scenario gives a new profile and leaves the one it was
// given as it was.
namespace cashvane {

// The fields of an entry a scenario may change, by their names in the
// profile's JSON form.
inline constexpr std::array<std::string_view, 11> kChangeableEntryFields
    = { "amount", "frequency", "startDay", "startMonth", "startYear", "endDay", "endMonth",
          "endYear", "noEndDate", "bankIndex", "paidInCash" };

struct EntryPlace {
    ListKind list = ListKind::Incomes; // Incomes or Expenses
    int index = 0;

    bool operator==(const EntryPlace&) const = default;
};

// New values for some fields of one entry: those `fields` names (from
// kChangeableEntryFields) take their values from `values`.
struct EntryChange {
    EntryPlace place;
    RecurringEntry values;
    std::vector<std::string> fields;

    bool operator==(const EntryChange&) const = default;
};

struct ScenarioAddition {
    ListKind list = ListKind::Incomes;
    RecurringEntry entry;

    bool operator==(const ScenarioAddition&) const = default;
};

struct Scenario {
    std::vector<EntryPlace> leaveOut;
    std::vector<EntryChange> changes;
    std::vector<ScenarioAddition> additions;

    bool isEmpty() const { return leaveOut.empty() && changes.empty() && additions.empty(); }
    int size() const
    {
        return static_cast<int>(leaveOut.size() + changes.size() + additions.size());
    }
    bool operator==(const Scenario&) const = default;
};

// The what-if as the editing commands that make it, in their order: the
// changes first, then the entries left out removed, then the additions
// appended. Refused: a place the profile does not hold, a field a scenario
// may not change, and additions past a list's 100 entries.
// A refusal is one sentence.
Result<ChangeList> scenarioChanges(const Profile& profile, const Scenario& scenario);

// The profile as the what-if would leave it: its change list run on a copy,
// the profile given staying as it was. The copy's history lines are never
// shown, so they carry kPreviewTime rather than a time of day.
inline constexpr CalendarTime kPreviewTime = 0;
Result<Profile> previewScenario(const Profile& profile, const Scenario& scenario);

// The places to remove, each once, highest record number first, so that
// removing one in turn does not renumber those still to go.
std::vector<EntryPlace> removalOrder(std::vector<EntryPlace> places);

// The entry's fields named by the change, set from its values.
RecurringEntry changedEntry(const RecurringEntry& entry, const EntryChange& change);

// "incomes" or "expenses", as the JSON form and the messages name the lists.
QString listName(ListKind list);

} // namespace cashvane

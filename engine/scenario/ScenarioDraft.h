#pragma once

#include "engine/scenario/Scenario.h"
#include "model/Profile.h"
#include "model/Result.h"

#include <string_view>
#include <vector>

// A what-if as the What If window builds it, one edit at a time, over the
// profile it was made for: which entries are included, the values each entry
// has now, and the entries added. It turns into a Scenario that names only
// what differs from the profile, so an edit taken back to the value it had
// is no change at all.
namespace cashvane {

class ScenarioDraft {
public:
    explicit ScenarioDraft(Profile profile);

    // The draft of a scenario read from a file, or why it does not fit the
    // profile.
    static Result<ScenarioDraft> fromScenario(const Profile& profile, const Scenario& scenario);

    const Profile& profile() const { return profile_; }

    // The entries of the profile, by place: whether the what-if keeps it, and
    // its values with the what-if's changes.
    bool isIncluded(EntryPlace place) const;
    const RecurringEntry& entry(EntryPlace place) const;
    void setIncluded(EntryPlace place, bool included);
    void setEntry(EntryPlace place, const RecurringEntry& values);
    // Whether the what-if changes that field (by its name in the profile's
    // JSON form) of the entry.
    bool isChanged(EntryPlace place, std::string_view field) const;

    // The entries the what-if adds, in order. One left out stays listed.
    struct Addition {
        ScenarioAddition addition;
        bool included = true;
    };
    const std::vector<Addition>& additions() const { return additions_; }
    void add(ListKind list, const RecurringEntry& entry);
    void setAdditionIncluded(std::size_t k, bool included);
    void setAddition(std::size_t k, const RecurringEntry& entry);

    Scenario scenario() const;
    bool isEmpty() const { return scenario().isEmpty(); }

private:
    struct EntryDraft {
        RecurringEntry values;
        bool included = true;
    };
    EntryDraft& draftOf(EntryPlace place);
    const EntryDraft& draftOf(EntryPlace place) const;
    const RecurringEntry& original(EntryPlace place) const;

    Profile profile_;
    std::vector<EntryDraft> incomes_;
    std::vector<EntryDraft> expenses_;
    std::vector<Addition> additions_;
};

// The fields of kChangeableEntryFields in which two entries differ.
std::vector<std::string> differingFields(const RecurringEntry& a, const RecurringEntry& b);

} // namespace cashvane

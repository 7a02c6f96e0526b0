/*
 * Keeps a what-if as a working copy of the profile's incomes and expenses, each with an included
 * flag, plus a list of added entries, and turns that state back into a Scenario when asked. Edits
 * are always measured against profile_, which no member changes: setEntry keeps only the
 * changeable fields that differ from the original, and scenario() compares each kept entry with
 * its original again. So an edit returned to its first value yields no change. fromScenario checks
 * a scenario with previewScenario and then replays it onto a fresh draft.
 */
#include "ScenarioDraft.h"

#include "model/RecordFields.h"

#include <algorithm>
#include <variant>

namespace cashvane {

namespace {

bool isChangeable(std::string_view field)
{
    return std::find(kChangeableEntryFields.begin(), kChangeableEntryFields.end(), field)
        != kChangeableEntryFields.end();
}

// Float members are compared through sameAmount; every other member type with ==.
template <typename Value> bool sameValue(const Value& a, const Value& b)
{
    if constexpr (std::is_same_v<Value, float>)
        return sameAmount(a, b);
    else
        return a == b;
}

} // namespace

// The result follows kEntryFields' order, not kChangeableEntryFields'. It is empty when the
// entries agree on every changeable field, however else they differ.
std::vector<std::string> differingFields(const RecurringEntry& a, const RecurringEntry& b)
{
    std::vector<std::string> fields;
    for (const auto& field : kEntryFields) {
        if (!isChangeable(field.name))
            continue;
        // field.member holds a pointer to member of the field's own type, so the lambda is
        // instantiated per type and sameValue picks the comparison for it.
        const bool same = std::visit(
            [&](auto member) { return sameValue(a.*member, b.*member); }, field.member);
        if (!same)
            fields.emplace_back(field.name);
    }
    return fields;
}

// Every entry starts included with its profile values, so a fresh draft's scenario() is empty.
ScenarioDraft::ScenarioDraft(Profile profile)
    : profile_(std::move(profile))
{
    for (const RecurringEntry& entry : profile_.incomes)
        incomes_.push_back({ entry, true });
    for (const RecurringEntry& entry : profile_.expenses)
        expenses_.push_back({ entry, true });
}

Result<ScenarioDraft> ScenarioDraft::fromScenario(const Profile& profile, const Scenario& scenario)
{
    // Anything previewScenario refuses comes back as its reason here, before draftOf's at() could
    // throw on a place the profile lacks.
    const Result<Profile> outcome = previewScenario(profile, scenario);
    if (!outcome.ok())
        return outcome.failure();
    ScenarioDraft draft(profile);
    // Changes use the profile's numbering, as leaving out here only clears a flag and renumbers
    // nothing. A place changed twice builds on its first change, and setEntry filters again
    // against the original.
    for (const EntryChange& change : scenario.changes)
        draft.setEntry(change.place, changedEntry(draft.entry(change.place), change));
    for (const EntryPlace& place : scenario.leaveOut)
        draft.setIncluded(place, false);
    for (const ScenarioAddition& addition : scenario.additions)
        draft.add(addition.list, addition.entry);
    return draft;
}

ScenarioDraft::EntryDraft& ScenarioDraft::draftOf(EntryPlace place)
{
    auto& drafts = place.list == ListKind::Incomes ? incomes_ : expenses_;
    // Record numbers start at 1; at() throws std::out_of_range for 0 or a number past the list's
    // end.
    return drafts.at(static_cast<std::size_t>(place.index - 1));
}

const ScenarioDraft::EntryDraft& ScenarioDraft::draftOf(EntryPlace place) const
{
    const auto& drafts = place.list == ListKind::Incomes ? incomes_ : expenses_;
    return drafts.at(static_cast<std::size_t>(place.index - 1));
}

const RecurringEntry& ScenarioDraft::original(EntryPlace place) const
{
    const auto& list = place.list == ListKind::Incomes ? profile_.incomes : profile_.expenses;
    // record() takes the record number itself, unlike draftOf, which subtracts 1.
    return list.record(place.index);
}

bool ScenarioDraft::isIncluded(EntryPlace place) const
{
    return draftOf(place).included;
}

const RecurringEntry& ScenarioDraft::entry(EntryPlace place) const
{
    return draftOf(place).values;
}

void ScenarioDraft::setIncluded(EntryPlace place, bool included)
{
    draftOf(place).included = included;
}

void ScenarioDraft::setEntry(EntryPlace place, const RecurringEntry& values)
{
    // Only the fields a what-if may change take the new values.
    const RecurringEntry& was = original(place);
    // Example: values differing from the original in amount and title give fields {"amount"} only,
    // so the title edit is dropped.
    EntryChange change { place, values, differingFields(was, values) };
    draftOf(place).values = changedEntry(was, change);
}

bool ScenarioDraft::isChanged(EntryPlace place, std::string_view field) const
{
    // Worked out afresh on each call; no changed-field list is stored.
    const auto fields = differingFields(original(place), entry(place));
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

void ScenarioDraft::add(ListKind list, const RecurringEntry& entry)
{
    // Additions are not checked here; a list past 100 entries is refused only when the scenario is
    // applied.
    additions_.push_back({ { list, entry }, true });
}

void ScenarioDraft::setAdditionIncluded(std::size_t k, bool included)
{
    // k is a position in additions(); at() throws when it is out of range.
    additions_.at(k).included = included;
}

void ScenarioDraft::setAddition(std::size_t k, const RecurringEntry& entry)
{
    additions_.at(k).addition.entry = entry;
}

Scenario ScenarioDraft::scenario() const
{
    Scenario scenario;
    for (const ListKind list : { ListKind::Incomes, ListKind::Expenses }) {
        const auto& drafts = list == ListKind::Incomes ? incomes_ : expenses_;
        for (std::size_t k = 0; k < drafts.size(); ++k) {
            const EntryPlace place { list, static_cast<int>(k) + 1 };
            // A left-out entry goes to leaveOut only. Its edited values stay in the draft, so they
            // return if it is included again.
            if (!drafts[k].included) {
                scenario.leaveOut.push_back(place);
                continue;
            }
            std::vector<std::string> fields = differingFields(original(place), drafts[k].values);
            if (!fields.empty())
                scenario.changes.push_back({ place, drafts[k].values, std::move(fields) });
        }
    }
    // Additions that are left out stay in additions_ but are not written.
    for (const Addition& addition : additions_) {
        if (addition.included)
            scenario.additions.push_back(addition.addition);
    }
    return scenario;
}

} // namespace cashvane

/*
 * Checks a what-if scenario against a profile and, when it passes, applies it to a copy.
 * applyScenario runs every check before changing anything, so a rejected scenario returns no
 * profile and only the first problem found. On the copy, field changes come first, while the
 * indices still name the profile's entries. Then leave-outs are removed from the highest index
 * down, and additions are appended last.
 */
#include "Scenario.h"

#include "model/EditingCommands.h"
#include "model/RecordFields.h"

#include <algorithm>
#include <set>
#include <variant>

namespace cashvane {

namespace {

// Any list other than incomes yields the expenses, so callers must check isEntryList first.
RecordList<RecurringEntry>& entriesOf(Profile& profile, ListKind list)
{
    return list == ListKind::Incomes ? profile.incomes : profile.expenses;
}

bool isEntryList(ListKind list)
{
    return list == ListKind::Incomes || list == ListKind::Expenses;
}

// Empty when the profile holds the place; otherwise why not.
QString placeProblem(const Profile& profile, const EntryPlace& place)
{
    if (!isEntryList(place.list))
        return QStringLiteral("A what-if changes only income sources and expenses.");
    const int count = recordCount(profile, place.list);
    // Indices count from 1. With 5 expenses, index 0 or 6 fails, and 6 gives "The what-if names
    // expenses number 6, but the profile has 5 expenses."
    if (place.index >= 1 && place.index <= count)
        return {};
    return QStringLiteral("The what-if names %1 number %2, but the profile has %3 %1.")
        .arg(listName(place.list))
        .arg(place.index)
        .arg(count);
}

QString fieldProblem(const EntryChange& change)
{
    // The first field that is not changeable decides the message; a change naming no fields
    // passes.
    for (const std::string& field : change.fields) {
        if (std::find(kChangeableEntryFields.begin(), kChangeableEntryFields.end(), field)
            == kChangeableEntryFields.end()) {
            return QStringLiteral("A what-if cannot change the field \"%1\" of an entry.")
                .arg(QString::fromStdString(field));
        }
    }
    return {};
}

QString additionProblem(const Profile& profile, const Scenario& scenario)
{
    // An entry left out twice is removed once.
    const std::vector<EntryPlace> leftOut = removalOrder(scenario.leaveOut);
    for (const ListKind list : { ListKind::Incomes, ListKind::Expenses }) {
        const auto added = std::count_if(scenario.additions.begin(), scenario.additions.end(),
            [list](const ScenarioAddition& addition) { return addition.list == list; });
        // With 10 incomes and leave-outs naming income 2 twice, kept is 9. The check fails only
        // when kept plus added exceeds the capacity, so filling it exactly passes.
        const auto kept = recordCount(profile, list)
            - std::count_if(leftOut.begin(), leftOut.end(),
                [list](const EntryPlace& place) { return place.list == list; });
        if (kept + added > RecordList<RecurringEntry>::kCapacity) {
            return QStringLiteral("The what-if adds %1 %2 to %3; a profile holds at most %4 %2.")
                .arg(added)
                .arg(listName(list))
                .arg(kept)
                .arg(RecordList<RecurringEntry>::kCapacity);
        }
    }
    return {};
}

} // namespace

std::vector<EntryPlace> removalOrder(std::vector<EntryPlace> places)
{
    // Groups places by list and puts higher indices first within a list, so removing in this order
    // never shifts an index still to be removed. Equal places end up next to each other, which
    // lets unique drop the duplicates: expenses 2, 5, 2 become 5, 2.
    std::sort(places.begin(), places.end(), [](const EntryPlace& a, const EntryPlace& b) {
        return a.list != b.list ? a.list < b.list : a.index > b.index;
    });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

QString listName(ListKind list)
{
    return list == ListKind::Incomes ? QStringLiteral("incomes") : QStringLiteral("expenses");
}

RecurringEntry changedEntry(const RecurringEntry& entry, const EntryChange& change)
{
    RecurringEntry changed = entry;
    // Copies, through each field's pointer to member, only the fields the change names. Names not
    // in kEntryFields are ignored, and the rest of the entry stays as it was.
    for (const auto& field : kEntryFields) {
        if (std::find(change.fields.begin(), change.fields.end(), field.name)
            != change.fields.end()) {
            std::visit([&](auto member) { changed.*member = change.values.*member; }, field.member);
        }
    }
    return changed;
}

ScenarioOutcome applyScenario(const Profile& profile, const Scenario& scenario)
{
    std::vector<EntryPlace> places = scenario.leaveOut;
    for (const EntryChange& change : scenario.changes)
        places.push_back(change.place);
    for (const EntryPlace& place : places) {
        if (QString problem = placeProblem(profile, place); !problem.isEmpty())
            return { std::nullopt, problem };
    }
    for (const EntryChange& change : scenario.changes) {
        if (QString problem = fieldProblem(change); !problem.isEmpty())
            return { std::nullopt, problem };
    }
    for (const ScenarioAddition& addition : scenario.additions) {
        if (!isEntryList(addition.list))
            return { std::nullopt,
                QStringLiteral("A what-if adds only income sources and expenses.") };
    }
    if (QString problem = additionProblem(profile, scenario); !problem.isEmpty())
        return { std::nullopt, problem };

    Profile changed = profile;
    // Several changes to one entry apply in turn, the later one winning on any field both name; a
    // changed entry that is also left out is still removed.
    for (const EntryChange& change : scenario.changes) {
        RecurringEntry& entry = entriesOf(changed, change.place.list).record(change.place.index);
        entry = changedEntry(entry, change);
    }
    for (const EntryPlace& place : removalOrder(scenario.leaveOut))
        entriesOf(changed, place.list).remove(place.index);
    for (const ScenarioAddition& addition : scenario.additions)
        entriesOf(changed, addition.list).append(addition.entry);
    return { std::move(changed), {} };
}

} // namespace cashvane

/*
 * Checks a what-if Scenario against a Profile and turns it into a ChangeList that edits, removes
 * and adds income and expense entries; previewScenario applies that list to a copy of the profile.
 * scenarioProblem runs every check that needs no built entry first: places, changeable fields, the
 * lists additions name and list capacity. scenarioChanges then folds successive changes to one
 * entry together, checks each result's dates, and lists edits first, then removals in
 * removalOrder, then additions.
 */
#include "Scenario.h"

#include "model/Choices.h"
#include "model/EditingCommands.h"
#include "model/ListKindNames.h"
#include "model/RecordFields.h"

#include <algorithm>
#include <map>
#include <set>
#include <variant>

namespace cashvane {

namespace {

const RecordList<RecurringEntry>& entriesOf(const Profile& profile, ListKind list)
{
    // Anything but Incomes yields the expenses, so callers check isEntryList first.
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
    // Places count from 1, so a list of 3 accepts indexes 1 to 3.
    if (place.index >= 1 && place.index <= count)
        return {};
    return QStringLiteral("The what-if names %1 number %2, but the profile has %3 %1.")
        .arg(listName(place.list))
        .arg(place.index)
        .arg(count);
}

QString fieldProblem(const EntryChange& change)
{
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
        // Kept counts distinct removals only: 10 expenses with 2 left out and 3 added gives 8 + 3
        // = 11, compared against kCapacity.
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

// Empty when the what-if fits the profile; otherwise why not.
QString scenarioProblem(const Profile& profile, const Scenario& scenario)
{
    // Leave-outs and changed places are checked together and the first problem found is returned.
    std::vector<EntryPlace> places = scenario.leaveOut;
    for (const EntryChange& change : scenario.changes)
        places.push_back(change.place);
    for (const EntryPlace& place : places) {
        if (QString problem = placeProblem(profile, place); !problem.isEmpty())
            return problem;
    }
    for (const EntryChange& change : scenario.changes) {
        if (QString problem = fieldProblem(change); !problem.isEmpty())
            return problem;
    }
    for (const ScenarioAddition& addition : scenario.additions) {
        if (!isEntryList(addition.list))
            return QStringLiteral("A what-if adds only income sources and expenses.");
    }
    return additionProblem(profile, scenario);
}

bool changesDates(const EntryChange& change)
{
    return std::any_of(change.fields.begin(), change.fields.end(), [](const std::string& field) {
        // Only a change touching a start or end field or noEndDate has its dates checked;
        // additions are always checked.
        return field.starts_with("start") || field.starts_with("end") || field == "noEndDate";
    });
}

QString dateText(int day, int month, int year)
{
    // Day and month padded to two digits and the year to four, day first.
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

// "Change 2 of the what-if ends "Rent/Mortgage" on 15/01/1900, before it
// starts on 01/02/2010.", counted from 1 as a person counts.
QString endBeforeStart(const QString& what, std::size_t k, const RecurringEntry& entry)
{
    return QStringLiteral("The what-if's %1 %2 ends \"%3\" on %4, before it starts on %5.")
        .arg(what)
        .arg(k + 1)
        .arg(entryName(entry), dateText(entry.endDay, entry.endMonth, entry.endYear),
            dateText(entry.startDay, entry.startMonth, entry.startYear));
}

} // namespace

std::vector<EntryPlace> removalOrder(std::vector<EntryPlace> places)
{
    std::sort(places.begin(), places.end(), [](const EntryPlace& a, const EntryPlace& b) {
        // Grouped by list, each list from its highest index down; duplicates then sit next to each
        // other, so unique removes them.
        return a.list != b.list ? a.list < b.list : a.index > b.index;
    });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

QString listName(ListKind list)
{
    return namesOf(list).key;
}

RecurringEntry changedEntry(const RecurringEntry& entry, const EntryChange& change)
{
    RecurringEntry changed = entry;
    // Only fields named in the change take the change's values; every other field keeps the
    // entry's own.
    for (const auto& field : kEntryFields) {
        if (std::find(change.fields.begin(), change.fields.end(), field.name)
            != change.fields.end()) {
            // field.member holds a pointer to member of one of several types; visit copies through
            // whichever it is.
            std::visit([&](auto member) { changed.*member = change.values.*member; }, field.member);
        }
    }
    return changed;
}

Result<ChangeList> scenarioChanges(const Profile& profile, const Scenario& scenario)
{
    if (QString problem = scenarioProblem(profile, scenario); !problem.isEmpty())
        return Failure { problem };
    ChangeList changes;
    // Changes to one entry build on each other, each edit carrying the
    // entry as the changes before it left it.
    std::map<std::pair<ListKind, int>, RecurringEntry> edited;
    for (const EntryChange& change : scenario.changes) {
        const auto key = std::make_pair(change.place.list, change.place.index);
        // The profile's entry seeds the map only on the first change to a place; later changes
        // start from the edited copy.
        const auto [was, first] = edited.try_emplace(
            key, entriesOf(profile, change.place.list).record(change.place.index));
        was->second = changedEntry(was->second, change);
        // changes.size() is this change's position in the scenario, since each earlier change
        // added exactly one edit.
        if (changesDates(change) && endsBeforeItStarts(was->second))
            return Failure { endBeforeStart(
                QStringLiteral("change"), changes.size(), was->second) };
        // Each change adds its own edit carrying the entry as edited so far, so an entry changed
        // twice gets two edits, the second holding both changes.
        changes.push_back(EntryEdit { change.place.list, change.place.index, was->second });
    }
    for (const EntryPlace& place : removalOrder(scenario.leaveOut))
        changes.push_back(RecordRemoval { place.list, place.index });
    for (std::size_t k = 0; k < scenario.additions.size(); ++k) {
        const ScenarioAddition& addition = scenario.additions[k];
        if (endsBeforeItStarts(addition.entry))
            return Failure { endBeforeStart(QStringLiteral("addition"), k, addition.entry) };
        changes.push_back(EntryAddition { addition.list, addition.entry });
    }
    return changes;
}

Result<Profile> previewScenario(const Profile& profile, const Scenario& scenario)
{
    const Result<ChangeList> made = scenarioChanges(profile, scenario);
    if (!made.ok())
        return made.failure();
    Profile changed = profile;
    // Only the copy is changed; a failed check returns before anything is applied.
    applyChanges(changed, made.value(), kPreviewTime);
    return changed;
}

} // namespace cashvane

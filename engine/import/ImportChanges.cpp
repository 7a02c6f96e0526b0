/*
 * Turns the rows the user ticked into a what-if of new entries, and then into the change list
 * Apply runs. initialRows gives the starting rows. importScenario copies each ticked series'
 * entries with the row's name and amount and the chosen account. importChanges checks capacity
 * before asking scenarioChanges for the list, then appends any balance setting.
 */
#include "ImportChanges.h"

#include "ImportAmounts.h"
#include "model/EditingCommands.h"

#include <algorithm>
#include <cassert>

namespace cashvane {

namespace {

// Empty when the additions fit; otherwise the sentence that says how many do.
QString capacityProblem(const Profile& profile, const Scenario& additions)
{
    constexpr int kCapacity = RecordList<RecurringEntry>::kCapacity;
    // Incomes are checked before expenses, and only the first list that overflows is reported.
    for (const ListKind list : { ListKind::Incomes, ListKind::Expenses }) {
        const auto added = std::count_if(additions.additions.begin(), additions.additions.end(),
            [list](const ScenarioAddition& addition) { return addition.list == list; });
        const int held = recordCount(profile, list);
        // Were the capacity 100, holding 98 and adding 3 would be refused with 2 more fit;
        // std::max gives 0 when a list already holds more than the capacity.
        if (held + added <= kCapacity)
            continue;
        const QString lists = listName(list);
        return QStringLiteral("The ticked rows add %1 %2, but a profile holds at most %3 %2 "
                              "and this one has %4: %5 more fit.")
            .arg(added)
            .arg(lists)
            .arg(kCapacity)
            .arg(held)
            .arg(std::max(0, kCapacity - held));
    }
    return {};
}

} // namespace

bool canImport(const FoundSeries& series)
{
    return !series.entries.empty();
}

std::vector<ImportRow> initialRows(const RecurringFindings& findings)
{
    std::vector<ImportRow> rows;
    rows.reserve(findings.found.size());
    for (const FoundSeries& series : findings.found)
        rows.push_back({ canImport(series) && !series.inPlan, series.name, series.amount });
    return rows;
}

Scenario importScenario(
    const RecurringFindings& findings, const std::vector<ImportRow>& rows, int account)
{
    assert(rows.size() == findings.found.size());
    Scenario scenario;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (!rows[k].ticked)
            continue;
        const FoundSeries& series = findings.found[k];
        const QString name = rows[k].name.trimmed();
        // Every entry of the series, four for a quarterly one, gets the same amount and account; a
        // name that is blank after trimming keeps the entry's own title.
        for (RecurringEntry entry : series.entries) {
            if (!name.isEmpty())
                entry.customTitle = name;
            entry.amount = amountOfCents(rows[k].amount);
            entry.bankIndex = account;
            scenario.additions.push_back({ series.list, entry });
        }
    }
    return scenario;
}

Result<ChangeList> importChanges(
    const Profile& profile, const Scenario& additions, const std::optional<BalanceSetting>& balance)
{
    if (QString problem = capacityProblem(profile, additions); !problem.isEmpty())
        return Failure { problem };
    Result<ChangeList> changes = scenarioChanges(profile, additions);
    if (changes.ok() && balance)
        changes.value().push_back(*balance);
    return changes;
}

} // namespace cashvane

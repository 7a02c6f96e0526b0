/*
 * Marks the found series that an entry of the profile's incomes or expenses already stands for.
 * markPlanned takes the two lists in turn and keeps one flag per entry, set once the entry is
 * claimed. For each list it runs markBy twice, first pairing by name and then by frequency and
 * amount, so a name match claims an entry before a terms match can. Series already marked, and
 * series of the other list, are skipped.
 */
#include "PlanMatch.h"

#include "engine/recurring/PayeeName.h"
#include "engine/recurring/SeriesEntries.h"
#include "model/Choices.h"

#include <cmath>
#include <functional>

namespace cashvane {

namespace {

// A fraction of the series' amount in currency units: a series of 5000 cents, that is 50.00,
// matches entries from 45.00 to 55.00.
constexpr double kAmountMargin = 0.10;

using EntryTest = std::function<bool(const RecurringEntry&, const FoundSeries&)>;

bool sameName(const RecurringEntry& entry, const FoundSeries& series)
{
    const QString name = entryName(entry);
    return name.compare(series.name, Qt::CaseInsensitive) == 0 || payeeKey(name) == series.key;
}

bool sameTerms(const RecurringEntry& entry, const FoundSeries& series)
{
    // Series amounts are whole cents, while entry amounts are in currency units, so the cents are
    // divided by 100 first.
    const double amount = static_cast<double>(series.amount) / 100.0;
    return entry.frequency == entryFrequency(series.cycle)
        && std::abs(static_cast<double>(entry.amount) - amount) <= kAmountMargin * amount;
}

const RecordList<RecurringEntry>& entriesOf(const Profile& profile, ListKind list)
{
    return list == ListKind::Incomes ? profile.incomes : profile.expenses;
}

void markBy(std::vector<FoundSeries>& found, const Profile& profile, std::vector<bool>& taken,
    ListKind list, const EntryTest& matches)
{
    const RecordList<RecurringEntry>& entries = entriesOf(profile, list);
    for (FoundSeries& series : found) {
        if (series.list != list || series.inPlan)
            continue;
        // Entries are numbered from 1, as the EntryPlace index stored in inPlan, so slot 0 of
        // `taken` stays unused.
        for (int k = 1; k <= entries.count(); ++k) {
            if (!taken[static_cast<std::size_t>(k)] && matches(entries.record(k), series)) {
                taken[static_cast<std::size_t>(k)] = true;
                series.inPlan = EntryPlace { list, k };
                break;
            }
        }
    }
}

} // namespace

void markPlanned(std::vector<FoundSeries>& found, const Profile& profile)
{
    for (ListKind list : { ListKind::Incomes, ListKind::Expenses }) {
        std::vector<bool> taken(static_cast<std::size_t>(entriesOf(profile, list).count()) + 1);
        markBy(found, profile, taken, list, sameName);
        markBy(found, profile, taken, list, sameTerms);
    }
}

} // namespace cashvane

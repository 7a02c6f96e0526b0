/*
 * Turns a statement's lines into recurring series and regular spending. findRecurring groups the
 * lines by payee key, with credits and debits apart, and measures the span of the history. runsOf
 * then splits each group into runs: the whole group if it fits a cycle and one amount, or else
 * amount clusters, or else parts of one amount each. Each run becomes a FoundSeries, and left-over
 * debit lines, three or more, become RegularSpending. Results are sorted before markPlanned, and
 * the scenario is built last from active series not yet in the plan.
 */
#include "RecurringFinder.h"

#include "engine/recurring/PayeeName.h"
#include "engine/recurring/PlanMatch.h"
#include "engine/recurring/SeriesAmount.h"
#include "engine/recurring/SeriesEntries.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

namespace cashvane {

namespace {

// Fewer left-over lines than this are one-offs, not spending.
constexpr std::size_t kFewestSpending = 3;
constexpr qint64 kDaysPerWeek = 7;
constexpr Cents kPairSpreadDivisor = 10;

struct Line {
    QDate date;
    Cents amount = 0;
    // Points into the vector given to findRecurring; used to read the payee and memo of a run's
    // latest line.
    const StatementTransaction* source = nullptr;
};

struct Group {
    QString key;
    ListKind list = ListKind::Expenses;
    std::vector<Line> lines; // in date order
};

// Lines of one group that recur together.
struct Run {
    std::vector<Line> lines;
    CycleFit fit;
    SeriesAmount amount;
};

// Falls back to the memo's key when the payee gives an empty key, so lines with a blank payee
// group by their memo.
QString keyOf(const StatementTransaction& line)
{
    const QString key = payeeKey(line.payee);
    return key.isEmpty() ? payeeKey(line.memo) : key;
}

QString textOf(const StatementTransaction& line)
{
    // Uses the same test as keyOf, so the text shown comes from the same field the key was taken
    // from.
    return payeeKey(line.payee).isEmpty() ? line.memo : line.payee;
}

bool earlier(const Line& a, const Line& b)
{
    return a.date < b.date;
}

// Statements list their lines by date already, mostly.
void byDate(std::vector<Line>& lines)
{
    // Checked first so that lines already in order skip the sort; the stable sort keeps lines of
    // one day in statement order.
    if (!std::is_sorted(lines.begin(), lines.end(), earlier))
        std::stable_sort(lines.begin(), lines.end(), earlier);
}

std::vector<Group> groupsOf(const std::vector<StatementTransaction>& lines, QDate today)
{
    std::vector<Group> groups;
    // One key-to-group map per list, index 0 for incomes and 1 for expenses, so a payee's credits
    // and debits form separate groups even under one key.
    QHash<QString, std::size_t> places[2];
    for (const StatementTransaction& line : lines) {
        // A zero amount belongs to neither list, an invalid date cannot be ordered, and a line
        // after today is not history yet; an invalid today skips that last test.
        if (line.amount == 0 || !line.date.isValid() || (today.isValid() && line.date > today))
            continue;
        const ListKind list = line.amount > 0 ? ListKind::Incomes : ListKind::Expenses;
        const QString key = keyOf(line);
        auto& place = places[list == ListKind::Incomes ? 0 : 1];
        auto found = place.find(key);
        if (found == place.end()) {
            found = place.insert(key, groups.size());
            groups.push_back({ key, list, {} });
        }
        // Amounts are kept without sign; the group's list records the direction.
        groups[*found].lines.push_back({ line.date, std::abs(line.amount), &line });
    }
    for (Group& group : groups)
        byDate(group.lines);
    return groups;
}

// Two payments a year apart are little to go by: they make a series only as
// all there is of their payee, at amounts within a tenth of each other.
// A part of a payee's lines that many others surround, such as two coffees
// at the same price, needs three.
bool enoughToGoBy(const std::vector<Line>& lines, bool wholeGroup)
{
    // Only a pair is in doubt; any other count is left to fitCycle and seriesAmount.
    if (lines.size() != 2)
        return true;
    const Cents larger = std::max(lines[0].amount, lines[1].amount);
    const Cents smaller = std::min(lines[0].amount, lines[1].amount);
    // The amounts may differ by a tenth of the larger at most: 1000 and 910 pass (10 × 90 = 900 ≤
    // 1000), while 1000 and 890 fail (1100 > 1000).
    return wholeGroup && kPairSpreadDivisor * (larger - smaller) <= larger;
}

std::optional<Run> runOf(const std::vector<Line>& lines, bool wholeGroup)
{
    if (!enoughToGoBy(lines, wholeGroup))
        return std::nullopt;
    std::vector<QDate> dates;
    std::vector<Cents> amounts;
    for (const Line& line : lines) {
        dates.push_back(line.date);
        amounts.push_back(line.amount);
    }
    // The dates must fit a cycle and the amounts must come to one amount; if either fails, there
    // is no run.
    const std::optional<CycleFit> fit = fitCycle(dates);
    if (!fit)
        return std::nullopt;
    const std::optional<SeriesAmount> amount = seriesAmount(std::move(amounts));
    if (!amount)
        return std::nullopt;
    return Run { lines, *fit, *amount };
}

bool byAmountThenDate(const Line& a, const Line& b)
{
    return a.amount != b.amount ? a.amount < b.amount : a.date < b.date;
}

// Lines whose amounts lie close together, by amount and then date: a new
// cluster starts where one amount is more than a quarter above the one
// before.
std::vector<std::vector<Line>> amountClusters(std::vector<Line> lines)
{
    std::sort(lines.begin(), lines.end(), byAmountThenDate);
    std::vector<std::vector<Line>> clusters;
    for (const Line& line : lines) {
        // The test compares each amount with the one before, not with the cluster's first: 1000,
        // 1200 and 1300 stay together (800 ≤ 1000, 400 ≤ 1200), but 1700 then starts a new cluster
        // (4 × 400 = 1600 > 1300).
        const bool apart = clusters.empty()
            || kVariableSpreadDivisor * (line.amount - clusters.back().back().amount)
                > clusters.back().back().amount;
        if (apart)
            clusters.emplace_back();
        clusters.back().push_back(line);
    }
    return clusters;
}

// Relies on the cluster being sorted by amount and then date: equal amounts sit next to each
// other, and each part comes out in date order, as keep requires.
std::vector<std::vector<Line>> sameAmounts(const std::vector<Line>& cluster)
{
    std::vector<std::vector<Line>> parts;
    for (const Line& line : cluster) {
        if (parts.empty() || parts.back().back().amount != line.amount)
            parts.emplace_back();
        parts.back().push_back(line);
    }
    return parts;
}

// REQUIRES: the lines in date order.
void keep(std::vector<Line> lines, std::vector<Run>& runs, std::vector<Line>& rest)
{
    // With wholeGroup false, a pair is always refused, so its lines go to the rest.
    if (std::optional<Run> run = runOf(lines, false))
        runs.push_back(std::move(*run));
    else
        rest.insert(rest.end(), lines.begin(), lines.end());
}

// The runs of a group, and the lines in none of them, in date order.
std::vector<Run> runsOf(const Group& group, std::vector<Line>& rest)
{
    std::vector<Run> runs;
    // When the whole group recurs as one series, no split is tried and nothing is left over.
    if (std::optional<Run> whole = runOf(group.lines, true)) {
        runs.push_back(std::move(*whole));
        return runs;
    }
    for (const std::vector<Line>& cluster : amountClusters(group.lines)) {
        // A copy is sorted by date for fitCycle, while `cluster` stays in amount order for
        // sameAmounts.
        std::vector<Line> dated = cluster;
        byDate(dated);
        if (std::optional<Run> run = runOf(dated, false)) {
            runs.push_back(std::move(*run));
            continue;
        }
        for (std::vector<Line>& part : sameAmounts(cluster))
            keep(std::move(part), runs, rest);
    }
    // The rest is gathered cluster by cluster in amount order, so it is put back in date order for
    // spendingOf's first and last dates.
    byDate(rest);
    return runs;
}

FoundSeries seriesOf(const Group& group, const Run& run, QDate historyEnd, int bankIndex)
{
    FoundSeries series;
    series.list = group.list;
    // The lines are in date order, so the last one is the latest and gives the payee text.
    const StatementTransaction& latest = *run.lines.back().source;
    series.payee = textOf(latest);
    series.name = payeeTitle(series.payee);
    series.key = group.key;
    series.cycle = run.fit.cycle;
    series.amount = run.amount.amount;
    series.variable = run.amount.variable;
    series.occurrences = static_cast<int>(run.lines.size());
    series.first = run.lines.front().date;
    series.last = run.lines.back().date;
    series.next = run.fit.next;
    // A series whose expected next date lies more than kShiftDays days before the end of the
    // history has ended.
    series.active = series.next.addDays(kShiftDays) >= historyEnd;
    if (series.active) {
        std::vector<QDate> dates;
        for (const Line& line : run.lines)
            dates.push_back(line.date);
        // Only active series get entries; an ended one keeps an empty list and adds nothing to the
        // scenario.
        series.entries = seriesEntries(series, dates, bankIndex);
    }
    return series;
}

RegularSpending spendingOf(const Group& group, const std::vector<Line>& rest, qint64 historyDays)
{
    RegularSpending spending;
    spending.payee = textOf(*rest.back().source);
    spending.name = payeeTitle(spending.payee);
    spending.key = group.key;
    Cents total = 0;
    for (const Line& line : rest)
        total += line.amount;
    // Rounded half up, to the cent.
    spending.perWeek = (2 * total * kDaysPerWeek + historyDays) / (2 * historyDays);
    spending.occurrences = static_cast<int>(rest.size());
    spending.first = rest.front().date;
    spending.last = rest.back().date;
    return spending;
}

// No day for kInvalidTime: then no line is too late.
QDate dayOrNone(CalendarTime time)
{
    if (time == kInvalidTime)
        return {};
    const CalendarDate date = dateOf(time);
    return { date.year, date.month, date.day };
}

struct History {
    QDate first;
    QDate last;
};

// Spans every kept line of every group. historyEnd can move the end later but never earlier.
History historyOf(const std::vector<Group>& groups, const FinderInput& input)
{
    History history;
    for (const Group& group : groups) {
        for (const Line& line : group.lines) {
            if (!history.first.isValid() || line.date < history.first)
                history.first = line.date;
            if (!history.last.isValid() || line.date > history.last)
                history.last = line.date;
        }
    }
    if (input.historyEnd && input.historyEnd->isValid() && *input.historyEnd > history.last)
        history.last = *input.historyEnd;
    return history;
}

void sortFindings(RecurringFindings& findings)
{
    std::stable_sort(findings.found.begin(), findings.found.end(),
        [](const FoundSeries& a, const FoundSeries& b) {
            // Incomes come before expenses, then series sort by name ignoring case, then by first
            // date.
            if (a.list != b.list)
                return a.list == ListKind::Incomes;
            const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
            if (byName != 0)
                return byName < 0;
            return a.first < b.first;
        });
    std::stable_sort(findings.spending.begin(), findings.spending.end(),
        [](const RegularSpending& a, const RegularSpending& b) {
            if (a.perWeek != b.perWeek)
                return a.perWeek > b.perWeek;
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
}

Scenario additionsOf(const std::vector<FoundSeries>& found)
{
    Scenario scenario;
    for (const FoundSeries& series : found) {
        // Only active series that are not already in the plan are proposed.
        if (!series.active || series.inPlan)
            continue;
        for (const RecurringEntry& entry : series.entries)
            scenario.additions.push_back({ series.list, entry });
    }
    return scenario;
}

} // namespace

RecurringFindings findRecurring(
    const std::vector<StatementTransaction>& lines, const FinderInput& input)
{
    const std::vector<Group> groups = groupsOf(lines, dayOrNone(input.now));
    const History history = historyOf(groups, input);
    // Counts days inclusively, so a one-day history gives 1. With no lines there are no groups,
    // and spendingOf is never called.
    const qint64 historyDays = history.first.daysTo(history.last) + 1;
    RecurringFindings findings;
    for (const Group& group : groups) {
        std::vector<Line> rest;
        for (const Run& run : runsOf(group, rest))
            findings.found.push_back(seriesOf(group, run, history.last, input.bankIndex));
        if (group.list == ListKind::Expenses && rest.size() >= kFewestSpending)
            findings.spending.push_back(spendingOf(group, rest, historyDays));
    }
    sortFindings(findings);
    // Runs after sorting, so where two series could claim the same entry, the one sorted first
    // gets it.
    if (input.profile)
        markPlanned(findings.found, *input.profile);
    // Built after markPlanned so that series the plan already holds are left out.
    findings.scenario = additionsOf(findings.found);
    return findings;
}

} // namespace cashvane

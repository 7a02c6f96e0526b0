/*
 * Splits the weekly cashflow projection by where the money goes. Each income and expense entry
 * gets a payment cycle, and each cycle is asked for its share once per week. Those shares are then
 * summed for the total, the cash line and each account line. Every week is recorded with its due
 * items while the low points, the first week over the limit and the final balances are tracked.
 */
#include "Forecast.h"

#include "engine/CashflowProjection.h"
#include "engine/PaymentCycle.h"
#include "model/Choices.h"
#include "model/Money.h"

namespace cashvane {

namespace {

// One list's entries with their cycles; each cycle is asked once a week.
struct ListCycles {
    ListKind list;
    // A reference into the profile, so a ListCycles must not outlive the profile it was built
    // from.
    const RecordList<RecurringEntry>& entries;
    // Parallel to entries: record k's cycle and share sit at index k − 1.
    std::vector<PaymentCycle> cycles;
};

ListCycles cyclesOf(ListKind list, const RecordList<RecurringEntry>& entries)
{
    ListCycles result { list, entries, {} };
    result.cycles.reserve(static_cast<std::size_t>(entries.count()));
    for (const RecurringEntry& entry : entries)
        result.cycles.emplace_back(entry);
    return result;
}

// The only place the cycles are asked, once per list per week. shareOf works on a non-const cycle,
// so its shares are kept in a vector and reused by every line rather than asked again.
std::vector<float> sharesOf(ListCycles& list, WeekWindow window)
{
    std::vector<float> shares;
    shares.reserve(list.cycles.size());
    for (PaymentCycle& cycle : list.cycles)
        shares.push_back(cycle.shareOf(window));
    return shares;
}

// The shares of one list that go to the line, added in record order, each
// addition rounded to single precision. Line -1 takes every share, as the
// projection's total does.
float sumFor(const ListCycles& list, const std::vector<float>& shares, int line, int bankCount)
{
    float sum = 0.0f;
    int k = 0;
    for (const RecurringEntry& entry : list.entries) {
        if (line < 0 || lineOf(entry, bankCount) == line)
            sum = addAmounts(sum, shares[static_cast<std::size_t>(k)]);
        ++k;
    }
    return sum;
}

float nextBalance(float running, float incomes, float expenses)
{
    // Incomes minus expenses is worked out first and then added to the running balance, the same
    // order nextWeek uses in the projection.
    return addAmounts(running, incomes - expenses);
}

void dueItems(const ListCycles& list, const std::vector<float>& shares, float sign,
    std::vector<DueItem>& items)
{
    for (int k = 1; k <= list.entries.count(); ++k) {
        const float share = shares[static_cast<std::size_t>(k - 1)];
        // Entries with a zero share that week are left out; the sign makes expenses negative.
        if (share != 0.0f)
            items.push_back({ list.list, k, entryName(list.entries.record(k)), sign * share });
    }
}

// The first week keeps the low point when a later week only matches it.
void lower(LowPoint& low, float balance, int week)
{
    // Week 0 always sets the low point, so the default value is never kept. The strict < means a
    // later week that only ties keeps the earlier week.
    if (week == 0 || balance < low.balance)
        low = { balance, week };
}

float totalOfBalances(const Profile& profile)
{
    float total = 0.0f;
    for (const BankAccount& account : profile.accounts)
        total = addAmounts(total, account.balance);
    return total;
}

} // namespace

int lineOf(const RecurringEntry& entry, int bankCount)
{
    const bool onAccount
        = entry.paidInCash == 0 && entry.bankIndex >= 1 && entry.bankIndex <= bankCount;
    return onAccount ? entry.bankIndex : 0;
}

Forecast forecastCashflow(const Profile& profile, CalendarTime now)
{
    const int bankCount = profile.bankCount();
    const CalendarTime firstEnd = firstWeekEnd(now);
    ListCycles incomes = cyclesOf(ListKind::Incomes, profile.incomes);
    ListCycles expenses = cyclesOf(ListKind::Expenses, profile.expenses);

    Forecast forecast;
    for (int k = 1; k <= bankCount; ++k) {
        const BankAccount& account = profile.accounts.record(k);
        // Starts with no week over the limit and an end balance of 0; the name is the raw
        // accountName, not a display name.
        forecast.accounts.push_back(
            { k, account.accountName, account.overdraftLimit, {}, std::nullopt, 0.0f });
    }
    // The cash line starts at ForecastWeek's default of 0; the total and account lines start from
    // the stored balances.
    ForecastWeek running;
    running.balance = totalOfBalances(profile);
    for (const BankAccount& account : profile.accounts)
        running.accounts.push_back(account.balance);

    for (int w = 0; w < kProjectedWeeks; ++w) {
        const WeekWindow window = weekWindow(firstEnd, w);
        const std::vector<float> in = sharesOf(incomes, window);
        const std::vector<float> out = sharesOf(expenses, window);
        // The balance uses line -1 on both lists, the same sums in the same order as the
        // projection, so its figures match the projection's.
        ForecastWeek week { w, weekLabelTime(firstEnd, w),
            nextBalance(running.balance, sumFor(incomes, in, -1, bankCount),
                sumFor(expenses, out, -1, bankCount)),
            {},
            nextBalance(running.cash, sumFor(incomes, in, 0, bankCount),
                sumFor(expenses, out, 0, bankCount)),
            {} };
        for (int k = 1; k <= bankCount; ++k) {
            week.accounts.push_back(nextBalance(running.accounts[static_cast<std::size_t>(k - 1)],
                sumFor(incomes, in, k, bankCount), sumFor(expenses, out, k, bankCount)));
        }
        dueItems(incomes, in, 1.0f, week.items);
        dueItems(expenses, out, -1.0f, week.items);

        lower(forecast.total, week.balance, w);
        lower(forecast.cash, week.cash, w);
        for (AccountOutlook& account : forecast.accounts) {
            const float balance = week.accounts[static_cast<std::size_t>(account.index - 1)];
            lower(account.lowest, balance, w);
            // Only the first such week is kept. For example, balance −150 with limit 100 gives
            // −50, which is below 0, so that week is over the limit.
            if (!account.firstWeekOverLimit && addAmounts(balance, account.overdraftLimit) < 0.0f)
                account.firstWeekOverLimit = w;
            // Overwritten every week, so after the loop it holds week 52's balance.
            account.endBalance = balance;
        }
        // running is copied before week is moved into the list; the other order would leave
        // running holding a moved-from week.
        running = week;
        forecast.weeks.push_back(std::move(week));
    }
    return forecast;
}

} // namespace cashvane

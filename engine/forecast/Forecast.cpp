#include "Forecast.h"

#include "engine/BankingList.h"
#include "engine/forecast/PaymentCycle.h"
#include "model/Choices.h"
#include "model/ListKindNames.h"
#include "model/Money.h"

#include <cmath>

namespace cashvane {

namespace {

// One list's entries with their cycles, each asked once a week, and what
// does not change from week to week: the line each entry pays into and the
// name the lists show for it.
struct ListCycles {
    ListKind list;
    std::vector<PaymentCycle> cycles;
    std::vector<int> lines;
    std::vector<QString> names;
};

ListCycles cyclesOf(ListKind list, const RecordList<RecurringEntry>& entries, int bankCount)
{
    ListCycles result { list, {}, {}, {} };
    const auto count = static_cast<std::size_t>(entries.count());
    result.cycles.reserve(count);
    result.lines.reserve(count);
    result.names.reserve(count);
    for (const RecurringEntry& entry : entries) {
        result.cycles.emplace_back(entry);
        result.lines.push_back(lineOf(entry, bankCount));
        result.names.push_back(entryName(entry));
    }
    return result;
}

std::vector<float> sharesOf(ListCycles& list, WeekWindow window)
{
    std::vector<float> shares;
    shares.reserve(list.cycles.size());
    for (PaymentCycle& cycle : list.cycles)
        shares.push_back(cycle.shareOf(window));
    return shares;
}

// A week's shares of one list summed in record order, each addition rounded
// to single precision: for the whole week, and for each line (0 the cash, k
// account k), which takes its own shares in the same order.
struct ListSums {
    float total = 0.0f;
    std::vector<float> lines;
};

ListSums sumsOf(const ListCycles& list, const std::vector<float>& shares, int bankCount)
{
    ListSums sums { 0.0f, std::vector<float>(static_cast<std::size_t>(bankCount) + 1, 0.0f) };
    for (std::size_t k = 0; k < shares.size(); ++k) {
        sums.total = addAmounts(sums.total, shares[k]);
        float& line = sums.lines[static_cast<std::size_t>(list.lines[k])];
        line = addAmounts(line, shares[k]);
    }
    return sums;
}

float nextBalance(float running, float incomes, float expenses)
{
    return addAmounts(running, incomes - expenses);
}

void dueItems(const ListCycles& list, const std::vector<float>& shares, float sign,
    std::vector<DueItem>& items)
{
    for (std::size_t k = 0; k < shares.size(); ++k) {
        if (shares[k] != 0.0f) {
            items.push_back(
                { list.list, static_cast<int>(k) + 1, list.names[k], sign * shares[k] });
        }
    }
}

QString outgrown()
{
    return QStringLiteral("the balance grew beyond the largest amount the program can count");
}

// The first entry of the list paying into `line` whose share this week is not
// a number, named as the What If table names it: "Expense 3 "Gym" has an
// amount that is not a number".
QString faultyShare(const ListCycles& list, const std::vector<float>& shares, int line)
{
    for (std::size_t k = 0; k < shares.size(); ++k) {
        if (list.lines[k] != line || std::isfinite(shares[k]))
            continue;
        const QString fault = std::isnan(shares[k])
            ? QStringLiteral("has an amount that is not a number")
            : QStringLiteral("has an amount too large to count");
        return QStringLiteral("%1 %2 \"%3\" %4")
            .arg(QLatin1StringView(namesOf(list.list).item))
            .arg(k + 1)
            .arg(list.names[k], fault);
    }
    return {};
}

// Why a line's balance stopped being a number in a week: an entry paying into
// it, or else the sums outgrowing what single precision holds.
QString whyNotANumber(const ListCycles& incomes, const std::vector<float>& in,
    const ListCycles& expenses, const std::vector<float>& out, int line)
{
    QString why = faultyShare(incomes, in, line);
    if (why.isEmpty())
        why = faultyShare(expenses, out, line);
    if (why.isEmpty())
        why = outgrown();
    return why;
}

// An account whose own figures are not numbers is unknown from the start.
QString whyAccountUnknown(const BankAccount& account)
{
    if (!std::isfinite(account.balance))
        return QStringLiteral("its balance is not a number");
    if (!std::isfinite(account.overdraftLimit))
        return QStringLiteral("its overdraft limit is not a number");
    return {};
}

// All the money is unknown once a line is, or once its own sums outgrow single
// precision; a balance that is no number stays so to the last week.
QString whyTotalUnknown(const Forecast& forecast, float lastTotal)
{
    if (std::isfinite(lastTotal))
        return {};
    for (const AccountOutlook& account : forecast.accounts) {
        if (!account.unknownBecause.isEmpty())
            return QStringLiteral("%1: %2").arg(account.name, account.unknownBecause);
    }
    if (!forecast.cashUnknownBecause.isEmpty())
        return QStringLiteral("Cash: ") + forecast.cashUnknownBecause;
    return outgrown();
}

// The first week keeps the low point when a later week only matches it.
void lower(LowPoint& low, float balance, int week)
{
    if (week == 0 || balance < low.balance)
        low = { balance, week };
}

// Each account's low point, first week over its limit and latest balance,
// brought up to the week.
void followAccounts(std::vector<AccountOutlook>& outlooks, const ForecastWeek& week)
{
    for (AccountOutlook& account : outlooks) {
        const float balance = week.accounts[static_cast<std::size_t>(account.index - 1)];
        lower(account.lowest, balance, week.week);
        // A balance that is no number, or an infinite one, says nothing of
        // the limit; the account is then unknown (unknownBecause).
        const bool over
            = std::isfinite(balance) && addAmounts(balance, account.overdraftLimit) < 0.0f;
        if (!account.firstWeekOverLimit && over)
            account.firstWeekOverLimit = week.week;
        account.endBalance = balance;
    }
}

} // namespace

QString weekEndingText(const Forecast& forecast, int week)
{
    return weekLabelText(forecast.weeks.at(static_cast<std::size_t>(week)).weekEnding);
}

int lineOf(const RecurringEntry& entry, int bankCount)
{
    const bool onAccount
        = entry.paidInCash == 0 && entry.bankIndex >= 1 && entry.bankIndex <= bankCount;
    return onAccount ? entry.bankIndex : 0;
}

Forecast forecastCashflow(const Profile& profile, CalendarTime now)
{
    return forecastCashflow(profile, totalOfBalances(profile), now);
}

Forecast forecastCashflow(const Profile& profile, float totalBalance, CalendarTime now)
{
    const int bankCount = profile.bankCount();
    const CalendarTime firstEnd = firstWeekEnd(now);
    ListCycles incomes = cyclesOf(ListKind::Incomes, profile.incomes, bankCount);
    ListCycles expenses = cyclesOf(ListKind::Expenses, profile.expenses, bankCount);

    Forecast forecast;
    for (int k = 1; k <= bankCount; ++k) {
        const BankAccount& account = profile.accounts.record(k);
        forecast.accounts.push_back({ k, accountShownName(account, k), account.overdraftLimit, {},
            std::nullopt, 0.0f, whyAccountUnknown(account) });
    }
    float total = totalBalance;
    float cash = 0.0f;
    std::vector<float> accounts;
    for (const BankAccount& account : profile.accounts)
        accounts.push_back(account.balance);

    forecast.weeks.reserve(kProjectedWeeks);
    for (int w = 0; w < kProjectedWeeks; ++w) {
        const WeekWindow window = weekWindow(firstEnd, w);
        const std::vector<float> in = sharesOf(incomes, window);
        const std::vector<float> out = sharesOf(expenses, window);
        const ListSums incomeSums = sumsOf(incomes, in, bankCount);
        const ListSums expenseSums = sumsOf(expenses, out, bankCount);
        total = nextBalance(total, incomeSums.total, expenseSums.total);
        cash = nextBalance(cash, incomeSums.lines[0], expenseSums.lines[0]);
        for (std::size_t k = 1; k <= accounts.size(); ++k) {
            accounts[k - 1]
                = nextBalance(accounts[k - 1], incomeSums.lines[k], expenseSums.lines[k]);
            QString& unknown = forecast.accounts[k - 1].unknownBecause;
            if (unknown.isEmpty() && !std::isfinite(accounts[k - 1]))
                unknown = whyNotANumber(incomes, in, expenses, out, static_cast<int>(k));
        }
        if (forecast.cashUnknownBecause.isEmpty() && !std::isfinite(cash))
            forecast.cashUnknownBecause = whyNotANumber(incomes, in, expenses, out, 0);

        ForecastWeek week { w, weekLabelTime(firstEnd, w), incomeSums.total, expenseSums.total,
            total, accounts, cash, {} };
        dueItems(incomes, in, 1.0f, week.items);
        dueItems(expenses, out, -1.0f, week.items);
        lower(forecast.total, total, w);
        lower(forecast.cash, cash, w);
        followAccounts(forecast.accounts, week);
        forecast.weeks.push_back(std::move(week));
    }
    forecast.totalUnknownBecause = whyTotalUnknown(forecast, total);
    return forecast;
}

} // namespace cashvane

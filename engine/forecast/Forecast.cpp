/*
 * Builds the 53-week cashflow projection in single-precision floats. The profile's incomes and
 * expenses each become a ListCycles of PaymentCycle objects, built once. Each week, sharesOf asks
 * every cycle for its share of that week's window, sumOf adds the shares, the running total takes
 * income less spent, and dueItems records the shares that are not zero. The cycles keep counters,
 * so each must be asked once a week and in week order, which the single loop over w does.
 */
#include "Forecast.h"

#include "engine/BankingList.h"
#include "engine/forecast/PaymentCycle.h"
#include "model/Choices.h"
#include "model/Money.h"

namespace cashvane {

namespace {

// One list's entries with their cycles, each asked once a week, and the name
// the lists show for each, which does not change from week to week.
struct ListCycles {
    ListKind list;
    std::vector<PaymentCycle> cycles;
    std::vector<QString> names;
};

// Entries are read in record order, so position k in cycles and names is record k + 1.
ListCycles cyclesOf(ListKind list, const RecordList<RecurringEntry>& entries)
{
    ListCycles result { list, {}, {} };
    const auto count = static_cast<std::size_t>(entries.count());
    result.cycles.reserve(count);
    result.names.reserve(count);
    for (const RecurringEntry& entry : entries) {
        result.cycles.emplace_back(entry);
        result.names.push_back(entryName(entry));
    }
    return result;
}

// Takes the list by non-const reference because shareOf moves each cycle's counter; asking twice
// for one week would shift every later payment.
std::vector<float> sharesOf(ListCycles& list, WeekWindow window)
{
    std::vector<float> shares;
    shares.reserve(list.cycles.size());
    for (PaymentCycle& cycle : list.cycles)
        shares.push_back(cycle.shareOf(window));
    return shares;
}

// A week's shares of one list summed in record order, each addition rounded
// to single precision.
float sumOf(const std::vector<float>& shares)
{
    float sum = 0.0f;
    for (const float share : shares)
        sum = addAmounts(sum, share);
    return sum;
}

void dueItems(const ListCycles& list, const std::vector<float>& shares, float sign,
    std::vector<DueItem>& items)
{
    for (std::size_t k = 0; k < shares.size(); ++k) {
        // A zero share, from an inactive week or a skipped one, gives no item.
        if (shares[k] != 0.0f) {
            items.push_back(
                { list.list, static_cast<int>(k) + 1, list.names[k], sign * shares[k] });
        }
    }
}

} // namespace

QString weekEndingText(const Forecast& forecast, int week)
{
    return weekLabelText(forecast.weeks.at(static_cast<std::size_t>(week)).weekEnding);
}

Forecast forecastCashflow(const Profile& profile, CalendarTime now)
{
    return forecastCashflow(profile, totalOfBalances(profile), now);
}

Forecast forecastCashflow(const Profile& profile, float totalBalance, CalendarTime now)
{
    const CalendarTime firstEnd = firstWeekEnd(now);
    ListCycles incomes = cyclesOf(ListKind::Incomes, profile.incomes);
    ListCycles expenses = cyclesOf(ListKind::Expenses, profile.expenses);

    Forecast forecast;
    float total = totalBalance;
    forecast.weeks.reserve(kProjectedWeeks);
    for (int w = 0; w < kProjectedWeeks; ++w) {
        const WeekWindow window = weekWindow(firstEnd, w);
        const std::vector<float> in = sharesOf(incomes, window);
        const std::vector<float> out = sharesOf(expenses, window);
        const float income = sumOf(in);
        const float spent = sumOf(out);
        // The week's net is worked out in float first and then added: 1000.00 with 200.00 in and
        // 50.00 out ends week 0 at 1150.00.
        total = addAmounts(total, income - spent);
        ForecastWeek week { w, weekLabelTime(firstEnd, w), income, spent, total, {} };
        dueItems(incomes, in, 1.0f, week.items);
        dueItems(expenses, out, -1.0f, week.items);
        forecast.weeks.push_back(std::move(week));
    }
    return forecast;
}

} // namespace cashvane

/*
 * Runs the profile's due plan forward day by day in whole cents over one line per bank account, a
 * cash line and a total, recording for each line its low point, its least room above the overdraft
 * limit, its first day over the limit and its closing balance. forecastDays builds the lines from
 * the account records, keeps the entries due within the window, lays out only the days that have
 * items, then walks them in date order adding each item to its line and the total. A balance,
 * limit or due amount that cannot be counted marks its line unknown, and that line's figures are
 * cleared at the end.
 */
#include "DailyForecast.h"

#include "engine/BankingList.h"
#include "model/ListKindNames.h"

#include <algorithm>

namespace cashvane {

namespace {

// Line 0 is the cash, line k account k.
using Lines = std::vector<Cents>;

QString uncountedEntry(const DuePayment& payment, float amount)
{
    const QString fault = std::isnan(amount) ? QStringLiteral("has an amount that is not a number")
                                             : QStringLiteral("has an amount too large to count");
    return QStringLiteral("%1 %2 \"%3\" %4")
        .arg(QLatin1StringView(namesOf(payment.list).item))
        .arg(payment.index)
        .arg(payment.name, fault);
}

LineOutlook accountLine(const BankAccount& account, int k)
{
    LineOutlook line;
    line.index = k;
    line.name = accountShownName(account, k);
    const std::optional<Cents> balance = toCents(account.balance);
    const std::optional<Cents> limit = toCents(account.overdraftLimit);
    // The balance is checked first, so a line with both faults gives the balance's reason.
    if (!balance)
        line.unknownBecause = QStringLiteral("its balance ") + uncountedReason(account.balance);
    else if (!limit)
        line.unknownBecause
            = QStringLiteral("its overdraft limit ") + uncountedReason(account.overdraftLimit);
    // An unknown line still starts from 0 so the sums below run; clearUnknown and the total's own
    // reason keep these figures from being read.
    line.opening = balance.value_or(0);
    line.overdraftLimit = limit.value_or(0);
    return line;
}

// The entries that pay within the days: an entry whose amount cannot be
// counted pays nothing and makes its line unknown, if it falls due at all.
struct Paying {
    // Points into the plan's entries, so a Paying is used only while the plan is alive.
    const DuePayment* payment;
    Cents amount;
    std::vector<QDate> dates; // within the days
};

std::vector<Paying> payingEntries(
    const DuePlan& plan, const DailyForecast& forecast, std::vector<LineOutlook*>& lines)
{
    std::vector<Paying> paying;
    for (const DueEntry& entry : plan.entries) {
        std::vector<QDate> dates = datesWithin(entry.schedule, forecast.first, forecast.last);
        if (dates.empty())
            continue;
        const DuePayment& payment = entry.payment;
        if (const std::optional<Cents> amount = toCents(payment.amount)) {
            paying.push_back({ &payment, *amount, std::move(dates) });
            continue;
        }
        // The payment's account number indexes `lines` directly: 0 is the cash, k the pointer to
        // account k.
        LineOutlook& line = *lines[static_cast<std::size_t>(payment.account)];
        // Only the first reason a line gets is kept.
        if (line.known())
            line.unknownBecause = uncountedEntry(payment, payment.amount);
    }
    return paying;
}

// The days with items, each with room for exactly its items, and for each
// day from the first the place of its entry in them (or none). Laying the
// days out whole before filling them keeps the forecast to the memory it
// ends up holding, which at five years of daily items is what its time goes
// on.
struct DayPlaces {
    std::vector<ForecastDay> days;
    std::vector<std::size_t> placeOf; // by day from the first; kNoPlace for none
};

constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);

DayPlaces layOutDays(const std::vector<Paying>& paying, const DailyForecast& forecast)
{
    // Both ends count: a window from the first to 28 days on has 29 days.
    const auto dayCount = static_cast<std::size_t>(forecast.first.daysTo(forecast.last)) + 1;
    std::vector<std::size_t> perDay(dayCount, 0);
    for (const Paying& payer : paying) {
        for (const QDate& date : payer.dates)
            ++perDay[static_cast<std::size_t>(forecast.first.daysTo(date))];
    }
    DayPlaces places { {}, std::vector<std::size_t>(dayCount, kNoPlace) };
    places.days.reserve(
        dayCount - static_cast<std::size_t>(std::count(perDay.begin(), perDay.end(), 0)));
    for (std::size_t offset = 0; offset < dayCount; ++offset) {
        if (perDay[offset] == 0)
            continue;
        // placeOf maps a day's offset from the first to its index in `days`; the days stay in date
        // order.
        places.placeOf[offset] = places.days.size();
        ForecastDay& day = places.days.emplace_back();
        day.date = forecast.first.addDays(static_cast<qint64>(offset));
        day.items.reserve(perDay[offset]);
    }
    return places;
}

// Each due date's item on its day, each day's in the plan's order.
std::vector<ForecastDay> daysWithItems(
    const std::vector<Paying>& paying, const DailyForecast& forecast)
{
    // paying is in plan order, so pushing each payer's items in turn leaves each day's items in
    // that order.
    DayPlaces places = layOutDays(paying, forecast);
    for (const Paying& payer : paying) {
        const DuePayment& payment = *payer.payment;
        const DayItem item { payment.list, payment.index, payment.name, payer.amount,
            payment.account };
        for (const QDate& date : payer.dates) {
            const std::size_t place
                = places.placeOf[static_cast<std::size_t>(forecast.first.daysTo(date))];
            // The place is never kNoPlace here: layOutDays counted this same date.
            places.days[place].items.push_back(item);
        }
    }
    return std::move(places.days);
}

// The first day keeps the low point when a later day only matches it.
void follow(LineOutlook& line, Cents balance, QDate date, bool firstDay)
{
    if (firstDay || balance < line.lowest) {
        line.lowest = balance;
        line.lowestDate = date;
    }
    // The room is the balance plus the limit: balance -150.00 with limit 200.00 leaves 50.00,
    // while balance -250.00 leaves -50.00 and makes the day the first over the limit if none was
    // yet.
    const Cents room = balance + line.overdraftLimit;
    if (firstDay || room < line.safeToSpend)
        line.safeToSpend = room;
    if (room < 0 && !line.firstDayOverLimit)
        line.firstDayOverLimit = date;
}

void followAll(DailyForecast& forecast, const Lines& balances, Cents total, QDate date)
{
    const bool firstDay = date == forecast.first;
    follow(forecast.cash, balances[0], date, firstDay);
    // balances[k] is account k, which sits at accounts[k - 1].
    for (std::size_t k = 1; k < balances.size(); ++k)
        follow(forecast.accounts[k - 1], balances[k], date, firstDay);
    follow(forecast.total, total, date, firstDay);
}

// A line whose balance a day leaves as it was can reach no new low and no
// less room, so after the first day only the lines paid into are followed;
// the last balances are taken at the end.
void followChanged(DailyForecast& forecast, const std::vector<LineOutlook*>& lines,
    const ForecastDay& day, const Lines& balances, Cents total)
{
    if (day.date == forecast.first) {
        // The first day follows every line, even those it does not pay into, so each line's low
        // and room start from a real value.
        followAll(forecast, balances, total, day.date);
        return;
    }
    for (const DayItem& item : day.items) {
        const auto line = static_cast<std::size_t>(item.account);
        follow(*lines[line], balances[line], day.date, false);
    }
    follow(forecast.total, total, day.date, false);
}

// An unknown line's figures mean nothing, and are left at 0 so that no one
// can take them for a forecast.
void clearUnknown(LineOutlook& line)
{
    if (line.known()) {
        line.safeToSpend = std::max<Cents>(line.safeToSpend, 0);
        return;
    }
    // Keeps the line's index, name, overdraft limit and reason, and sets every other field to 0 or
    // empty.
    const LineOutlook cleared { line.index, line.name, line.overdraftLimit, 0, 0, {}, std::nullopt,
        0, 0, line.unknownBecause };
    line = cleared;
}

QString whyTotalUnknown(const DailyForecast& forecast)
{
    // Accounts are looked at before the cash, in account order, and the first unknown one gives
    // the reason; empty when all are known.
    for (const LineOutlook& account : forecast.accounts) {
        if (!account.known())
            return QStringLiteral("%1: %2").arg(account.name, account.unknownBecause);
    }
    if (!forecast.cash.known())
        return QStringLiteral("Cash: ") + forecast.cash.unknownBecause;
    return {};
}

Cents sumOf(const Lines& lines)
{
    Cents sum = 0;
    for (const Cents balance : lines)
        sum += balance;
    return sum;
}

} // namespace

DailyForecast forecastDays(const Profile& profile, CalendarTime now, int days)
{
    DailyForecast forecast;
    forecast.first = dayOf(now);
    forecast.last
        = forecast.first.addDays(std::clamp(days, kFewestForecastDays, kMostForecastDays));
    const int bankCount = profile.bankCount();
    forecast.cash.name = QStringLiteral("Cash");
    forecast.total.name = QStringLiteral("Total");
    // lines[0] is the cash; the account pointers are taken only after every account is pushed,
    // since a later push_back could move the accounts.
    std::vector<LineOutlook*> lines { &forecast.cash };
    forecast.accounts.reserve(static_cast<std::size_t>(bankCount));
    for (int k = 1; k <= bankCount; ++k)
        forecast.accounts.push_back(accountLine(profile.accounts.record(k), k));
    for (LineOutlook& account : forecast.accounts)
        lines.push_back(&account);

    DuePlan plan = duePlan(profile);
    // payingEntries marks lines unknown, so it runs before the total's reason is worked out below.
    forecast.days = daysWithItems(payingEntries(plan, forecast, lines), forecast);
    // The off-calendar entries are moved out only after the paying entries, which point into the
    // plan, are spent.
    forecast.notOnCalendar = std::move(plan.offCalendar);
    forecast.total.unknownBecause = whyTotalUnknown(forecast);

    Lines balances { 0 };
    for (const LineOutlook& account : forecast.accounts)
        balances.push_back(account.opening);
    forecast.cash.opening = 0;
    // The cash starts at 0, so the total's opening is the accounts' openings summed, an unknown
    // account counting 0.
    forecast.total.opening = sumOf(balances);
    Cents total = forecast.total.opening;
    // When the first day has no items the loop below never sees it, so every line is followed for
    // it here; otherwise followChanged does it.
    if (forecast.days.empty() || forecast.days.front().date != forecast.first)
        followAll(forecast, balances, total, forecast.first);

    for (ForecastDay& day : forecast.days) {
        for (const DayItem& item : day.items) {
            // Each item adds its cents, as toCents gave them, onto its line and the total.
            balances[static_cast<std::size_t>(item.account)] += item.amount;
            total += item.amount;
        }
        followChanged(forecast, lines, day, balances, total);
        day.cash = balances[0];
        // Only item days store balances; endOfDay carries them over the days between.
        day.accounts.assign(balances.begin() + 1, balances.end());
        day.total = total;
    }

    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k]->end = balances[k];
    forecast.total.end = total;
    // Cleared only now, after the ends are set, so an unknown line's end is zeroed too.
    for (LineOutlook* line : lines)
        clearUnknown(*line);
    clearUnknown(forecast.total);
    return forecast;
}

ForecastDay endOfDay(const DailyForecast& forecast, QDate date)
{
    // upper_bound finds the first item day after `date`; the one before it is the last item day on
    // or before it, whose balances still hold: with item days on the 3rd and 10th, the 7th gets
    // the 3rd's balances and no items.
    const auto after = std::upper_bound(forecast.days.begin(), forecast.days.end(), date,
        [](QDate d, const ForecastDay& day) { return d < day.date; });
    if (after != forecast.days.begin()) {
        const ForecastDay& last = *(after - 1);
        ForecastDay day { date, {}, last.accounts, last.cash, last.total };
        if (last.date == date)
            day.items = last.items;
        return day;
    }
    // Before any item day, the balances are the openings.
    ForecastDay opening { date, {}, {}, forecast.cash.opening, forecast.total.opening };
    for (const LineOutlook& account : forecast.accounts)
        opening.accounts.push_back(account.opening);
    return opening;
}

std::vector<const LineOutlook*> forecastLines(const DailyForecast& forecast)
{
    // Accounts first, then cash, then total; the pointers hold while the forecast is alive and
    // unchanged.
    std::vector<const LineOutlook*> lines;
    for (const LineOutlook& account : forecast.accounts)
        lines.push_back(&account);
    lines.push_back(&forecast.cash);
    lines.push_back(&forecast.total);
    return lines;
}

QString dayText(QDate date)
{
    return date.toString(QStringLiteral("dd / MM / yy"));
}

int horizonDays(Horizon horizon, QDate today)
{
    switch (horizon) {
    case Horizon::ThreeMonths:
        // Counted by calendar months, so three months come to 89 to 92 days by which months are
        // crossed.
        return static_cast<int>(today.daysTo(today.addMonths(3)));
    case Horizon::SixMonths:
        return static_cast<int>(today.daysTo(today.addMonths(6)));
    case Horizon::OneYear:
        // OneYear, and any value outside the enum, ends at the year below.
        break;
    case Horizon::TwoYears:
        return static_cast<int>(today.daysTo(today.addYears(2)));
    case Horizon::FiveYears:
        return static_cast<int>(today.daysTo(today.addYears(5)));
    }
    return static_cast<int>(today.daysTo(today.addYears(1)));
}

QString horizonText(Horizon horizon)
{
    switch (horizon) {
    case Horizon::ThreeMonths:
        return QStringLiteral("3 months");
    case Horizon::SixMonths:
        return QStringLiteral("6 months");
    case Horizon::OneYear:
        break;
    case Horizon::TwoYears:
        return QStringLiteral("2 years");
    case Horizon::FiveYears:
        return QStringLiteral("5 years");
    }
    return QStringLiteral("1 year");
}

} // namespace cashvane

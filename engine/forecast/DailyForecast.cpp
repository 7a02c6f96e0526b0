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
    if (!balance)
        line.unknownBecause = QStringLiteral("its balance ") + uncountedReason(account.balance);
    else if (!limit)
        line.unknownBecause
            = QStringLiteral("its overdraft limit ") + uncountedReason(account.overdraftLimit);
    line.opening = balance.value_or(0);
    line.overdraftLimit = limit.value_or(0);
    return line;
}

// Every due date within the days, by its day from the first, each day's in
// the plan's order. An entry whose amount cannot be counted pays nothing and
// makes its line unknown, if it falls due at all. The dates are counted per
// day first, so each day's items are laid out once, without a sort.
std::vector<std::vector<DayItem>> itemsByDay(
    const DuePlan& plan, DailyForecast& forecast, std::vector<LineOutlook*>& lines)
{
    const auto dayCount = static_cast<std::size_t>(forecast.first.daysTo(forecast.last)) + 1;
    std::vector<std::size_t> perDay(dayCount, 0);
    std::vector<std::pair<DayItem, std::vector<std::size_t>>> paying;
    for (const DueEntry& entry : plan.entries) {
        const std::vector<QDate> dates = datesWithin(entry.schedule, forecast.first, forecast.last);
        if (dates.empty())
            continue;
        const DuePayment& payment = entry.payment;
        const std::optional<Cents> amount = toCents(payment.amount);
        if (!amount) {
            LineOutlook& line = *lines[static_cast<std::size_t>(payment.account)];
            if (line.known())
                line.unknownBecause = uncountedEntry(payment, payment.amount);
            continue;
        }
        std::vector<std::size_t> offsets;
        offsets.reserve(dates.size());
        for (const QDate& date : dates) {
            offsets.push_back(static_cast<std::size_t>(forecast.first.daysTo(date)));
            ++perDay[offsets.back()];
        }
        paying.push_back({ { payment.list, payment.index, payment.name, *amount, payment.account },
            std::move(offsets) });
    }
    std::vector<std::vector<DayItem>> byDay(dayCount);
    for (std::size_t k = 0; k < dayCount; ++k)
        byDay[k].reserve(perDay[k]);
    for (const auto& [item, offsets] : paying) {
        for (const std::size_t offset : offsets)
            byDay[offset].push_back(item);
    }
    return byDay;
}

// The first day keeps the low point when a later day only matches it.
void follow(LineOutlook& line, Cents balance, QDate date, bool firstDay)
{
    if (firstDay || balance < line.lowest) {
        line.lowest = balance;
        line.lowestDate = date;
    }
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
    const LineOutlook cleared { line.index, line.name, line.overdraftLimit, 0, 0, {}, std::nullopt,
        0, 0, line.unknownBecause };
    line = cleared;
}

QString whyTotalUnknown(const DailyForecast& forecast)
{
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
    std::vector<LineOutlook*> lines { &forecast.cash };
    forecast.accounts.reserve(static_cast<std::size_t>(bankCount));
    for (int k = 1; k <= bankCount; ++k)
        forecast.accounts.push_back(accountLine(profile.accounts.record(k), k));
    for (LineOutlook& account : forecast.accounts)
        lines.push_back(&account);

    DuePlan plan = duePlan(profile);
    std::vector<std::vector<DayItem>> byDay = itemsByDay(plan, forecast, lines);
    forecast.notOnCalendar = std::move(plan.offCalendar);
    forecast.total.unknownBecause = whyTotalUnknown(forecast);

    Lines balances { 0 };
    for (const LineOutlook& account : forecast.accounts)
        balances.push_back(account.opening);
    forecast.cash.opening = 0;
    forecast.total.opening = sumOf(balances);
    Cents total = forecast.total.opening;
    if (byDay.front().empty())
        followAll(forecast, balances, total, forecast.first);

    for (std::size_t offset = 0; offset < byDay.size(); ++offset) {
        if (byDay[offset].empty())
            continue;
        ForecastDay day;
        day.date = forecast.first.addDays(static_cast<qint64>(offset));
        day.items = std::move(byDay[offset]);
        for (const DayItem& item : day.items) {
            balances[static_cast<std::size_t>(item.account)] += item.amount;
            total += item.amount;
        }
        followChanged(forecast, lines, day, balances, total);
        day.cash = balances[0];
        day.accounts.assign(balances.begin() + 1, balances.end());
        day.total = total;
        forecast.days.push_back(std::move(day));
    }

    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k]->end = balances[k];
    forecast.total.end = total;
    for (LineOutlook* line : lines)
        clearUnknown(*line);
    clearUnknown(forecast.total);
    return forecast;
}

ForecastDay endOfDay(const DailyForecast& forecast, QDate date)
{
    const auto after = std::upper_bound(forecast.days.begin(), forecast.days.end(), date,
        [](QDate d, const ForecastDay& day) { return d < day.date; });
    if (after != forecast.days.begin()) {
        const ForecastDay& last = *(after - 1);
        ForecastDay day { date, {}, last.accounts, last.cash, last.total };
        if (last.date == date)
            day.items = last.items;
        return day;
    }
    ForecastDay opening { date, {}, {}, forecast.cash.opening, forecast.total.opening };
    for (const LineOutlook& account : forecast.accounts)
        opening.accounts.push_back(account.opening);
    return opening;
}

std::vector<const LineOutlook*> forecastLines(const DailyForecast& forecast)
{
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
        return static_cast<int>(today.daysTo(today.addMonths(3)));
    case Horizon::SixMonths:
        return static_cast<int>(today.daysTo(today.addMonths(6)));
    case Horizon::OneYear:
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

#include "ForecastTable.h"

#include "ProjectionTable.h"
#include "model/ListKindNames.h"
#include "model/Money.h"

namespace cashvane::cli {

namespace {

std::string money(float amount)
{
    return moneyText(amount).toStdString();
}

std::string isoDate(CalendarTime t)
{
    return maskedDate(u"%yyyy-%mm-%dd", t).toStdString();
}

// A line that stopped being a number says why, only where it is so, so the
// usual output stays as it was.
void addUnknown(Json& json, const QString& unknownBecause)
{
    if (!unknownBecause.isEmpty())
        json["unknown_because"] = unknownBecause.toStdString();
}

Json lowPointJson(const LowPoint& low, const QString& unknownBecause)
{
    Json json = Json::object();
    json["lowest_balance"] = money(low.balance);
    json["lowest_week"] = low.week;
    addUnknown(json, unknownBecause);
    return json;
}

Json itemJson(const DueItem& item)
{
    Json json = Json::object();
    json["list"] = QString(namesOf(item.list).key).toStdString();
    json["index"] = item.index;
    json["name"] = item.name.toStdString();
    json["amount"] = money(item.amount);
    return json;
}

Json weekJson(const ForecastWeek& week)
{
    Json json = Json::object();
    json["week"] = week.week;
    json["week_ending"] = isoDate(week.weekEnding);
    json["balance"] = money(week.balance);
    Json accounts = Json::array();
    for (float balance : week.accounts)
        accounts.push_back(money(balance));
    json["accounts"] = std::move(accounts);
    json["cash"] = money(week.cash);
    Json items = Json::array();
    for (const DueItem& item : week.items)
        items.push_back(itemJson(item));
    json["items"] = std::move(items);
    return json;
}

Json accountJson(const AccountOutlook& account)
{
    Json json = Json::object();
    json["index"] = account.index;
    json["name"] = account.name.toStdString();
    json["overdraft_limit"] = money(account.overdraftLimit);
    json["lowest_balance"] = money(account.lowest.balance);
    json["lowest_week"] = account.lowest.week;
    json["first_week_over_limit"]
        = account.firstWeekOverLimit ? Json(*account.firstWeekOverLimit) : Json(nullptr);
    json["end_balance"] = money(account.endBalance);
    addUnknown(json, account.unknownBecause);
    return json;
}

Json forecastTotalJson(const Forecast& forecast)
{
    return lowPointJson(forecast.total, forecast.totalUnknownBecause);
}

Json forecastAccountsJson(const Forecast& forecast)
{
    Json accounts = Json::array();
    for (const AccountOutlook& account : forecast.accounts)
        accounts.push_back(accountJson(account));
    return accounts;
}

} // namespace

Json forecastJson(const Forecast& forecast)
{
    Json weeks = Json::array();
    for (const ForecastWeek& week : forecast.weeks)
        weeks.push_back(weekJson(week));
    Json json = Json::object();
    json["weeks"] = std::move(weeks);
    json["accounts"] = forecastAccountsJson(forecast);
    json["cash"] = lowPointJson(forecast.cash, forecast.cashUnknownBecause);
    json["total"] = forecastTotalJson(forecast);
    return json;
}

Json forecastBaselineJson(const Forecast& forecast)
{
    Json json = Json::object();
    json["total"] = forecastTotalJson(forecast);
    json["accounts"] = forecastAccountsJson(forecast);
    json["cash"] = lowPointJson(forecast.cash, forecast.cashUnknownBecause);
    return json;
}

QByteArray forecastCsv(const Forecast& forecast)
{
    const QStringList fixed = { QStringLiteral("week"), QStringLiteral("week_ending"),
        QStringLiteral("balance"), QStringLiteral("cash") };
    QStringList names;
    for (const AccountOutlook& account : forecast.accounts)
        names << account.name;
    QStringList header = fixed.mid(0, 3);
    for (const AccountOutlook& account : forecast.accounts) {
        const bool shared = names.count(account.name) > 1 || fixed.contains(account.name);
        header << (shared ? QStringLiteral("%1 #%2").arg(account.name).arg(account.index)
                          : account.name);
    }
    header << fixed.last();
    QByteArray csv = csvRecord(header);
    for (const ForecastWeek& week : forecast.weeks) {
        QStringList record = { QString::number(week.week),
            QString::fromStdString(isoDate(week.weekEnding)), moneyText(week.balance) };
        for (float balance : week.accounts)
            record << moneyText(balance);
        record << moneyText(week.cash);
        csv += csvRecord(record);
    }
    return csv;
}

} // namespace cashvane::cli

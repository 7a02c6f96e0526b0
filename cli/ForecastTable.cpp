/*
 * Builds the JSON and CSV forms of a daily forecast. The JSON holds each line's summary
 * (accountJson for accounts, sumLineJson for cash and total) and one entry per element of
 * forecast.days. The CSV instead walks every date from first to last through endOfDay. A day's
 * account balances sit in an array parallel to forecast.accounts, so the k-th balance is judged
 * against the k-th account's outlook to decide whether it is shown.
 */
#include "ForecastTable.h"

#include "DueOutput.h"
#include "ProjectionTable.h"
#include "model/ListKindNames.h"

namespace cashvane::cli {

namespace {

std::string money(Cents cents)
{
    return centsText(cents).toStdString();
}

std::string isoDay(QDate date)
{
    return date.toString(Qt::ISODate).toStdString();
}

// The day's balance of a line, or null when the line is unknown.
Json balanceJson(const LineOutlook& line, Cents balance)
{
    // Whether the balance is shown depends only on whether the line is known. The figure itself is
    // not looked at.
    return line.known() ? Json(money(balance)) : Json(nullptr);
}

// An unknown line's reason, in place of all its figures.
void addUnknownBecause(Json& json, const LineOutlook& line)
{
    json["unknown_because"] = line.unknownBecause.toStdString();
}

// The figures an account shares with the cash and the total.
void addLowPoint(Json& json, const LineOutlook& line)
{
    json["opening_balance"] = money(line.opening);
    json["lowest_balance"] = money(line.lowest);
    json["lowest_date"] = isoDay(line.lowestDate);
}

Json accountJson(const LineOutlook& account)
{
    Json json = Json::object();
    json["index"] = account.index;
    json["name"] = account.name.toStdString();
    // An unknown account keeps only its index, name and reason. No limit, low point, safe-to-spend
    // or end balance follows.
    if (!account.known()) {
        addUnknownBecause(json, account);
        return json;
    }
    json["overdraft_limit"] = money(account.overdraftLimit);
    addLowPoint(json, account);
    json["first_day_over_limit"]
        = account.firstDayOverLimit ? Json(isoDay(*account.firstDayOverLimit)) : Json(nullptr);
    json["safe_to_spend"] = money(account.safeToSpend);
    json["end_balance"] = money(account.end);
    return json;
}

// The cash or the total.
Json sumLineJson(const LineOutlook& line)
{
    Json json = Json::object();
    if (!line.known()) {
        addUnknownBecause(json, line);
        return json;
    }
    addLowPoint(json, line);
    json["end_balance"] = money(line.end);
    return json;
}

Json itemJson(const DayItem& item)
{
    Json json = Json::object();
    json["list"] = QString(namesOf(item.list).key).toStdString();
    json["index"] = item.index;
    json["name"] = item.name.toStdString();
    json["amount"] = money(item.amount);
    // The account's number goes here, not its name, unlike "account" in the due notice.
    json["account"] = item.account;
    return json;
}

Json dayJson(const DailyForecast& forecast, const ForecastDay& day)
{
    Json json = Json::object();
    json["date"] = isoDay(day.date);
    json["items"] = jsonArrayOf(day.items, itemJson);
    Json accounts = Json::array();
    for (std::size_t k = 0; k < day.accounts.size(); ++k)
        accounts.push_back(balanceJson(forecast.accounts.at(k), day.accounts[k]));
    json["accounts"] = std::move(accounts);
    json["cash"] = balanceJson(forecast.cash, day.cash);
    json["total"] = balanceJson(forecast.total, day.total);
    return json;
}

QString cell(const LineOutlook& line, Cents balance)
{
    // An empty cell stands for an unknown line.
    return line.known() ? centsText(balance) : QString();
}

QStringList csvHeader(const DailyForecast& forecast)
{
    const QStringList fixed
        = { QStringLiteral("date"), QStringLiteral("cash"), QStringLiteral("total") };
    QStringList names;
    for (const LineOutlook& account : forecast.accounts)
        names << account.name;
    QStringList header = { fixed[0] };
    for (const LineOutlook& account : forecast.accounts) {
        // A column gets a number when its name occurs more than once among the accounts, or equals
        // date, cash or total (case-sensitive). For example, accounts Main (1), Main (2) and
        // Savings (3) give the header date, Main #1, Main #2, Savings, cash, total.
        const bool shared = names.count(account.name) > 1 || fixed.contains(account.name);
        header << (shared
                ? QStringLiteral("%1 #%2").arg(account.name, QString::number(account.index))
                : account.name);
    }
    return header << fixed[1] << fixed[2];
}

} // namespace

Json forecastJson(const DailyForecast& forecast)
{
    Json json = Json::object();
    json["first"] = isoDay(forecast.first);
    json["last"] = isoDay(forecast.last);
    json["accounts"] = jsonArrayOf(forecast.accounts, accountJson);
    json["cash"] = sumLineJson(forecast.cash);
    json["total"] = sumLineJson(forecast.total);
    json["not_on_calendar"] = jsonArrayOf(forecast.notOnCalendar, offCalendarJson);
    Json days = Json::array();
    for (const ForecastDay& day : forecast.days)
        days.push_back(dayJson(forecast, day));
    json["days"] = std::move(days);
    return json;
}

QByteArray forecastCsv(const DailyForecast& forecast)
{
    QByteArray csv = csvRecord(csvHeader(forecast));
    // Unlike the JSON, every day in the range gets a row, with balances from endOfDay even on days
    // when nothing falls due.
    for (QDate date = forecast.first; date <= forecast.last; date = date.addDays(1)) {
        const ForecastDay day = endOfDay(forecast, date);
        QStringList record = { date.toString(Qt::ISODate) };
        for (std::size_t k = 0; k < day.accounts.size(); ++k)
            record << cell(forecast.accounts.at(k), day.accounts[k]);
        record << cell(forecast.cash, day.cash) << cell(forecast.total, day.total);
        csv += csvRecord(record);
    }
    return csv;
}

} // namespace cashvane::cli

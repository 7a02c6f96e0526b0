/*
 * Turns a due notice into JSON for scripts and into plain text lines for people. The JSON entries
 * are built by small helpers and gathered with jsonArrayOf. Money goes through moneyText or
 * centsText, dates are written in ISO 8601, and list kinds are written by their key name.
 */
#include "DueOutput.h"

#include "engine/due/DueTexts.h"
#include "model/ListKindNames.h"
#include "model/Money.h"

namespace cashvane::cli {

namespace {

std::string text(const QString& value)
{
    return value.toStdString();
}

std::string listKey(ListKind list)
{
    return QString(namesOf(list).key).toStdString();
}

Json dueDateJson(const DueDate& due)
{
    Json json = Json::object();
    json["date"] = text(due.date.toString(Qt::ISODate));
    json["list"] = listKey(due.payment.list);
    json["index"] = due.payment.index;
    json["name"] = text(due.payment.name);
    json["amount"] = text(moneyText(due.payment.amount));
    // An account number of 0 is written as null. Any other number is written as the account's
    // name, not its number.
    json["account"]
        = due.payment.account == 0 ? Json(nullptr) : Json(text(due.payment.accountName));
    return json;
}

Json overLimitJson(const OverLimitWarning& warning)
{
    Json json = Json::object();
    json["index"] = warning.index;
    json["name"] = text(warning.name);
    json["date"] = text(warning.date.toString(Qt::ISODate));
    json["balance"] = text(centsText(warning.balance));
    json["overdraft_limit"] = text(centsText(warning.overdraftLimit));
    return json;
}

} // namespace

Json offCalendarJson(const OffCalendar& entry)
{
    Json json = Json::object();
    json["list"] = listKey(entry.list);
    json["index"] = entry.index;
    json["name"] = text(entry.name);
    json["reason"] = text(entry.reason);
    return json;
}

Json dueJson(const DueNotice& notice)
{
    Json json = Json::object();
    json["due"] = jsonArrayOf(notice.due, dueDateJson);
    json["over_limit"] = jsonArrayOf(notice.overLimit, overLimitJson);
    json["not_on_calendar"] = jsonArrayOf(notice.notOnCalendar, offCalendarJson);
    return json;
}

// Sections come in a fixed order: due dates, then over-limit warnings, then entries off the
// calendar. A notice with all three empty gives empty bytes.
QByteArray dueText(const DueNotice& notice)
{
    QString lines;
    for (const DueDate& due : notice.due)
        lines += dueLine(due) + u'\n';
    for (const OverLimitWarning& warning : notice.overLimit)
        lines += overLimitSentence(warning) + u'\n';
    for (const OffCalendar& entry : notice.notOnCalendar)
        lines += QStringLiteral("Not on the calendar: %1\n").arg(offCalendarText(entry));
    return lines.toUtf8();
}

} // namespace cashvane::cli

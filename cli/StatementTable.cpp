/*
 * Writes a read statement file as JSON or CSV, and reads the --date-format option. In the JSON, an
 * empty text or an absent or invalid date becomes null. The CSV flattens every statement's
 * transactions into one table under a single header, so accounts and balances are left out.
 */
#include "StatementTable.h"

#include "Output.h"
#include "ProjectionTable.h"
#include "statement/Amounts.h"
#include "statement/StatementReader.h"

namespace cashvane::cli {

namespace {

// An empty text becomes null, so a payee or account the file left blank is written as null rather
// than as an empty text.
Json textOrNull(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    return text.toStdString();
}

Json dateOrNull(const std::optional<QDate>& date)
{
    if (!date || !date->isValid())
        return nullptr;
    return date->toString(Qt::ISODate).toStdString();
}

} // namespace

Json statementJson(const StatementFile& file)
{
    Json statements = Json::array();
    for (const Statement& statement : file.statements) {
        Json transactions = Json::array();
        for (const StatementTransaction& transaction : statement.transactions) {
            transactions.push_back({ { "date", dateOrNull(transaction.date) },
                { "amount", formatCents(transaction.amount).toStdString() },
                { "payee", textOrNull(transaction.payee) },
                { "memo", textOrNull(transaction.memo) } });
        }
        statements.push_back({ { "account", textOrNull(statement.account) },
            { "currency", textOrNull(statement.currency) },
            { "closing_balance",
                statement.closingBalance
                    ? Json(formatCents(*statement.closingBalance).toStdString())
                    : Json(nullptr) },
            { "closing_date", dateOrNull(statement.closingDate) },
            { "transactions", std::move(transactions) } });
    }
    return { { "format", statementFormatName(file.format).toStdString() },
        { "statements", std::move(statements) } };
}

QByteArray statementCsv(const StatementFile& file)
{
    QByteArray csv = csvRecord({ QStringLiteral("date"), QStringLiteral("amount"),
        QStringLiteral("payee"), QStringLiteral("memo") });
    for (const Statement& statement : file.statements) {
        for (const StatementTransaction& transaction : statement.transactions) {
            // Dates go straight through QDate::toString. An invalid date therefore gives an empty
            // field, where the JSON would write null.
            csv += csvRecord({ transaction.date.toString(Qt::ISODate),
                formatCents(transaction.amount), transaction.payee, transaction.memo });
        }
    }
    return csv;
}

DateOrderOption dateOrderOption(const Arguments& arguments, const QString& command)
{
    const std::optional<QString> given = arguments.option(QStringLiteral("--date-format"));
    if (!given)
        return {};
    // Matching is case-insensitive, so iso, Dmy and MDY are all accepted.
    const QString upper = given->toUpper();
    if (upper == u"ISO")
        return { true, DateOrder::Iso };
    if (upper == u"DMY")
        return { true, DateOrder::DayMonthYear };
    if (upper == u"MDY")
        return { true, DateOrder::MonthDayYear };
    // The message quotes the value as it was given, not the upper-cased form.
    fail(QStringLiteral("%1: --date-format \"%2\" is not ISO, DMY or MDY").arg(command, *given));
    return { false, std::nullopt };
}

} // namespace cashvane::cli

#pragma once

#include "Arguments.h"
#include "model/json/Json.h"
#include "statement/Statement.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A read statement file as the command line writes it, and the --date-format
// option of the commands that read statement files.
namespace cashvane::cli {

// {"format", "statements": [{"account", "currency", "closing_balance",
// "closing_date", "transactions": [{"date", "amount", "payee", "memo"}]}]}:
// dates in ISO 8601, amounts as texts with two decimals and a leading "-",
// null for what the file does not say.
Json statementJson(const StatementFile& file);

// The transactions of every statement under the header date,amount,payee,memo,
// in RFC 4180 with "\r\n" line ends.
QByteArray statementCsv(const StatementFile& file);

// --date-format ISO|DMY|MDY, none when not given. A value that is none of
// them has been reported as one line naming the command, and `valid` is false.
struct DateOrderOption {
    bool valid = true;
    std::optional<DateOrder> order;
};
DateOrderOption dateOrderOption(const Arguments& arguments, const QString& command);

} // namespace cashvane::cli

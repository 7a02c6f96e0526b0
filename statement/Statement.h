#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A bank statement as every reader hands it over, whatever the file's format:
// the statements it holds, each with its transactions in the order the file
// lists them. Amounts are whole cents, read from the file's decimal text and
// never through a binary fraction, so a statement sums exactly; they become
// the profile's single-precision amounts only where an entry is made of them.
namespace cashvane {

using Cents = std::int64_t;

struct StatementTransaction {
    QDate date; // the day the bank booked it
    Cents amount = 0; // from the account holder's side: negative is money out
    QString payee; // empty where the file names none
    QString memo;

    bool operator==(const StatementTransaction&) const = default;
};

struct Statement {
    QString account; // the account id the file gives, or empty
    QString currency; // ISO 4217, or empty where the file says none
    std::optional<Cents> closingBalance; // the booked closing balance, where given
    std::optional<QDate> closingDate;
    std::vector<StatementTransaction> transactions;

    bool operator==(const Statement&) const = default;
};

enum class StatementFormat { Ofx, Camt053, Qif, Csv };

// The order of a date's day, month and year, where a file's dates leave it
// open; ISO dates always read year first.
enum class DateOrder { Iso, DayMonthYear, MonthDayYear };

struct StatementFile {
    StatementFormat format = StatementFormat::Csv;
    std::vector<Statement> statements;

    bool operator==(const StatementFile&) const = default;
};

} // namespace cashvane

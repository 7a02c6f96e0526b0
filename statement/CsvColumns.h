#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Which column of a bank's CSV export holds what, from the header's names in
// English, German, French, Dutch and Spanish. Names are compared without
// case, accents, blanks or punctuation ("Date de l'opération" is
// "datedeloperation"), whole or by their start ("Amount (EUR)").
namespace cashvane {

struct CsvLayout {
    int date = -1; // the booking date; the value date where there is none
    int amount = -1; // signed, or unsigned with `direction`
    int debit = -1; // money out and money in, where the bank splits them
    int credit = -1;
    int direction = -1; // "D"/"C", "Af"/"Bij", "S"/"H" beside an unsigned amount
    std::vector<int> payees; // best first: the first one filled in on a row is its payee
    std::vector<int> memos;
    int balance = -1; // the running balance after each row
    int currency = -1;
    int status = -1; // booked or pending

    int columnsNeeded() const; // the highest column index used, plus one
};

// The layout the header names, or none when it names no date column or no
// amount (an amount, a debit or a credit column).
std::optional<CsvLayout> layoutOfHeader(const QStringList& header);

// Whatever columns the header names, -1 (or none) for the others: what a
// header the program reads only in part still tells.
CsvLayout namedColumns(const QStringList& header);

// Whether a direction column's value means money out; none when it means
// neither way.
std::optional<bool> directionIsDebit(const QString& value);

// Whether a status column's value says the row is not booked yet.
bool isPendingStatus(const QString& value);

// A header's name as it is compared: "Date de l'opération" is
// "datedeloperation".
QString plainHeaderName(const QString& name);

} // namespace cashvane

#pragma once

#include "Statement.h"
#include "model/Result.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The dates of QIF and CSV files, whose day and month order the file does not
// state. A file's dates are read in one order, chosen over all of them: a
// year written first with four digits ("2024-01-05", "20240105") is always
// year, month, day; a date with dots ("05.01.2024") is day first; the others
// ("1/5/24", "1/ 5'24", "05-01-2024") are day first or month first, whichever
// fits every date of the file. Where both fit, the order is ambiguous and the
// caller's order decides; without one, the file is refused rather than read
// in a guessed order. Only the caller's ISO order reads a two-digit year
// first ("13/08/12" as 2013-08-12).
//
// A two-digit year after an apostrophe ("1/ 5'24", as Quicken writes it) is
// in 2000 to 2099; other two-digit years below 70 are 20xx, the rest 19xx.
// A time after the date ("2021-09-06 6:11:59", "2015-12-31T02:00:31") is
// ignored.
namespace cashvane {

struct DateCell {
    QString text;
    qsizetype line = 0; // the file's line, from 1, for a refusal
};

// The order every cell reads in, or a refusal naming the line of the first
// cell that reads in none, or saying that the order is ambiguous.
Result<DateOrder> chooseDateOrder(
    const std::vector<DateCell>& cells, std::optional<DateOrder> given);

// The date `text` gives in `order`, or none.
std::optional<QDate> readDate(QStringView text, DateOrder order);

// Whether `text` looks like a date in some order (a CSV column's test).
bool looksLikeDate(QStringView text);

} // namespace cashvane

#pragma once

#include "Statement.h"

// Which column of a CSV export holds what, and the order of its dates, as the
// user chose them where the file does not say. Columns count from 0; -1 is
// none. A statement needs the date and an amount: one signed amount column,
// or a debit column (money out) and/or a credit column (money in).
namespace cashvane {

struct CsvColumnChoice {
    int date = -1;
    int amount = -1;
    int debit = -1;
    int credit = -1;
    int payee = -1;
    bool headerRow = true; // the rows have a header above them
    DateOrder dateOrder = DateOrder::DayMonthYear;

    bool operator==(const CsvColumnChoice&) const = default;
};

} // namespace cashvane

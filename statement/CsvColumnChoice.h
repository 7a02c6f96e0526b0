#pragma once

#include "Statement.h"

#include <QString>

#include <optional>
#include <vector>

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

// A column the user chose, with what it was chosen for: "date", "amount",
// "debit", "credit" or "payee".
struct ChosenCsvColumn {
    int column = -1;
    QString role;
};

// The columns the choice names, in the order of the roles above.
std::vector<ChosenCsvColumn> chosenCsvColumns(const CsvColumnChoice& choice);

// A column chosen for two things at once, with the two roles in the order
// above.
struct RepeatedCsvColumn {
    int column = -1;
    QString firstRole;
    QString secondRole;
};

// The first column the choice names twice, or nothing when each is its own.
std::optional<RepeatedCsvColumn> repeatedCsvColumn(const CsvColumnChoice& choice);

} // namespace cashvane

#pragma once

#include "CsvColumnChoice.h"
#include "Statement.h"
#include "model/Result.h"

#include <QStringView>

#include <optional>

// A bank's CSV export with a header row, as one statement. The delimiter, the
// columns, the decimal mark and the date order are found from the file
// (CsvRecords.h, CsvColumns.h, CsvValueColumns.h, StatementDates.h):
// - lines before the header (the account, the period, a balance) are passed
//   over, but for a currency code or an account number they name;
// - blank lines, and lines after the last dated row (totals, a closing
//   balance line) are passed over; a row without a date between dated rows
//   is refused;
// - rows the bank marks pending are left out, as the statement is of what was
//   booked;
// - the decimal mark is the one the amounts show ("1.500,00", "-22,59"), and
//   where none shows it, "," in a file delimited by ";" and "." otherwise;
// - the closing balance is the balance column's value on the latest row.
namespace cashvane {

Result<StatementFile> readCsvStatement(QStringView text, std::optional<DateOrder> order);

// The same with the columns and the date order the user chose, for a file
// that does not tell them itself (CsvQuestion.h); the header, where there is
// one, still names the columns the choice does not cover (CsvChosenHeader.h).
Result<StatementFile> readCsvStatement(QStringView text, const CsvColumnChoice& choice);

} // namespace cashvane

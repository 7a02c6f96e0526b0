#pragma once

#include "CsvColumnChoice.h"
#include "CsvTable.h"

// Where the rows of a CSV export start when the user has said which column
// holds what: the first row with a date in the chosen column, below the
// header and the lines above it where the user says there is a header. The
// header's names still give the columns the choice does not cover (the
// booking status, the balance, the currency, the memos), where they are
// other columns than the chosen ones.
namespace cashvane {

// The header, or why the choice does not fit the file: a column past the
// widest row, one column chosen twice, no date or no amount chosen, no date
// in the date column, or a first row that is no date where there is no
// header.
Result<CsvHeader> chosenCsvHeader(
    const std::vector<CsvRecord>& records, const CsvColumnChoice& choice);

} // namespace cashvane

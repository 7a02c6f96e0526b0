#pragma once

#include "CsvColumns.h"
#include "CsvRecords.h"

#include <optional>
#include <vector>

// The columns of a CSV export whose header names none the program knows (a
// bank writing Italian, or its own words), found from the rows under it: the
// date is the first column whose every cell is a date, the amount the first
// other column whose every cell is an amount showing its decimals or sign,
// and the payee the text column with the longest texts.
namespace cashvane {

std::optional<CsvLayout> layoutOfValues(const std::vector<const CsvRecord*>& rows);

} // namespace cashvane

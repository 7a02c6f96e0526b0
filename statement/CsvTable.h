#pragma once

#include "CsvColumns.h"
#include "CsvRecords.h"
#include "StatementDates.h"
#include "model/Result.h"

#include <QStringView>

#include <optional>
#include <vector>

// A bank's CSV export as records, and where its transactions are among them:
// what the reader and the question about a file's columns both work from.
// It reads no amounts and chooses no date order.
namespace cashvane {

// How far down a header is looked for: past the lines about the account and
// the period that banks put above it.
inline constexpr std::size_t kCsvHeaderSearch = 40;

struct CsvTable {
    QChar delimiter;
    std::vector<CsvRecord> records; // every field trimmed
};

// Where the rows start and which column holds what. The records before
// `preambleEnd` are the lines above the header; a file without a header has
// `preambleEnd` equal to `firstRow`.
struct CsvHeader {
    std::size_t preambleEnd = 0;
    std::size_t firstRow = 0;
    CsvLayout layout;
};

// The records of `text` with the delimiter that splits it best.
Result<CsvTable> readCsvTable(QStringView text);

// The header whose names, or else whose rows' values, say where the date and
// the amount are; none when nothing in the first lines does.
std::optional<CsvHeader> findCsvHeader(const std::vector<CsvRecord>& records);

// The rows that are transactions: from the header's first row, not blank,
// not pending, and not past the last row with a date. A row without a date
// between dated rows is refused, naming its line.
Result<std::vector<const CsvRecord*>> csvDataRows(
    const std::vector<CsvRecord>& records, const CsvHeader& header);

// The date cells of `rows` in `column`, each with its line.
std::vector<DateCell> csvDateCells(const std::vector<const CsvRecord*>& rows, int column);

// The field, or empty where the record is shorter.
QString csvCell(const CsvRecord& record, int column);

bool isBlankRecord(const CsvRecord& record);

// Whether `text` reads as an amount with either decimal mark.
bool readsAsAmount(const QString& text);

// The first record after `after` that is not blank, or the end.
std::size_t nextFilledRecord(const std::vector<CsvRecord>& records, std::size_t after);

} // namespace cashvane

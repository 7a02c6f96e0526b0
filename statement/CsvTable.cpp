#include "CsvTable.h"

#include "Amounts.h"
#include "CsvValueColumns.h"
#include "ReadLimits.h"
#include "StatementText.h"

namespace cashvane {

namespace {

// The first row whose names give a layout and whose next row has a date where
// the layout says, as a line of the preamble may hold words like a header's.
// A header with no rows under it is taken as it stands: an empty statement.
std::optional<CsvHeader> headerByNames(const std::vector<CsvRecord>& records)
{
    for (std::size_t r = 0; r < std::min(records.size(), kCsvHeaderSearch); ++r) {
        const std::optional<CsvLayout> layout = layoutOfHeader(records[r].fields);
        if (!layout)
            continue;
        const std::size_t next = nextFilledRecord(records, r);
        if (next == records.size() || looksLikeDate(csvCell(records[next], layout->date)))
            return CsvHeader { r, r + 1, *layout };
    }
    return std::nullopt;
}

// A header of unknown names: the first row without a date above rows of as
// many fields with one, whose values say which column is which.
std::optional<CsvHeader> headerByValues(const std::vector<CsvRecord>& records)
{
    constexpr std::size_t kSampleRows = 20;
    for (std::size_t r = 0; r < std::min(records.size(), kCsvHeaderSearch); ++r) {
        const QStringList& names = records[r].fields;
        if (names.size() < 2 || std::any_of(names.begin(), names.end(), [](const QString& name) {
                return looksLikeDate(name.trimmed());
            }))
            continue;
        std::vector<const CsvRecord*> sample;
        for (std::size_t n = nextFilledRecord(records, r); n < records.size()
             && records[n].fields.size() == names.size() && sample.size() < kSampleRows;
             n = nextFilledRecord(records, n))
            sample.push_back(&records[n]);
        if (const std::optional<CsvLayout> layout = layoutOfValues(sample))
            return CsvHeader { r, r + 1, *layout };
    }
    return std::nullopt;
}

// Banks pad fields with blanks ("  -11,76", "EDEKA    "); none of them mean
// anything here.
void trimFields(std::vector<CsvRecord>& records)
{
    for (CsvRecord& record : records) {
        for (QString& field : record.fields) {
            if (!field.isEmpty() && (field.front().isSpace() || field.back().isSpace()))
                field = std::move(field).trimmed();
        }
    }
}

} // namespace

Result<CsvTable> readCsvTable(QStringView text)
{
    const QChar delimiter = guessCsvDelimiter(text);
    Result<std::vector<CsvRecord>> records = readCsvRecords(text, delimiter);
    if (!records.ok())
        return records.failure();
    trimFields(records.value());
    return CsvTable { delimiter, std::move(records).value() };
}

std::optional<CsvHeader> findCsvHeader(const std::vector<CsvRecord>& records)
{
    if (std::optional<CsvHeader> named = headerByNames(records))
        return named;
    return headerByValues(records);
}

Result<std::vector<const CsvRecord*>> csvDataRows(
    const std::vector<CsvRecord>& records, const CsvHeader& header)
{
    std::vector<const CsvRecord*> rows;
    std::optional<const CsvRecord*> undated;
    for (std::size_t r = header.firstRow; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (isBlankRecord(record) || isPendingStatus(csvCell(record, header.layout.status)))
            continue;
        if (!looksLikeDate(csvCell(record, header.layout.date))) {
            if (!undated)
                undated = &record;
            continue;
        }
        if (undated) {
            return Failure { QStringLiteral("line %1: %2 in the date column is no date")
                                 .arg((*undated)->line)
                                 .arg(quotedExcerpt(csvCell(**undated, header.layout.date))) };
        }
        rows.push_back(&record);
        if (static_cast<qsizetype>(rows.size()) > kMostTransactions)
            return Failure { QStringLiteral("more than %1 transactions").arg(kMostTransactions) };
    }
    return rows;
}

std::vector<DateCell> csvDateCells(const std::vector<const CsvRecord*>& rows, int column)
{
    std::vector<DateCell> cells;
    cells.reserve(rows.size());
    for (const CsvRecord* row : rows)
        cells.push_back({ csvCell(*row, column), row->line });
    return cells;
}

// Fields are trimmed once, as the file is read (trimFields).
QString csvCell(const CsvRecord& record, int column)
{
    if (column < 0 || column >= record.fields.size())
        return {};
    return record.fields[column];
}

bool isBlankRecord(const CsvRecord& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
        [](const QString& field) { return field.isEmpty(); });
}

bool readsAsAmount(const QString& text)
{
    return !text.isEmpty()
        && (parseAmount(text, DecimalMark::Point).ok()
            || parseAmount(text, DecimalMark::Comma).ok());
}

std::size_t nextFilledRecord(const std::vector<CsvRecord>& records, std::size_t after)
{
    std::size_t next = after + 1;
    while (next < records.size() && isBlankRecord(records[next]))
        ++next;
    return next;
}

} // namespace cashvane

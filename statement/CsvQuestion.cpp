#include "CsvQuestion.h"

#include "Amounts.h"
#include "CsvTable.h"
#include "FormatDetection.h"
#include "StatementText.h"

#include <map>

namespace cashvane {

namespace {

constexpr std::size_t kGuessRows = 20;

bool datesAmbiguous(const std::vector<DateCell>& cells)
{
    return !chooseDateOrder(cells, std::nullopt).ok()
        && chooseDateOrder(cells, DateOrder::DayMonthYear).ok()
        && chooseDateOrder(cells, DateOrder::MonthDayYear).ok();
}

CsvColumnChoice choiceOf(const CsvLayout& layout)
{
    CsvColumnChoice choice;
    choice.date = layout.date;
    choice.amount = layout.amount;
    choice.debit = layout.debit;
    choice.credit = layout.credit;
    choice.payee = layout.payees.empty() ? -1 : layout.payees.front();
    return choice;
}

// The rows the user sees: up to kCsvQuestionRows filled ones from `from`.
CsvQuestion showing(const std::vector<CsvRecord>& records, std::size_t from)
{
    CsvQuestion question;
    for (std::size_t r = from; r < records.size() && question.firstRows.size() < kCsvQuestionRows;
         ++r) {
        if (isBlankRecord(records[r]))
            continue;
        question.firstRows.push_back(records[r].fields);
        question.columnCount
            = std::max(question.columnCount, static_cast<int>(records[r].fields.size()));
    }
    return question;
}

std::optional<CsvQuestion> dateOrderQuestion(
    const std::vector<CsvRecord>& records, const CsvHeader& header, DateOrder usual)
{
    const Result<std::vector<const CsvRecord*>> rows = csvDataRows(records, header);
    if (!rows.ok() || !datesAmbiguous(csvDateCells(rows.value(), header.layout.date)))
        return std::nullopt;
    CsvQuestion question = showing(records, header.preambleEnd);
    question.suggested = choiceOf(header.layout);
    question.suggested.dateOrder = usual;
    question.askDateOrder = true;
    return question;
}

// The number of fields most of the first lines have (the larger where two
// counts are as common): the table's width, as the lines above it have fewer.
int usualWidth(const std::vector<CsvRecord>& records)
{
    std::map<qsizetype, int> linesWithCount;
    for (std::size_t r = 0; r < std::min(records.size(), kCsvHeaderSearch); ++r) {
        if (!isBlankRecord(records[r]))
            ++linesWithCount[records[r].fields.size()];
    }
    qsizetype width = 0;
    int most = 0;
    for (const auto& [count, lines] : linesWithCount) {
        if (lines >= most) {
            most = lines;
            width = count;
        }
    }
    return static_cast<int>(width);
}

bool holdsValues(const CsvRecord& record)
{
    return std::any_of(record.fields.begin(), record.fields.end(),
        [](const QString& field) { return looksLikeDate(field) || readsAsAmount(field); });
}

template <typename Score>
int bestColumn(const std::vector<const CsvRecord*>& rows, int width, const std::vector<int>& taken,
    Score score)
{
    int best = -1;
    qsizetype bestScore = 0;
    for (int column = 0; column < width; ++column) {
        if (std::find(taken.begin(), taken.end(), column) != taken.end())
            continue;
        qsizetype total = 0;
        for (const CsvRecord* row : rows) {
            const std::optional<qsizetype> points = score(csvCell(*row, column));
            if (!points) {
                total = 0;
                break;
            }
            total += *points;
        }
        if (total > bestScore) {
            bestScore = total;
            best = column;
        }
    }
    return best;
}

std::optional<qsizetype> dateScore(const QString& cell)
{
    return looksLikeDate(cell) ? 1 : 0;
}

// An amount showing its decimals or sign counts more than a bare number,
// which may be a reference; a column with words in it holds no amounts.
std::optional<qsizetype> amountScore(const QString& cell)
{
    if (cell.isEmpty())
        return 0;
    if (looksLikeDate(cell) || !readsAsAmount(cell))
        return std::nullopt;
    const bool shown = decimalMarkShown(cell) || cell.startsWith(u'-') || cell.startsWith(u'+')
        || cell.endsWith(u'-');
    return shown ? 2 : 1;
}

std::optional<qsizetype> payeeScore(const QString& cell)
{
    return std::count_if(cell.begin(), cell.end(), [](QChar c) { return c.isLetter(); });
}

// The columns a header leaves unnamed, from the values under it.
void guessFromValues(const std::vector<const CsvRecord*>& rows, int width, CsvLayout& layout)
{
    if (layout.date < 0)
        layout.date
            = bestColumn(rows, width, { layout.amount, layout.debit, layout.credit }, dateScore);
    if (layout.amount < 0 && layout.debit < 0 && layout.credit < 0)
        layout.amount = bestColumn(rows, width, { layout.date }, amountScore);
    if (layout.payees.empty()) {
        const int payee = bestColumn(
            rows, width, { layout.date, layout.amount, layout.debit, layout.credit }, payeeScore);
        if (payee >= 0)
            layout.payees = { payee };
    }
}

std::vector<const CsvRecord*> rowsFrom(
    const std::vector<CsvRecord>& records, std::size_t from, int width, std::size_t most)
{
    std::vector<const CsvRecord*> rows;
    for (std::size_t r = from; r < records.size() && rows.size() < most; ++r) {
        if (!isBlankRecord(records[r]) && records[r].fields.size() >= width)
            rows.push_back(&records[r]);
    }
    return rows;
}

// The date order the guessed date column shows, where it shows one.
std::optional<DateOrder> shownOrder(const std::vector<const CsvRecord*>& rows, int date)
{
    std::vector<const CsvRecord*> dated;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(dated),
        [date](const CsvRecord* row) { return looksLikeDate(csvCell(*row, date)); });
    if (dated.empty())
        return std::nullopt;
    const Result<DateOrder> order = chooseDateOrder(csvDateCells(dated, date), std::nullopt);
    return order.ok() ? std::optional<DateOrder>(order.value()) : std::nullopt;
}

// A file without a header the program reads: the table starts at the first
// line as wide as most, which is its header unless it holds a date or an
// amount.
std::optional<CsvQuestion> columnsQuestion(const std::vector<CsvRecord>& records, DateOrder usual)
{
    const int width = usualWidth(records);
    if (width < 2)
        return std::nullopt;
    const std::vector<const CsvRecord*> table = rowsFrom(records, 0, width, kCsvHeaderSearch);
    const CsvRecord& top = *table.front();
    const std::size_t start = static_cast<std::size_t>(&top - records.data());
    const bool header = !holdsValues(top);
    const std::size_t body = header ? start + 1 : start;

    CsvLayout guess = header ? namedColumns(top.fields) : CsvLayout {};
    guessFromValues(rowsFrom(records, body, width, kGuessRows), width, guess);
    CsvQuestion question = showing(records, start);
    question.suggested = choiceOf(guess);
    question.suggested.headerRow = header;
    const std::optional<DateOrder> order
        = shownOrder(rowsFrom(records, body, width, records.size()), guess.date);
    question.suggested.dateOrder = order.value_or(usual);
    question.askColumns = true;
    question.askDateOrder = !order;
    return question;
}

} // namespace

std::optional<CsvQuestion> csvQuestion(const QByteArray& bytes, DateOrder usual)
{
    if (detectStatementFormat(bytes) != StatementFormat::Csv)
        return std::nullopt;
    const Result<QString> text = decodeStatementText(bytes);
    if (!text.ok())
        return std::nullopt;
    const Result<CsvTable> table = readCsvTable(text.value());
    if (!table.ok())
        return std::nullopt;
    if (const std::optional<CsvHeader> header = findCsvHeader(table.value().records))
        return dateOrderQuestion(table.value().records, *header, usual);
    return columnsQuestion(table.value().records, usual);
}

DateOrder usualDateOrder(const QLocale& locale)
{
    // Locales that put the year first say nothing of day and month in the
    // other orders; most of the world writes the day first.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype month = format.indexOf(u'M');
    const qsizetype day = format.indexOf(u'd');
    const qsizetype year = format.indexOf(u'y');
    const bool monthFirst = month >= 0 && (day < 0 || month < day) && (year < 0 || month < year);
    return monthFirst ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
}

} // namespace cashvane

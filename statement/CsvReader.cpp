#include "CsvReader.h"

#include "Amounts.h"
#include "CsvColumns.h"
#include "CsvRecords.h"
#include "CsvValueColumns.h"
#include "ReadLimits.h"
#include "StatementDates.h"
#include "StatementText.h"

#include <QRegularExpression>

namespace cashvane {

namespace {

constexpr std::size_t kHeaderSearch = 40;

struct Header {
    std::size_t index = 0; // of the header record
    CsvLayout layout;
};

QString cell(const CsvRecord& record, int column);
bool isBlank(const CsvRecord& record);

std::size_t nextFilled(const std::vector<CsvRecord>& records, std::size_t after)
{
    std::size_t next = after + 1;
    while (next < records.size() && isBlank(records[next]))
        ++next;
    return next;
}

// The first row whose names give a layout and whose next row has a date where
// the layout says, as a line of the preamble may hold words like a header's.
// A header with no rows under it is taken as it stands: an empty statement.
std::optional<Header> headerByNames(const std::vector<CsvRecord>& records)
{
    for (std::size_t r = 0; r < std::min(records.size(), kHeaderSearch); ++r) {
        const std::optional<CsvLayout> layout = layoutOfHeader(records[r].fields);
        if (!layout)
            continue;
        const std::size_t next = nextFilled(records, r);
        if (next == records.size() || looksLikeDate(cell(records[next], layout->date)))
            return Header { r, *layout };
    }
    return std::nullopt;
}

// A header of unknown names: the first row without a date above rows of as
// many fields with one, whose values say which column is which.
std::optional<Header> headerByValues(const std::vector<CsvRecord>& records)
{
    constexpr std::size_t kSampleRows = 20;
    for (std::size_t r = 0; r < std::min(records.size(), kHeaderSearch); ++r) {
        const QStringList& names = records[r].fields;
        if (names.size() < 2 || std::any_of(names.begin(), names.end(), [](const QString& name) {
                return looksLikeDate(name.trimmed());
            }))
            continue;
        std::vector<const CsvRecord*> sample;
        for (std::size_t n = nextFilled(records, r); n < records.size()
             && records[n].fields.size() == names.size() && sample.size() < kSampleRows;
             n = nextFilled(records, n))
            sample.push_back(&records[n]);
        if (const std::optional<CsvLayout> layout = layoutOfValues(sample))
            return Header { r, *layout };
    }
    return std::nullopt;
}

std::optional<Header> findHeader(const std::vector<CsvRecord>& records)
{
    if (std::optional<Header> named = headerByNames(records))
        return named;
    return headerByValues(records);
}

// Fields are trimmed once, as the file is read (trimmedFields).
QString cell(const CsvRecord& record, int column)
{
    if (column < 0 || column >= record.fields.size())
        return {};
    return record.fields[column];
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

bool isBlank(const CsvRecord& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
        [](const QString& field) { return field.isEmpty(); });
}

// What the lines above the header say about the account, where the rows do
// not: a currency code in a cell after an amount ("Saldo;150,00;EUR"), and
// the value after an account number's label.
void readPreamble(const std::vector<CsvRecord>& records, std::size_t header, Statement& statement)
{
    static const QRegularExpression code(QStringLiteral("^[A-Z]{3}$"));
    static const QStringList accountLabels = { QStringLiteral("iban"),
        QStringLiteral("accountnumber"), QStringLiteral("account"), QStringLiteral("konto"),
        QStringLiteral("kontonummer"), QStringLiteral("rekeningnummer"),
        QStringLiteral("numerodecompte"), QStringLiteral("numerodecuenta") };
    for (std::size_t r = 0; r < header; ++r) {
        const QStringList& fields = records[r].fields;
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const QString text = fields[f].trimmed();
            const QString label = plainHeaderName(text);
            if (statement.currency.isEmpty() && f > 0 && code.match(text).hasMatch()
                && decimalMarkShown(fields[f - 1].trimmed()).has_value())
                statement.currency = text;
            if (statement.account.isEmpty() && accountLabels.contains(label)) {
                for (qsizetype v = f + 1; v < fields.size() && statement.account.isEmpty(); ++v)
                    statement.account = fields[v].trimmed();
            }
        }
    }
}

// The rows that are transactions: after the header, not blank, not pending,
// and not past the last row with a date.
Result<std::vector<const CsvRecord*>> dataRows(
    const std::vector<CsvRecord>& records, const Header& header)
{
    std::vector<const CsvRecord*> rows;
    std::optional<const CsvRecord*> undated;
    for (std::size_t r = header.index + 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (isBlank(record) || isPendingStatus(cell(record, header.layout.status)))
            continue;
        if (!looksLikeDate(cell(record, header.layout.date))) {
            if (!undated)
                undated = &record;
            continue;
        }
        if (undated) {
            return Failure { QStringLiteral("line %1: %2 in the date column is no date")
                                 .arg((*undated)->line)
                                 .arg(quotedExcerpt(cell(**undated, header.layout.date))) };
        }
        rows.push_back(&record);
        if (static_cast<qsizetype>(rows.size()) > kMostTransactions)
            return Failure { QStringLiteral("more than %1 transactions").arg(kMostTransactions) };
    }
    return rows;
}

DecimalMark chooseDecimalMark(
    const std::vector<const CsvRecord*>& rows, const CsvLayout& layout, QChar delimiter)
{
    int points = 0;
    int commas = 0;
    for (const CsvRecord* row : rows) {
        for (int column : { layout.amount, layout.debit, layout.credit, layout.balance }) {
            const std::optional<DecimalMark> shown = decimalMarkShown(cell(*row, column));
            points += shown == DecimalMark::Point ? 1 : 0;
            commas += shown == DecimalMark::Comma ? 1 : 0;
        }
    }
    if (points != commas)
        return points > commas ? DecimalMark::Point : DecimalMark::Comma;
    return delimiter == u';' ? DecimalMark::Comma : DecimalMark::Point;
}

// The first of `columns` filled in on the row, other than `besides`.
int firstFilled(const CsvRecord& row, const std::vector<int>& columns, int besides = -1)
{
    for (int column : columns) {
        if (column != besides && !cell(row, column).isEmpty())
            return column;
    }
    return -1;
}

struct RowReader {
    const CsvLayout& layout;
    DecimalMark mark;
    DateOrder order;

    Result<Cents> amountOf(const CsvRecord& row) const
    {
        const QString where = QStringLiteral("line %1: ").arg(row.line);
        if (layout.amount >= 0 && !cell(row, layout.amount).isEmpty()) {
            const Result<Cents> amount = parseAmount(cell(row, layout.amount), mark);
            if (!amount.ok() || layout.direction < 0)
                return amount.ok() ? amount : Result<Cents>(Failure { where + amount.reason() });
            const std::optional<bool> debit = directionIsDebit(cell(row, layout.direction));
            if (!debit)
                return Failure { where
                    + QStringLiteral("%1 says neither debit nor credit")
                          .arg(quotedExcerpt(cell(row, layout.direction))) };
            const Cents magnitude = amount.value() < 0 ? -amount.value() : amount.value();
            return *debit ? -magnitude : magnitude;
        }
        Cents total = 0;
        bool any = false;
        for (int column : { layout.debit, layout.credit }) {
            const QString text = cell(row, column);
            if (text.isEmpty())
                continue;
            const Result<Cents> part = parseAmount(text, mark);
            if (!part.ok())
                return Failure { where + part.reason() };
            const Cents magnitude = part.value() < 0 ? -part.value() : part.value();
            total += column == layout.debit ? -magnitude : magnitude;
            any = true;
        }
        if (!any)
            return Failure { where + QStringLiteral("no amount") };
        return total;
    }

    Result<StatementTransaction> read(const CsvRecord& row) const
    {
        const Result<Cents> amount = amountOf(row);
        if (!amount.ok())
            return amount.failure();
        StatementTransaction transaction;
        transaction.date = *readDate(cell(row, layout.date), order);
        transaction.amount = amount.value();
        const int payee = firstFilled(row, layout.payees);
        transaction.payee = cell(row, payee);
        transaction.memo = cell(row, firstFilled(row, layout.memos, payee));
        return transaction;
    }
};

// The balance on the latest row: the last where the file lists the oldest
// first, the first where it lists the newest first.
Result<void> readBalanceColumn(
    const std::vector<const CsvRecord*>& rows, const RowReader& reader, Statement& statement)
{
    if (reader.layout.balance < 0 || rows.empty())
        return {};
    const std::vector<StatementTransaction>& read = statement.transactions;
    const bool newestFirst = read.front().date > read.back().date;
    const CsvRecord& latest = newestFirst ? *rows.front() : *rows.back();
    const QString text = cell(latest, reader.layout.balance);
    if (text.isEmpty())
        return {};
    const Result<Cents> balance = parseAmount(text, reader.mark);
    if (!balance.ok())
        return Failure { QStringLiteral("line %1: %2").arg(latest.line).arg(balance.reason()) };
    statement.closingBalance = balance.value();
    statement.closingDate = newestFirst ? read.front().date : read.back().date;
    return {};
}

} // namespace

Result<StatementFile> readCsvStatement(QStringView text, std::optional<DateOrder> order)
{
    const QChar delimiter = guessCsvDelimiter(text);
    Result<std::vector<CsvRecord>> records = readCsvRecords(text, delimiter);
    if (!records.ok())
        return records.failure();
    trimFields(records.value());
    const std::optional<Header> header = findHeader(records.value());
    if (!header)
        return Failure { QStringLiteral(
            "no header row above a date and an amount column in the first %1 lines")
                             .arg(kHeaderSearch) };
    const Result<std::vector<const CsvRecord*>> rows = dataRows(records.value(), *header);
    if (!rows.ok())
        return rows.failure();

    std::vector<DateCell> dates;
    for (const CsvRecord* row : rows.value())
        dates.push_back({ cell(*row, header->layout.date), row->line });
    const Result<DateOrder> chosen = chooseDateOrder(dates, order);
    if (!chosen.ok())
        return chosen.failure();

    const RowReader reader { header->layout,
        chooseDecimalMark(rows.value(), header->layout, delimiter), chosen.value() };
    Statement statement;
    for (const CsvRecord* row : rows.value()) {
        Result<StatementTransaction> transaction = reader.read(*row);
        if (!transaction.ok())
            return transaction.failure();
        statement.transactions.push_back(std::move(transaction).value());
        if (statement.currency.isEmpty())
            statement.currency = cell(*row, header->layout.currency);
    }
    readPreamble(records.value(), header->index, statement);
    const Result<void> closing = readBalanceColumn(rows.value(), reader, statement);
    if (!closing.ok())
        return closing.failure();
    StatementFile file;
    file.format = StatementFormat::Csv;
    file.statements.push_back(std::move(statement));
    return file;
}

} // namespace cashvane

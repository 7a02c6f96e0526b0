/*
 * Reads a CSV export into one Statement. readCsvStatement finds the header either from its names
 * (findCsvHeader) or from the user's column choice (chosenCsvHeader). readRows then settles one
 * date order for all rows and the decimal mark from the amounts shown, and reads each row with a
 * RowReader, stopping at the first row that fails. Last it fills the currency, the account and the
 * closing balance from the preamble and the balance column.
 */
#include "CsvReader.h"

#include "Amounts.h"
#include "CsvChosenHeader.h"
#include "CsvTable.h"
#include "StatementText.h"

#include <QRegularExpression>

namespace cashvane {

namespace {

// What the lines above the header say about the account, where the rows do
// not: a currency code in a cell after an amount ("Saldo;150,00;EUR"), and
// the value after an account number's label.
void readPreamble(
    const std::vector<CsvRecord>& records, std::size_t preambleEnd, Statement& statement)
{
    // Three capital letters only, so "eur" or "Euro" are passed over.
    static const QRegularExpression code(QStringLiteral("^[A-Z]{3}$"));
    static const QStringList accountLabels = { QStringLiteral("iban"),
        QStringLiteral("accountnumber"), QStringLiteral("account"), QStringLiteral("konto"),
        QStringLiteral("kontonummer"), QStringLiteral("rekeningnummer"),
        QStringLiteral("numerodecompte"), QStringLiteral("numerodecuenta") };
    for (std::size_t r = 0; r < preambleEnd; ++r) {
        const QStringList& fields = records[r].fields;
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const QString text = fields[f].trimmed();
            const QString label = plainHeaderName(text);
            if (statement.currency.isEmpty() && f > 0 && code.match(text).hasMatch()
                && decimalMarkShown(fields[f - 1].trimmed()).has_value())
                statement.currency = text;
            if (statement.account.isEmpty() && accountLabels.contains(label)) {
                // The account is the first non-blank cell after the label, on the same line.
                for (qsizetype v = f + 1; v < fields.size() && statement.account.isEmpty(); ++v)
                    statement.account = fields[v].trimmed();
            }
        }
    }
}

DecimalMark chooseDecimalMark(
    const std::vector<const CsvRecord*>& rows, const CsvLayout& layout, QChar delimiter)
{
    int points = 0;
    int commas = 0;
    for (const CsvRecord* row : rows) {
        for (int column : { layout.amount, layout.debit, layout.credit, layout.balance }) {
            const std::optional<DecimalMark> shown = decimalMarkShown(csvCell(*row, column));
            points += shown == DecimalMark::Point ? 1 : 0;
            commas += shown == DecimalMark::Comma ? 1 : 0;
        }
    }
    // The mark most amount and balance cells show wins; with a tie, or none shown,
    // semicolon-separated files get the comma, others the point.
    if (points != commas)
        return points > commas ? DecimalMark::Point : DecimalMark::Comma;
    return delimiter == u';' ? DecimalMark::Comma : DecimalMark::Point;
}

// The first of `columns` filled in on the row, other than `besides`.
int firstFilled(const CsvRecord& row, const std::vector<int>& columns, int besides = -1)
{
    for (int column : columns) {
        // `besides` keeps the memo off the payee's column where both lists hold it, so a shared
        // column gives the row its payee and the memo comes from the next filled one.
        if (column != besides && !csvCell(row, column).isEmpty())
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
        // A filled amount column wins; debit and credit are read only when it is empty or unset.
        if (layout.amount >= 0 && !csvCell(row, layout.amount).isEmpty()) {
            const Result<Cents> amount = parseAmount(csvCell(row, layout.amount), mark);
            if (!amount.ok() || layout.direction < 0)
                return amount.ok() ? amount : Result<Cents>(Failure { where + amount.reason() });
            const std::optional<bool> debit = directionIsDebit(csvCell(row, layout.direction));
            if (!debit)
                return Failure { where
                    + QStringLiteral("%1 says neither debit nor credit")
                          .arg(quotedExcerpt(csvCell(row, layout.direction))) };
            // With a direction column the amount's own sign is dropped and the direction gives it:
            // 12,50 beside "D" is -12,50, beside "C" +12,50.
            const Cents magnitude = amount.value() < 0 ? -amount.value() : amount.value();
            return *debit ? -magnitude : magnitude;
        }
        // Signs in the debit and credit cells are ignored and both may be filled: 10,00 out and
        // 3,00 in net to -7,00.
        Cents total = 0;
        bool any = false;
        for (int column : { layout.debit, layout.credit }) {
            const QString text = csvCell(row, column);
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
        // The order used is the one readRows settled for every row's date cell.
        transaction.date = *readDate(csvCell(row, layout.date), order);
        transaction.amount = amount.value();
        const int payee = firstFilled(row, layout.payees);
        transaction.payee = csvCell(row, payee);
        transaction.memo = csvCell(row, firstFilled(row, layout.memos, payee));
        return transaction;
    }
};

// The balance on the latest row: the last where the file lists the oldest
// first, the first where it lists the newest first.
Result<void> readBalanceColumn(
    const std::vector<const CsvRecord*>& rows, const RowReader& reader, Statement& statement)
{
    // Rows and read transactions match one for one, so a non-empty row list makes front() and
    // back() below valid; no balance column leaves the closing balance unset.
    if (reader.layout.balance < 0 || rows.empty())
        return {};
    const std::vector<StatementTransaction>& read = statement.transactions;
    // Equal first and last dates count as oldest first, so the last row's balance is taken.
    const bool newestFirst = read.front().date > read.back().date;
    const CsvRecord& latest = newestFirst ? *rows.front() : *rows.back();
    const QString text = csvCell(latest, reader.layout.balance);
    if (text.isEmpty())
        return {};
    const Result<Cents> balance = parseAmount(text, reader.mark);
    if (!balance.ok())
        return Failure { QStringLiteral("line %1: %2").arg(latest.line).arg(balance.reason()) };
    statement.closingBalance = balance.value();
    // The closing date is that of the row the balance came from.
    statement.closingDate = newestFirst ? read.front().date : read.back().date;
    return {};
}

// The statement the rows under `header` make, their dates read in `order`
// where given and in the one they all read in otherwise.
Result<StatementFile> readRows(
    const CsvTable& table, const CsvHeader& header, std::optional<DateOrder> order)
{
    const Result<std::vector<const CsvRecord*>> rows = csvDataRows(table.records, header);
    if (!rows.ok())
        return rows.failure();
    const Result<DateOrder> chosen
        = chooseDateOrder(csvDateCells(rows.value(), header.layout.date), order);
    if (!chosen.ok())
        return chosen.failure();

    // The decimal mark is chosen from all rows before any amount is read.
    const RowReader reader { header.layout,
        chooseDecimalMark(rows.value(), header.layout, table.delimiter), chosen.value() };
    Statement statement;
    for (const CsvRecord* row : rows.value()) {
        Result<StatementTransaction> transaction = reader.read(*row);
        if (!transaction.ok())
            return transaction.failure();
        statement.transactions.push_back(std::move(transaction).value());
        // The first row with a filled currency cell gives the statement's currency.
        if (statement.currency.isEmpty())
            statement.currency = csvCell(*row, header.layout.currency);
    }
    // The preamble is read after the rows, so it only fills a currency or account they left empty.
    readPreamble(table.records, header.preambleEnd, statement);
    const Result<void> closing = readBalanceColumn(rows.value(), reader, statement);
    if (!closing.ok())
        return closing.failure();
    StatementFile file;
    file.format = StatementFormat::Csv;
    file.statements.push_back(std::move(statement));
    return file;
}

} // namespace

Result<StatementFile> readCsvStatement(QStringView text, std::optional<DateOrder> order)
{
    const Result<CsvTable> table = readCsvTable(text);
    if (!table.ok())
        return table.failure();
    const std::optional<CsvHeader> header = findCsvHeader(table.value().records);
    // Failing to find a header by its names ends the read here; the overload below reads with the
    // user's choice instead.
    if (!header)
        return Failure { QStringLiteral(
            "no header row above a date and an amount column in the first %1 lines")
                             .arg(kCsvHeaderSearch) };
    return readRows(table.value(), *header, order);
}

Result<StatementFile> readCsvStatement(QStringView text, const CsvColumnChoice& choice)
{
    const Result<CsvTable> table = readCsvTable(text);
    if (!table.ok())
        return table.failure();
    const Result<CsvHeader> header = chosenCsvHeader(table.value().records, choice);
    if (!header.ok())
        return header.failure();
    return readRows(table.value(), header.value(), choice.dateOrder);
}

} // namespace cashvane

/*
 * Finds where the rows start for a user's column choice. chosenCsvHeader first checks the choice
 * against the widest record (checkColumns), then finds the first record with a date in the chosen
 * date column. Where the choice says there is no header, only blank lines may stand above that
 * record; otherwise the nearest filled line above it is the header. The header's names then fill
 * in the columns the choice leaves free (chosenLayout). Every refusal is a Failure whose message
 * counts columns from 1.
 */
#include "CsvChosenHeader.h"

#include "StatementText.h"

namespace cashvane {

namespace {

qsizetype widestRecord(const std::vector<CsvRecord>& records)
{
    // Zero when there are no records, so then any chosen column is past the end and checkColumns
    // fails.
    qsizetype widest = 0;
    for (const CsvRecord& record : records)
        widest = std::max(widest, record.fields.size());
    return widest;
}

Result<void> checkColumns(const CsvColumnChoice& choice, qsizetype width)
{
    if (choice.date < 0)
        return Failure { QStringLiteral("no date column chosen") };
    if (choice.amount < 0 && choice.debit < 0 && choice.credit < 0)
        return Failure { QStringLiteral("no amount, debit or credit column chosen") };
    // The payee is checked here too, though a statement does not need one; unchosen columns (-1)
    // are not in the list.
    for (const ChosenCsvColumn& chosen : chosenCsvColumns(choice)) {
        if (chosen.column >= width)
            return Failure { QStringLiteral("the %1 column, column %2, is past the file's last "
                                            "column, column %3")
                                 .arg(chosen.role)
                                 .arg(chosen.column + 1)
                                 .arg(width) };
    }
    if (const std::optional<RepeatedCsvColumn> repeated = repeatedCsvColumn(choice))
        return Failure { QStringLiteral("column %1 is chosen for both the %2 and the %3")
                             .arg(repeated->column + 1)
                             .arg(repeated->firstRole, repeated->secondRole) };
    return {};
}

std::optional<std::size_t> firstDated(const std::vector<CsvRecord>& records, int column)
{
    // Blank records count towards this limit as well, as they are indexes into all records.
    for (std::size_t r = 0; r < std::min(records.size(), kCsvHeaderSearch + 1); ++r) {
        if (looksLikeDate(csvCell(records[r], column)))
            return r;
    }
    return std::nullopt;
}

Failure noDate(const CsvRecord& record, int column)
{
    return Failure { QStringLiteral("line %1: %2 in the date column is no date")
                         .arg(record.line)
                         .arg(quotedExcerpt(csvCell(record, column))) };
}

// A "header" with an amount where the choice puts one is a transaction whose
// date does not read, which must not be passed over as a header.
bool holdsAnAmount(const CsvRecord& record, const CsvColumnChoice& choice)
{
    const std::vector<ChosenCsvColumn> chosen = chosenCsvColumns(choice);
    // The payee's column is left out, so a header whose payee cell reads as a number is still
    // taken as a header.
    return std::any_of(chosen.begin(), chosen.end(), [&](const ChosenCsvColumn& c) {
        return c.column != choice.payee && readsAsAmount(csvCell(record, c.column));
    });
}

// The chosen columns, and those the header names that the choice leaves free.
CsvLayout chosenLayout(const CsvColumnChoice& choice, const QStringList& names)
{
    const CsvLayout named = names.isEmpty() ? CsvLayout {} : namedColumns(names);
    const std::vector<int> taken = { choice.date, choice.amount, choice.debit, choice.credit };
    const auto isTaken = [&taken](int column) {
        return std::find(taken.begin(), taken.end(), column) != taken.end();
    };
    // A named column is kept only where the choice does not use it, and the payee's column is
    // barred from direction, balance, currency and status too. Example: names
    // "Datum;Betrag;Saldo;Verwendungszweck" with date 0 and amount 1 keep the balance at 2 and the
    // memos as {3}.
    const auto ifFree
        = [&](int column) { return isTaken(column) || column == choice.payee ? -1 : column; };
    CsvLayout layout;
    layout.date = choice.date;
    layout.amount = choice.amount;
    layout.debit = choice.debit;
    layout.credit = choice.credit;
    // A direction column only means something beside one amount column, not beside debit and
    // credit columns.
    layout.direction = choice.amount >= 0 ? ifFree(named.direction) : -1;
    layout.balance = ifFree(named.balance);
    layout.currency = ifFree(named.currency);
    layout.status = ifFree(named.status);
    if (choice.payee >= 0)
        layout.payees = { choice.payee };
    // The payee's own column may be a memo column too: a row's memo is then
    // the next one filled in (as with a header the program reads).
    std::copy_if(named.memos.begin(), named.memos.end(), std::back_inserter(layout.memos),
        [&isTaken](int column) { return !isTaken(column); });
    return layout;
}

} // namespace

Result<CsvHeader> chosenCsvHeader(
    const std::vector<CsvRecord>& records, const CsvColumnChoice& choice)
{
    const Result<void> fits = checkColumns(choice, widestRecord(records));
    if (!fits.ok())
        return fits.failure();
    const std::optional<std::size_t> first = firstDated(records, choice.date);
    if (!first)
        return Failure { QStringLiteral("no date in column %1 in the first %2 lines")
                             .arg(choice.date + 1)
                             .arg(kCsvHeaderSearch) };
    if (!choice.headerRow) {
        // Without a header every line above the first date must be blank; the first filled one is
        // reported as a date that does not read.
        for (std::size_t r = 0; r < *first; ++r) {
            if (!isBlankRecord(records[r]))
                return noDate(records[r], choice.date);
        }
        // Nothing stands above the first date, so nothing is preamble and the rows start right
        // there.
        return CsvHeader { *first, *first, chosenLayout(choice, {}) };
    }
    std::size_t header = *first;
    // Blank lines between the header and the rows are passed over: the first date at record 3 with
    // record 2 blank makes record 1 the header, giving CsvHeader { 1, 2, ... }.
    while (header > 0 && isBlankRecord(records[header - 1]))
        --header;
    // Reached when the date is on the first record or only blank records stand above it.
    if (header == 0)
        return Failure { QStringLiteral("line %1: the first row holds a date, not a header's names")
                             .arg(records[*first].line) };
    const CsvRecord& names = records[--header];
    if (holdsAnAmount(names, choice))
        return noDate(names, choice.date);
    return CsvHeader { header, header + 1, chosenLayout(choice, names.fields) };
}

} // namespace cashvane

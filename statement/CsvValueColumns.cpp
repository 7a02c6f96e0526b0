/*
 * Finds the date, amount and payee columns of a CSV file from the values of sample rows alone. The
 * date column is found first and the amount column second, and each is excluded from the later
 * searches. The payee column is chosen by counting letters.
 */
#include "CsvValueColumns.h"

#include "Amounts.h"
#include "StatementDates.h"

namespace cashvane {

namespace {

template <typename Test>
bool everyCell(const std::vector<const CsvRecord*>& rows, int column, Test test)
{
    return std::all_of(rows.begin(), rows.end(), [column, &test](const CsvRecord* row) {
        // A row too short to have this column fails the test. Cells are trimmed before they are
        // tested.
        return column < row->fields.size() && test(row->fields[column].trimmed());
    });
}

// An amount that shows itself as one: a decimal mark or a sign, so that a
// column of reference numbers or postcodes is not taken for money.
bool looksLikeAmount(const QString& text)
{
    if (looksLikeDate(text))
        return false;
    const std::optional<DecimalMark> mark = decimalMarkShown(text);
    const bool signed_ = text.startsWith(u'-') || text.startsWith(u'+');
    // A bare number such as 12345 is refused here, while -5 passes and is parsed with a decimal
    // point.
    if (!mark && !signed_)
        return false;
    return parseAmount(text, mark.value_or(DecimalMark::Point)).ok();
}

qsizetype letters(const QString& text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

std::optional<CsvLayout> layoutOfValues(const std::vector<const CsvRecord*>& rows)
{
    if (rows.empty())
        return std::nullopt;
    // The number of columns is taken from the first row only.
    const int columns = static_cast<int>(rows.front()->fields.size());
    CsvLayout layout;
    for (int c = 0; c < columns && layout.date < 0; ++c) {
        if (everyCell(rows, c, [](const QString& text) { return looksLikeDate(text); }))
            layout.date = c;
    }
    for (int c = 0; c < columns && layout.amount < 0; ++c) {
        if (c != layout.date && everyCell(rows, c, looksLikeAmount))
            layout.amount = c;
    }
    if (layout.date < 0 || layout.amount < 0)
        return std::nullopt;
    qsizetype longest = 0;
    for (int c = 0; c < columns; ++c) {
        qsizetype total = 0;
        for (const CsvRecord* row : rows)
            total += c < row->fields.size() ? letters(row->fields[c]) : 0;
        // The payee is the column with the most letters in total, and a tie keeps the earlier
        // column. The payee stays unset when no other column holds a letter.
        if (c != layout.date && c != layout.amount && total > longest) {
            longest = total;
            layout.payees = { c };
        }
    }
    return layout;
}

} // namespace cashvane

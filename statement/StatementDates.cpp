/*
 * Reads the dates of QIF and CSV files. fieldsOf cuts off any time of day and splits a date text
 * into three numbers, noting each one's digit count, the separator and an apostrophe before the
 * year. dateOf turns those fields into a QDate for one order and refuses shapes that order cannot
 * have. chooseDateOrder tries every cell of a file both day first and month first and keeps the
 * order that fits them all; readDate then reads each cell in that order.
 */
#include "StatementDates.h"

#include "StatementText.h"

#include <array>

namespace cashvane {

namespace {

// `value` and `digits` hold the three fields in the order written, before any order says which is
// the day.
struct DateFields {
    std::array<int, 3> value {};
    std::array<qsizetype, 3> digits {};
    QChar separator; // '/', '-', '.', or none for "20240105"
    bool apostropheYear = false; // "1/ 5'24"
};

// The text up to a time of day: "2021-09-06 6:11:59" and
// "2015-12-31T02:00:31+02:00" keep their first word.
QStringView dayPart(QStringView text)
{
    text = text.trimmed();
    const qsizetype t = text.indexOf(u'T');
    // A 'T' at index 10 follows a ten-character date such as "2015-12-31".
    if (t == 10)
        return text.left(10);
    // "1/ 5'24" has a blank inside the date; a time follows a blank after
    // the third field, so cut at the last blank that has a colon after it.
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0) {
        // For "1/ 5'24 10:30" the colon is at 10, the last blank before it at 7, leaving "1/
        // 5'24".
        const qsizetype blank = text.left(colon).lastIndexOf(u' ');
        if (blank > 0)
            return text.left(blank).trimmed();
    }
    return text;
}

std::optional<DateFields> fieldsOf(QStringView text)
{
    text = dayPart(text);
    DateFields fields;
    // Eight bare digits are always read as year, month, day: "20240105" gives 2024, 1, 5.
    if (text.size() == 8
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        fields.value = { text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt() };
        fields.digits = { 4, 2, 2 };
        return fields;
    }
    int field = 0;
    qsizetype i = 0;
    // Each field is 1 to 4 digits with blanks allowed before it; a fifth digit refuses the text.
    while (field < 3) {
        while (i < text.size() && text[i] == u' ')
            ++i;
        const qsizetype start = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        if (i == start || i - start > 4)
            return std::nullopt;
        fields.value[static_cast<std::size_t>(field)] = text.mid(start, i - start).toInt();
        fields.digits[static_cast<std::size_t>(field)] = i - start;
        ++field;
        if (field == 3)
            break;
        if (i >= text.size())
            return std::nullopt;
        const QChar separator = text[i++];
        // An apostrophe only counts between the second and third fields and takes no part in the
        // separator check.
        if (field == 2 && separator == u'\'') {
            fields.apostropheYear = true;
            continue;
        }
        if (separator != u'/' && separator != u'-' && separator != u'.')
            return std::nullopt;
        // The first separator sets the rule for the second, so "1/5-24" is refused.
        if (field == 1)
            fields.separator = separator;
        else if (separator != fields.separator)
            return std::nullopt;
    }
    while (i < text.size() && text[i] == u' ')
        ++i;
    // Anything but blanks after the third field refuses the text.
    if (i != text.size())
        return std::nullopt;
    return fields;
}

// Without an apostrophe "69" gives 2069 and "70" gives 1970; with one, "85" gives 2085.
int fullYear(int year, qsizetype digits, bool apostrophe)
{
    if (digits > 2)
        return year;
    if (apostrophe)
        return 2000 + year;
    return year < 70 ? 2000 + year : 1900 + year;
}

bool yearFirst(const DateFields& fields)
{
    return fields.digits[0] == 4;
}

std::optional<QDate> dateOf(const DateFields& f, DateOrder order)
{
    // A three-digit year field or a second field over two digits fits no order.
    if (f.digits[0] == 3 || f.digits[1] > 2 || f.digits[2] == 3)
        return std::nullopt;
    int year = 0;
    int month = 0;
    int day = 0;
    // A four-digit first field reads year first in every order; only the ISO order reads a shorter
    // one first, as in "13/08/12".
    if (yearFirst(f) || order == DateOrder::Iso) {
        if (f.apostropheYear || f.digits[2] > 2)
            return std::nullopt;
        year = fullYear(f.value[0], f.digits[0], false);
        month = f.value[1];
        day = f.value[2];
    } else {
        // Dotted dates are read only day first.
        if (f.separator == u'.' && order == DateOrder::MonthDayYear)
            return std::nullopt;
        year = fullYear(f.value[2], f.digits[2], f.apostropheYear);
        month = order == DateOrder::DayMonthYear ? f.value[1] : f.value[0];
        day = order == DateOrder::DayMonthYear ? f.value[0] : f.value[1];
    }
    // QDate rejects month 13 or 30 February, which is what rules an order out: "13/01/24" is no
    // date month first.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString orderName(DateOrder order)
{
    switch (order) {
    case DateOrder::Iso:
        return QStringLiteral("year first");
    case DateOrder::DayMonthYear:
        return QStringLiteral("day first");
    case DateOrder::MonthDayYear:
        return QStringLiteral("month first");
    }
    return {};
}

} // namespace

std::optional<QDate> readDate(QStringView text, DateOrder order)
{
    const std::optional<DateFields> fields = fieldsOf(text);
    if (!fields)
        return std::nullopt;
    return dateOf(*fields, order);
}

bool looksLikeDate(QStringView text)
{
    const std::optional<DateFields> fields = fieldsOf(text);
    return fields
        && (dateOf(*fields, DateOrder::DayMonthYear) || dateOf(*fields, DateOrder::MonthDayYear)
            || dateOf(*fields, DateOrder::Iso));
}

Result<DateOrder> chooseDateOrder(
    const std::vector<DateCell>& cells, std::optional<DateOrder> given)
{
    // ISO is never guessed; it is returned only when no cell needs an order.
    const std::array<DateOrder, 2> guesses = { DateOrder::DayMonthYear, DateOrder::MonthDayYear };
    std::array<bool, 2> fits = { true, true };
    bool orderMatters = false;
    for (const DateCell& cell : cells) {
        const std::optional<DateFields> fields = fieldsOf(cell.text);
        const QString where
            = QStringLiteral("line %1: %2").arg(cell.line).arg(quotedExcerpt(cell.text));
        if (!fields)
            return Failure { where + QStringLiteral(" is no date") };
        if (given) {
            if (!dateOf(*fields, *given))
                return Failure { where + QStringLiteral(" is no date read ") + orderName(*given) };
            continue;
        }
        // A valid year-first cell fits both guesses, so only a cell not written year first makes
        // the order matter.
        orderMatters = orderMatters || !yearFirst(*fields);
        for (std::size_t g = 0; g < guesses.size(); ++g)
            fits[g] = fits[g] && dateOf(*fields, guesses[g]).has_value();
        // "13/01/24" rules out month first; a later "01/13/24" then rules out day first and
        // refuses the file at its line.
        if (!fits[0] && !fits[1])
            return Failure { where + QStringLiteral(" is no date in the order of the others") };
    }
    if (given)
        return *given;
    // Also reached with no cells at all.
    if (!orderMatters)
        return DateOrder::Iso;
    if (fits[0] && fits[1])
        return Failure { QStringLiteral(
            "every date reads both day first and month first; the date order must be given") };
    return fits[0] ? guesses[0] : guesses[1];
}

} // namespace cashvane

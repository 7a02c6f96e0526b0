#pragma once

#include "CsvColumnChoice.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>

#include <optional>
#include <vector>

// What the user is asked about a CSV export the program cannot read on its
// own: one whose header names no date or no amount column the program knows
// and whose values do not show them either, or one whose dates all read both
// day first and month first. The question carries the first rows as the file
// splits them, for the user to see, and the program's best guess; asking and
// reading with the answer are left to others (readCsvStatement).
namespace cashvane {

inline constexpr std::size_t kCsvQuestionRows = 8;

struct CsvQuestion {
    std::vector<QStringList> firstRows; // from the header, or the first row without one
    int columnCount = 0; // the most fields of any of firstRows
    CsvColumnChoice suggested;
    bool askColumns = false; // the file does not say which column holds what
    bool askDateOrder = false; // nor which order its dates are in
};

// None when `bytes` are no CSV (FormatDetection.h), when the file reads on
// its own, or when it is refused for a reason that no choice of columns
// mends: it does not decode, a quote is never closed, it has but one column,
// or the rows under a header the program reads are refused. Dates that read
// both ways are suggested in `usual` order, that of the user's own dates.
std::optional<CsvQuestion> csvQuestion(
    const QByteArray& bytes, DateOrder usual = DateOrder::DayMonthYear);

// Month first where `locale` writes its short dates month first, else day
// first: a bank exports in its customers' order, who most often share the
// user's.
DateOrder usualDateOrder(const QLocale& locale);

} // namespace cashvane

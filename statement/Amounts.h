#pragma once

#include "Statement.h"
#include "model/Result.h"

#include <QString>
#include <QStringView>

// Money as banks write it, read exactly: the decimal text becomes whole cents
// without passing through a binary fraction.
//
// A sign may lead ("-12.50", "+12.50") or trail ("12.50-"), or the amount may
// stand in parentheses ("(12.50)"). Blanks and apostrophes are dropped
// anywhere ("1 250,00", "1'250.00"); the other mark than the decimal one is
// taken as a thousands separator only between groups of three digits. An
// amount with more than two decimals is rounded to the cent half to even
// ("0.125" is 0.12, "0.135" is 0.14), as a bank rounds interest, so a
// column of such amounts is not pushed one way.
namespace cashvane {

enum class DecimalMark { Point, Comma };

// The whole cents of `text`, or why it is no amount.
Result<Cents> parseAmount(QStringView text, DecimalMark mark);

// The mark `text` shows by itself, where it shows one: the last of "." and
// "," when both appear, or the only one when it is not followed by exactly
// three digits (which could be a thousands separator).
std::optional<DecimalMark> decimalMarkShown(QStringView text);

// "-1234.50": two decimals, "." as the mark, a leading "-", no grouping.
QString formatCents(Cents cents);

// Cents above this magnitude (ten trillion) are refused as no real amount,
// and keep every sum over a file's transactions far from overflowing.
inline constexpr Cents kLargestCents = 1'000'000'000'000'000;

} // namespace cashvane

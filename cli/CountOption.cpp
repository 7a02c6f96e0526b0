/*
 * Reads one count option, falling back when it is absent and refusing anything that is not digits
 * within the inclusive range.
 */
#include "CountOption.h"

#include "Output.h"

#include <QRegularExpression>

namespace cashvane::cli {

std::optional<int> countOption(
    const Arguments& arguments, const QString& command, const QString& option, CountRange range)
{
    const std::optional<QString> given = arguments.option(option);
    if (!given)
        return range.fallback;
    // Few digits, so that no value overflows on its way to the range check.
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{1,6}")));
    // Anything other than one to six digits becomes -1, which a least of 0 refuses: "12a" and "-3"
    // both end here. Six digits, at most 999999, fit an int.
    const int count = digits.match(*given).hasMatch() ? given->toInt() : -1;
    // The bounds are inclusive: with a range of 0..366, 366 passes and 367 fails.
    if (count < range.least || count > range.most) {
        fail(QStringLiteral("%1: %2 \"%3\" is not a whole number from %4 to %5")
                 .arg(command, option, *given)
                 .arg(range.least)
                 .arg(range.most));
        return std::nullopt;
    }
    return count;
}

} // namespace cashvane::cli

#include "Cents.h"

#include <cmath>
#include <cstdlib>

namespace cashvane {

std::optional<Cents> toCents(float amount)
{
    if (!std::isfinite(amount) || std::fabs(amount) >= kLargestCountedAmount)
        return std::nullopt;
    // A float has 24 bits and a hundred takes 7 more, so the product is exact
    // in a double and llround sees a true half as a half.
    return static_cast<Cents>(std::llround(static_cast<double>(amount) * 100.0));
}

QString uncountedReason(float amount)
{
    return std::isnan(amount) ? QStringLiteral("is not a number")
                              : QStringLiteral("is too large to count");
}

QString centsText(Cents cents)
{
    const Cents whole = std::llabs(cents / 100);
    const int part = static_cast<int>(std::llabs(cents % 100));
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(part, 2, 10, QLatin1Char('0'));
}

} // namespace cashvane

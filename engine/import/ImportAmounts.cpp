#include "ImportAmounts.h"

#include "model/Money.h"

#include <cmath>

namespace cashvane {

std::optional<Cents> centsOfAmount(float amount)
{
    // Within this, a float's cents are exact in a double and fit a Cents.
    constexpr double kLargest = 1e15;
    const double cents = roundHalfEven(static_cast<double>(amount) * 100.0);
    if (!std::isfinite(cents) || std::fabs(cents) > kLargest)
        return std::nullopt;
    return static_cast<Cents>(cents);
}

float amountOfCents(Cents cents)
{
    return static_cast<float>(static_cast<double>(cents) / 100.0);
}

} // namespace cashvane

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Money in whole cents. The daily forecast turns each amount, balance and
// limit into cents once and adds exact integers from then on, so a balance
// five years out is the sum of what is paid to the cent, whatever the order.
namespace cashvane {

using Cents = std::int64_t;

// The largest figure the forecast counts: 10,000,000,000.00 and more is taken
// for a typing slip or damage. Below it, 3660 days of 300 entries paying
// every day stay far inside 64 bits.
inline constexpr float kLargestCountedAmount = 1.0e10f;

// The amount to the nearest cent, a half away from zero; nothing for NaN, an
// infinity or a size of kLargestCountedAmount or more.
std::optional<Cents> toCents(float amount);

// What makes an amount not countable, to finish "its balance ...": "is not a
// number" or "is too large to count". REQUIRES: !toCents(amount).
QString uncountedReason(float amount);

// "1234.50", "-3.00", "0.00": two decimals, as the money texts of the lists.
QString centsText(Cents cents);

} // namespace cashvane

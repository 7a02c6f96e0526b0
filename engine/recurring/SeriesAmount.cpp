#include "SeriesAmount.h"

#include <algorithm>
#include <cstdlib>

namespace cashvane {

namespace {

// The middle amount; of an even count, the mean of the middle two, rounded
// down to the cent.
Cents median(std::vector<Cents> amounts)
{
    std::sort(amounts.begin(), amounts.end());
    const std::size_t half = amounts.size() / 2;
    if (amounts.size() % 2 == 1)
        return amounts[half];
    return (amounts[half - 1] + amounts[half]) / 2;
}

} // namespace

std::optional<SeriesAmount> seriesAmount(std::vector<Cents> amounts)
{
    for (Cents& amount : amounts)
        amount = std::abs(amount);
    const bool fixed = std::all_of(
        amounts.begin(), amounts.end(), [&](Cents amount) { return amount == amounts.front(); });
    if (fixed)
        return SeriesAmount { amounts.front(), false };
    const Cents middle = median(amounts);
    const bool near = std::all_of(amounts.begin(), amounts.end(),
        [&](Cents amount) { return kVariableSpreadDivisor * std::abs(amount - middle) <= middle; });
    if (!near)
        return std::nullopt;
    return SeriesAmount { middle, true };
}

} // namespace cashvane

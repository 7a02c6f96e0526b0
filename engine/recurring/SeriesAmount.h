#pragma once

#include "statement/Statement.h"

#include <optional>
#include <vector>

// What a run of payments to or from one payee comes to, in whole cents and
// without sign: the same every time (fixed), or near one amount (variable, at
// the middle amount), or spread too wide for a plan to hold.
namespace cashvane {

struct SeriesAmount {
    Cents amount = 0;
    bool variable = false;
};

// Variable amounts all lie within this fraction of the middle one.
inline constexpr Cents kVariableSpreadDivisor = 4; // 25%

// REQUIRES: at least one amount. Nothing where an amount lies further from
// the middle amount than a quarter of it.
std::optional<SeriesAmount> seriesAmount(std::vector<Cents> amounts);

} // namespace cashvane

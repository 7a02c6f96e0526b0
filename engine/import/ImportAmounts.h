#pragma once

#include "statement/Statement.h"

#include <optional>

// Between the statement's whole cents and the profile's single-precision
// amounts.
namespace cashvane {

// The amount to the nearest cent; none for an amount that is not finite or
// too large for a statement to hold.
std::optional<Cents> centsOfAmount(float amount);

// The profile's amount nearest to the cents, as the finder's entries take it.
float amountOfCents(Cents cents);

} // namespace cashvane

#pragma once

#include "Arguments.h"

#include <QString>

#include <optional>

// An option whose value is a count: decimal digits only, within a range.
namespace cashvane::cli {

struct CountRange {
    int fallback; // when the option is not given
    int least;
    int most;
};

// The option's value, or `range.fallback` when it is not given; a value that
// is not a whole number in the range is reported as one line naming the
// subcommand, and nothing is returned.
std::optional<int> countOption(
    const Arguments& arguments, const QString& command, const QString& option, CountRange range);

} // namespace cashvane::cli

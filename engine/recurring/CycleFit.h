#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Whether a run of dates recurs in one of the cycles a plan knows, and when
// the next would fall. Banks move a payment that falls on a weekend or a
// holiday to a working day near it, so every date may lie up to three days
// from where its cycle puts it; a monthly cycle on the 29th, 30th or 31st
// falls on the last day of the shorter months.
namespace cashvane {

enum class Cycle { Weekly, Fortnightly, Monthly, Quarterly, Yearly };

// "weekly", "fortnightly", "monthly", "quarterly" or "yearly".
QString cycleName(Cycle cycle);

inline constexpr int kShiftDays = 3;

struct CycleFit {
    Cycle cycle = Cycle::Monthly;
    QDate next; // where the cycle puts the date after the last one
};

// REQUIRES: the dates in order. The first cycle, from weekly to yearly,
// that puts every date within kShiftDays of its place with none missing,
// given enough dates: three for all but yearly, which needs two.
std::optional<CycleFit> fitCycle(const std::vector<QDate>& dates);

} // namespace cashvane

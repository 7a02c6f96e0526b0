#pragma once

#include "ChartLine.h"

#include <QDate>
#include <QString>

#include <vector>

// The balance chart's dates along the bottom: a tick where each month begins,
// and labels a reader can take in at a glance. Up to a year, each month is
// named ("Jan", "Feb"), but January by its year; over longer spans only the
// years are, on 1 January. A span that holds no first of a month is labelled
// with its first and last days.
namespace cashvane {

struct AxisLabel {
    int x = 0; // across the plot, from its left edge
    QString text;

    bool operator==(const AxisLabel&) const = default;
};

struct DateAxis {
    std::vector<int> monthTicks; // across the plot, from its left edge
    std::vector<AxisLabel> labels; // left to right
};

DateAxis dateAxis(QDate first, QDate last, const DayScale& scale);

} // namespace cashvane

#pragma once

#include <QString>

// One write into the quick report: the text replaces the line from the column
// (counted from 1) to its end; a line break in the text starts a new line.
// Where each figure goes is in ReportLayout.h; writing it is the report's.
namespace cashvane {

struct ReportField {
    int line = 0;
    int column = 1;
    QString text;

    bool operator==(const ReportField&) const = default;
};

} // namespace cashvane

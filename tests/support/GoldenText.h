#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Comparing a program's text output with a committed golden file that a
// person has read. A difference names the first line that differs, with the
// lines around it, and leaves the whole output beside the build so that it
// can be compared with the golden file and, if it is right, copied over it.
namespace cashvane::test {

testing::AssertionResult matchesGoldenText(
    const QString& goldenPath, const QByteArray& actual, const QString& actualPath);

} // namespace cashvane::test

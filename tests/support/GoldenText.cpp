/*
 * Compares output with a golden file; on any mismatch it writes the output to the given path. It
 * then builds a failure that shows the first differing line in context and says how to review and
 * accept the output. Both texts are split on newlines and scanned from the start for the first
 * unequal line, which excerpt frames with up to three lines of context.
 */
#include "GoldenText.h"

#include "TestFiles.h"

#include <QFile>

#include <algorithm>
#include <string>

namespace cashvane::test {

namespace {

// Lines shown before and after the first difference.
constexpr qsizetype kContext = 3;

// A unified-style excerpt around line `at` (counted from 0). Built as a
// QByteArray: GCC 12 at -O3 warns falsely (-Wrestrict) inside std::string's
// operator+ on a literal.
std::string excerpt(
    const QList<QByteArray>& expected, const QList<QByteArray>& actual, qsizetype at)
{
    const qsizetype from = std::max<qsizetype>(0, at - kContext);
    QByteArray text = "@@ line " + QByteArray::number(at + 1) + " @@\n";
    for (qsizetype k = from; k < at; ++k)
        text += " " + expected[k] + "\n";
    const qsizetype to = at + kContext;
    for (qsizetype k = at; k < std::min(to, expected.size()); ++k)
        text += "-" + expected[k] + "\n";
    for (qsizetype k = at; k < std::min(to, actual.size()); ++k)
        text += "+" + actual[k] + "\n";
    return text.toStdString();
}

qsizetype firstDifference(const QList<QByteArray>& expected, const QList<QByteArray>& actual)
{
    qsizetype at = 0;
    // If one list is a prefix of the other, the scan stops at the shorter length, so the excerpt
    // shows the extra lines on one side only.
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return at;
}

} // namespace

testing::AssertionResult matchesGoldenText(
    const QString& goldenPath, const QByteArray& actual, const QString& actualPath)
{
    const bool haveGolden = QFile::exists(goldenPath);
    const QByteArray expected = haveGolden ? readBytes(goldenPath) : QByteArray();
    // A missing golden file always fails, even for empty output.
    if (haveGolden && expected == actual)
        return testing::AssertionSuccess();

    // The output is written only on failure, so a passing run leaves no output file behind.
    writeBytes(actualPath, actual);
    const std::string golden = goldenPath.toStdString();
    const std::string written = actualPath.toStdString();
    testing::AssertionResult failure = testing::AssertionFailure();
    if (!haveGolden) {
        failure << "there is no golden file " << golden << ".\n";
    } else {
        const QList<QByteArray> expectedLines = expected.split('\n');
        const QList<QByteArray> actualLines = actual.split('\n');
        failure << "the output differs from " << golden << ":\n"
                << excerpt(expectedLines, actualLines, firstDifference(expectedLines, actualLines));
    }
    return failure
        << "The whole output is in " << written << ". Review it with\n    diff -u " << golden << " "
        << written
        << "\nand if the new output is right, copy it over the golden file and commit it.";
}

} // namespace cashvane::test

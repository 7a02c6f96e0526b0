#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

// Reading our tables back in the tests of the table commands.
namespace cashvane::test {

// The strings of a JSON array, as the rows and cells of our output hold them.
QStringList texts(const QJsonArray& array);

// Reading our CSV with a reader we did not write: Python's csv module, in
// strict mode, reads the bytes and writes the rows it read back out; the
// rows come back as a JSON array of arrays of strings, and a round trip that
// changes the bytes fails the test.
QJsonArray readCsvByPython(const QByteArray& csv, const QString& folder);

} // namespace cashvane::test

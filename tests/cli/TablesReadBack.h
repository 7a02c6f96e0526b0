#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Reading our tables back in the tests of the table commands.
namespace cashvane::test {

// The object our JSON output holds; a parse error fails the test.
QJsonObject jsonObject(const QByteArray& bytes);

// The strings of a JSON array, as the rows and cells of our output hold them.
QStringList texts(const QJsonArray& array);

// Reading our CSV with a reader we did not write: Python's csv module, in
// strict mode, reads the bytes and writes the rows it read back out; the
// rows come back as a JSON array of arrays of strings, and a round trip that
// changes the bytes fails the test.
QJsonArray readCsvByPython(const QByteArray& csv, const QString& folder);

} // namespace cashvane::test

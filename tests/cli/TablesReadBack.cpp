/*
 * Helpers that read the table commands' output back in tests. jsonObject parses JSON output, texts
 * flattens a JSON array into strings, and readCsvByPython hands CSV bytes to Python's csv module,
 * then checks that the bytes survive a read and write and returns the rows it read.
 */
#include "TablesReadBack.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace cashvane::test {

QJsonObject jsonObject(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A parse error is only recorded as a failure. document.object() then returns an empty object,
    // so later checks fail instead of crashing.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

QStringList texts(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& value : array)
        list.push_back(value.toString());
    return list;
}

QJsonArray readCsvByPython(const QByteArray& csv, const QString& folder)
{
    // newline='' keeps the CRLF inside quoted fields as it is, strict=True makes malformed quoting
    // an error, and the writer's default minimal quoting means output that quotes more than needed
    // does not round-trip.
    const char* script = "import csv, json, sys\n"
                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                         "    rows = list(csv.reader(f, strict=True))\n"
                         "with open(sys.argv[2], 'w', newline='', encoding='utf-8') as f:\n"
                         "    csv.writer(f, lineterminator='\\r\\n').writerows(rows)\n"
                         "json.dump(rows, sys.stdout)\n";
    const QString read = QDir(folder).filePath(QStringLiteral("read.csv"));
    const QString rewritten = QDir(folder).filePath(QStringLiteral("rewritten.csv"));
    // The folder must already exist and be writable. The two files are overwritten on each call.
    writeBytes(read, csv);
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"), QString::fromLatin1(script), read, rewritten });
    // The wait is capped at 60 seconds. A failure here does not stop the function, and output that
    // is not a JSON array gives an empty array.
    EXPECT_TRUE(python.waitForFinished(60'000)) << "python3 did not finish";
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(readBytes(rewritten), csv) << "the CSV does not survive a round trip";
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace cashvane::test

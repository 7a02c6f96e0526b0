/*
 * Reads a file whole with any kind of file allowed, then parses its bytes into the ordered-map,
 * single-float Json type. Every failure becomes one Failure line that names the path. readJsonFile
 * gives a file over the limit its own wording and passes every other read refusal through with the
 * system's reason. parseJson tells a blank file apart from a syntax error, which it places by line
 * and column, and trims the library's tag from any other library error.
 */
#include "model/json/JsonFile.h"

#include "model/WholeFile.h"

#include <algorithm>

namespace cashvane {

namespace {

// "line 3, column 7" for the byte the parser stopped at (counted from 1),
// the column in characters.
QString placeOf(const QByteArray& bytes, std::size_t byte)
{
    const qsizetype end = std::min<qsizetype>(static_cast<qsizetype>(byte), bytes.size());
    const QByteArray before = bytes.left(std::max<qsizetype>(end - 1, 0));
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    // The column counts the decoded text, so a two-byte "é" earlier on the line adds one, not two.
    return QStringLiteral("line %1, column %2")
        .arg(before.count('\n') + 1)
        .arg(QString::fromUtf8(before.mid(lineStart)).size() + 1);
}

} // namespace

Result<Json> parseJson(const QByteArray& bytes, const QString& path, const QString& kind)
{
    const QString notOne = QStringLiteral("\"%1\" is not a %2 file: ").arg(path, kind);
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& error) {
        // Whitespace alone fails to parse too; it gets a plainer message than a position.
        if (bytes.trimmed().isEmpty())
            return Failure { notOne + QStringLiteral("it is empty") };
        return Failure { notOne
            + QStringLiteral("it stops being JSON at %1").arg(placeOf(bytes, error.byte)) };
    } catch (const Json::exception& error) {
        // Drop the library's "[json.exception.out_of_range.406] " tag.
        QString what = QString::fromStdString(error.what());
        what.remove(0, what.indexOf(u']') + 2);
        return Failure { notOne + what };
    }
}

Result<Json> readJsonFile(const QString& path, qint64 maxBytes, const QString& kind)
{
    // Any, so a pipe handed over on the command line is read rather than refused.
    const Result<QByteArray, ReadFailure> file = readWholeFile(path, maxBytes, FileKinds::Any);
    // Checked before the general failure so that an oversized file is worded with `kind` instead
    // of the system's reason.
    if (failedFor(file, ReadProblem::TooLarge))
        return Failure { QStringLiteral("\"%1\" is far larger than any %2").arg(path, kind) };
    if (!file.ok())
        return Failure { QStringLiteral("cannot read \"%1\": %2").arg(path, file.reason()) };
    return parseJson(file.value(), path, kind);
}

} // namespace cashvane

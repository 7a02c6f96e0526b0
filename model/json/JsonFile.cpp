#include "model/json/JsonFile.h"

#include "model/WholeFile.h"

namespace cashvane {

Result<Json> parseJson(const QByteArray& bytes, const QString& path)
{
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        QString what = QString::fromStdString(error.what());
        what.remove(0, what.indexOf(u']') + 1);
        return Failure { QStringLiteral("\"%1\" cannot be read as JSON:%2").arg(path, what) };
    }
}

Result<Json> readJsonFile(const QString& path, qint64 maxBytes, const QString& what)
{
    const Result<QByteArray, ReadFailure> file = readWholeFile(path, maxBytes, FileKinds::Any);
    if (failedFor(file, ReadProblem::TooLarge))
        return Failure { QStringLiteral("\"%1\" is far larger than %2").arg(path, what) };
    if (!file.ok())
        return Failure { QStringLiteral("cannot read \"%1\": %2").arg(path, file.reason()) };
    return parseJson(file.value(), path);
}

} // namespace cashvane

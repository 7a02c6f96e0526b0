#include "model/json/JsonFile.h"

#include "model/WholeFile.h"

namespace cashvane {

JsonFileRead parseJson(const QByteArray& bytes, const QString& path)
{
    try {
        return { Json::parse(bytes.begin(), bytes.end()), {} };
    } catch (const Json::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        QString what = QString::fromStdString(error.what());
        what.remove(0, what.indexOf(u']') + 1);
        return { std::nullopt, QStringLiteral("\"%1\" cannot be read as JSON:%2").arg(path, what) };
    }
}

JsonFileRead readJsonFile(const QString& path, qint64 maxBytes, const QString& what)
{
    const WholeFileRead file = readWholeFile(path, maxBytes, FileKinds::Any);
    if (file.problem == ReadProblem::TooLarge)
        return { std::nullopt, QStringLiteral("\"%1\" is far larger than %2").arg(path, what) };
    if (!file.ok())
        return { std::nullopt, QStringLiteral("cannot read \"%1\": %2").arg(path, file.reason) };
    return parseJson(file.bytes, path);
}

} // namespace cashvane

#pragma once

#include "model/json/Json.h"

#include <QString>

#include <optional>

// Reading a JSON document from a file through the bounded whole-file reader,
// with one message that names the file when it cannot be read.
namespace cashvane {

struct JsonFileRead {
    std::optional<Json> json; // set when the file was read and parsed
    QString problem; // one line naming the file and the reason otherwise
};

// `what` names what the file should hold ("a profile") in the message about
// a file larger than `maxBytes`. A pipe is read too: a command line may hand
// one over on purpose.
JsonFileRead readJsonFile(const QString& path, qint64 maxBytes, const QString& what);

// The document the bytes hold, or why they are not one.
JsonFileRead parseJson(const QByteArray& bytes, const QString& path);

} // namespace cashvane

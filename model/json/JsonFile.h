#pragma once

#include "model/Result.h"
#include "model/json/Json.h"

#include <QString>

// Reading a JSON document from a file through the bounded whole-file reader,
// with one message that names the file when it cannot be read.
namespace cashvane {

// A refusal is one line naming the file and the reason. `what` names what
// the file should hold ("a profile") in the message about
// a file larger than `maxBytes`. A pipe is read too: a command line may hand
// one over on purpose.
Result<Json> readJsonFile(const QString& path, qint64 maxBytes, const QString& what);

// The document the bytes hold, or why they are not one.
Result<Json> parseJson(const QByteArray& bytes, const QString& path);

} // namespace cashvane

#pragma once

#include "model/Result.h"
#include "model/json/Json.h"

#include <QString>

// Reading a JSON document from a file through the bounded whole-file reader,
// with one message that names the file when it cannot be read.
namespace cashvane {

// A refusal is one line naming the file and the reason. `kind` names what
// the file should hold ("what-if"), for the messages about a file larger
// than `maxBytes` ("far larger than any what-if") and one that is not JSON
// ("not a what-if file: ... at line 3, column 7"). A pipe is read too: a
// command line may hand one over on purpose.
Result<Json> readJsonFile(const QString& path, qint64 maxBytes, const QString& kind);

// The document the bytes hold, or why they are not one, with the line and
// column where they stop being JSON.
Result<Json> parseJson(
    const QByteArray& bytes, const QString& path, const QString& kind = QStringLiteral("JSON"));

} // namespace cashvane

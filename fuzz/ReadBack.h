#pragma once

#include "model/Result.h"
#include "model/json/JsonFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a reader of the program's JSON files makes of bytes a writer wrote:
// the value, or none where the bytes are no JSON or the reader refuses them.
// The fuzz targets read their own output back with it.
template <typename Reader>
auto readBack(const QByteArray& bytes, const QString& name, Reader reader)
    -> std::optional<std::decay_t<decltype(reader(std::declval<cashvane::Json>()).value())>>
{
    const cashvane::Result<cashvane::Json> parsed = cashvane::parseJson(bytes, name);
    if (!parsed.ok())
        return std::nullopt;
    auto read = reader(parsed.value());
    if (!read.ok())
        return std::nullopt;
    return std::move(read).value();
}

#pragma once

#include "engine/ListRows.h"
#include "model/json/Json.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The projection list's rows as a table for scripts and spreadsheets: the
// week's number, its date in ISO 8601 and the four amounts exactly as the
// list shows them, so that no figure is rounded again on the way. Working
// the weeks out is the engine's business.
namespace cashvane::cli {

// The column names, in order: the CSV header and the JSON keys.
const QStringList& projectionColumns();

// One CSV record in RFC 4180 form, ending in "\r\n": a field holding a comma,
// a double quote or a line break is quoted, its quotes doubled.
QByteArray csvRecord(const QStringList& fields);

// The header and one record per row, in UTF-8.
QByteArray projectionCsv(const std::vector<ColouredRow>& rows);

// An array of one object per row, keyed by the column names; the week is a
// number and every other value a text.
Json projectionJson(const std::vector<ColouredRow>& rows);

} // namespace cashvane::cli

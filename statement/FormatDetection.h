#pragma once

#include "Statement.h"

#include <QByteArrayView>

#include <optional>

// Which reader a file is for, from its first bytes whatever its name:
// - OFX: an "OFXHEADER" header, an <?OFX ...?> processing instruction or an
//   <OFX> element near the start (QFX is OFX);
// - ISO 20022: XML whose first element is a Document, or that names a camt
//   namespace or a BkToCstmr message near the start;
// - QIF: a first line starting "!Type:", "!Account", "!Option" or "!Clear";
// - CSV: any other text.
// Bytes that hold NUL or other control characters (but in UTF-16 text) are
// no statement: none is returned.
namespace cashvane {

std::optional<StatementFormat> detectStatementFormat(QByteArrayView bytes);

} // namespace cashvane

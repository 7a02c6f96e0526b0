#pragma once

#include "model/Result.h"

#include <QByteArrayView>
#include <QString>

// The characters of a statement file. Banks write UTF-8, with or without a
// byte-order mark, or their Windows code page, and what a file declares is
// often wrong (an OFX header saying CHARSET:1252 over Latin-1 bytes, or
// ENCODING:USASCII over accented ones). So the bytes decide where they can:
// a UTF-16 or UTF-8 byte-order mark, or bytes that are valid UTF-8, are read
// as such; otherwise a declared ISO-8859-1 is read as Latin-1, and anything
// else as Windows-1252, which every byte reads in.
namespace cashvane {

// `declared` is the charset the file names, or empty. A declared charset
// other than UTF-8, UTF-16, US-ASCII, Latin-1 or Windows-1252 over bytes
// that are not UTF-8 is refused, rather than read as the wrong letters.
Result<QString> decodeStatementText(QByteArrayView bytes, QStringView declared = {});

// A piece of a file as a refusal shows it: on one line (line ends and other
// control characters as blanks) and cut after 40 characters, so no file can
// break a refusal's single line or flood it.
QString oneLineExcerpt(QStringView text);
// The same in double quotes.
QString quotedExcerpt(QStringView text);

} // namespace cashvane

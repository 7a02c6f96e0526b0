#pragma once

#include "model/Result.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// RFC 4180 records: fields apart by one delimiter, a field in double quotes
// may hold the delimiter, line ends and doubled quotes (""), and a record
// ends at CRLF, LF or CR. Debian's libcsv would do the same, but it has seen
// no release since 2013 and needs the delimiter before reading, which here is
// what the records are read to find out.
namespace cashvane {

struct CsvRecord {
    QStringList fields;
    qsizetype line = 0; // the line it starts on, from 1
};

// Every record of `text`; a quote left open is refused, naming its line.
// Blank lines are records of one empty field.
Result<std::vector<CsvRecord>> readCsvRecords(QStringView text, QChar delimiter);

// Of ",", ";" and tab, the delimiter that splits most of the first lines into
// the same number of fields, more than one.
QChar guessCsvDelimiter(QStringView text);

} // namespace cashvane

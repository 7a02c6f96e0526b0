#pragma once

#include "CsvColumnChoice.h"
#include "Statement.h"
#include "model/Result.h"

#include <QString>

#include <optional>

// A bank statement file in any of the formats read: OFX or QFX, ISO 20022
// camt.052, .053 or .054, QIF, or CSV with a header row, told apart by their
// content (FormatDetection.h). `dateOrder` settles QIF and CSV dates that read
// both day first and month first; it is needed only for such files.
//
// A file is read whole or not at all: a refusal is one line that names the
// file, the line or the element where it can, and the reason. Files over
// 50 MB or with more than 200,000 transactions are refused (ReadLimits.h).
namespace cashvane {

Result<StatementFile> readStatementFile(
    const QString& path, std::optional<DateOrder> dateOrder = std::nullopt);

// The same for bytes already read; an OFX file is written to a temporary file
// for libofx, which reads only files.
Result<StatementFile> readStatementBytes(
    const QByteArray& bytes, std::optional<DateOrder> dateOrder = std::nullopt);

// A CSV file's bytes read with the columns and the date order the user chose
// (CsvQuestion.h); bytes of another format are refused.
Result<StatementFile> readStatementBytes(const QByteArray& bytes, const CsvColumnChoice& choice);

// The name the command line and the JSON give a format: "ofx", "camt053",
// "qif", "csv".
QString statementFormatName(StatementFormat format);

} // namespace cashvane

/*
 * Each entry point bounds the file's size, detects its format from the bytes and hands them to
 * that format's reader. checked() then bounds the transactions over the whole file. The OFX reader
 * takes a path, so bytes that arrive without one are written to a temporary file first. QIF and
 * CSV are decoded to text and read with the caller's date order; only readStatementFile puts the
 * path before a failure, through named().
 */
#include "StatementReader.h"

#include "CamtReader.h"
#include "CsvReader.h"
#include "FormatDetection.h"
#include "OfxReader.h"
#include "QifReader.h"
#include "ReadLimits.h"
#include "StatementText.h"
#include "model/WholeFile.h"

#include <QTemporaryFile>

namespace cashvane {

namespace {

Result<StatementFile> readText(
    const QByteArray& bytes, StatementFormat format, std::optional<DateOrder> dateOrder)
{
    const Result<QString> text = decodeStatementText(bytes);
    if (!text.ok())
        return text.failure();
    if (format == StatementFormat::Qif)
        return readQifStatement(text.value(), dateOrder);
    return readCsvStatement(text.value(), dateOrder);
}

// What each reader found, within the limit on transactions over the file.
Result<StatementFile> checked(Result<StatementFile> read)
{
    // Failures pass through unchanged. The count spans all statements, so statements of 150,000
    // and 60,000 transactions are refused together though each is under the limit.
    if (!read.ok())
        return read;
    qsizetype count = 0;
    for (const Statement& statement : read.value().statements)
        count += static_cast<qsizetype>(statement.transactions.size());
    if (count > kMostTransactions)
        return Failure { QStringLiteral("more than %1 transactions").arg(kMostTransactions) };
    return read;
}

Result<StatementFile> readDetected(
    const QByteArray& bytes, const QString& path, std::optional<DateOrder> dateOrder)
{
    const std::optional<StatementFormat> format = detectStatementFormat(bytes);
    if (!format)
        return Failure { QStringLiteral("not a bank statement: binary, or XML that is neither OFX "
                                        "nor ISO 20022, or empty") };
    switch (*format) {
    case StatementFormat::Ofx:
        return checked(readOfxStatement(path, bytes));
    case StatementFormat::Camt053:
        return checked(readCamtStatement(bytes));
    case StatementFormat::Qif:
    case StatementFormat::Csv:
        return checked(readText(bytes, *format, dateOrder));
    }
    // Reached only for a value outside the four formats the switch names.
    return Failure { QStringLiteral("no reader for its format") };
}

// Line breaks in a reason become blanks, so the message stays one line after the path.
Result<StatementFile> named(const QString& path, Result<StatementFile> read)
{
    if (read.ok())
        return read;
    QString reason = read.reason();
    reason.replace(u'\n', u' ').replace(u'\r', u' ');
    return Failure { QStringLiteral("%1: %2").arg(path, reason) };
}

} // namespace

Result<StatementFile> readStatementFile(const QString& path, std::optional<DateOrder> dateOrder)
{
    const Result<QByteArray, ReadFailure> bytes = readWholeFile(path, kMostStatementBytes);
    if (!bytes.ok()) {
        const ReadFailure& failure = bytes.failure();
        // A size refusal names the limit in whole megabytes, 50.
        const QString reason = failure.problem == ReadProblem::TooLarge
            ? QStringLiteral("larger than %1 MB").arg(kMostStatementBytes / (1024 * 1024))
            : failure.problem == ReadProblem::Folder     ? QStringLiteral("a folder, not a file")
            : failure.problem == ReadProblem::NotRegular ? QStringLiteral("not a regular file")
                                                         : failure.reason;
        return Failure { QStringLiteral("%1: %2").arg(path, reason) };
    }
    return named(path, readDetected(bytes.value(), path, dateOrder));
}

Result<StatementFile> readStatementBytes(
    const QByteArray& bytes, std::optional<DateOrder> dateOrder)
{
    if (bytes.size() > kMostStatementBytes)
        return Failure {
            QStringLiteral("larger than %1 MB").arg(kMostStatementBytes / (1024 * 1024))
        };
    // Non-OFX bytes need no path, so an empty one is passed.
    if (detectStatementFormat(bytes) != StatementFormat::Ofx)
        return readDetected(bytes, {}, dateOrder);
    // The temporary file outlives readDetected and is removed when it leaves scope; flush() makes
    // every byte visible to a reader that opens it by name.
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return Failure { QStringLiteral("no temporary file for the OFX reader") };
    return readDetected(bytes, file.fileName(), dateOrder);
}

Result<StatementFile> readStatementBytes(const QByteArray& bytes, const CsvColumnChoice& choice)
{
    if (bytes.size() > kMostStatementBytes)
        return Failure {
            QStringLiteral("larger than %1 MB").arg(kMostStatementBytes / (1024 * 1024))
        };
    // A column choice only means something for CSV, so any other detected format is refused.
    if (detectStatementFormat(bytes) != StatementFormat::Csv)
        return Failure { QStringLiteral("not a CSV file, so its columns cannot be chosen") };
    const Result<QString> text = decodeStatementText(bytes);
    if (!text.ok())
        return text.failure();
    return checked(readCsvStatement(text.value(), choice));
}

QString statementFormatName(StatementFormat format)
{
    switch (format) {
    case StatementFormat::Ofx:
        return QStringLiteral("ofx");
    case StatementFormat::Camt053:
        return QStringLiteral("camt053");
    case StatementFormat::Qif:
        return QStringLiteral("qif");
    case StatementFormat::Csv:
        return QStringLiteral("csv");
    }
    return {};
}

} // namespace cashvane

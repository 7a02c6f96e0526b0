#include "StatementChecks.h"
#include "statement/CsvQuestion.h"
#include "statement/CsvReader.h"
#include "statement/StatementText.h"

#include <cstdint>

// Feeds arbitrary bytes to the CSV statement reader, with the date order
// left to the file and given, and, where the file raises the question of its
// columns, with the columns suggested.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const cashvane::Result<QString> text = cashvane::decodeStatementText(bytes);
    if (!text.ok())
        return 0;
    checkStatementRead(cashvane::readCsvStatement(text.value(), std::nullopt));
    checkStatementRead(cashvane::readCsvStatement(text.value(), cashvane::DateOrder::DayMonthYear));
    if (const std::optional<cashvane::CsvQuestion> question
        = cashvane::csvQuestion(bytes.toByteArray()))
        checkStatementRead(cashvane::readCsvStatement(text.value(), question->suggested));
    return 0;
}

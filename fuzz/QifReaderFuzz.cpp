#include "StatementChecks.h"
#include "statement/QifReader.h"
#include "statement/StatementText.h"

#include <cstdint>

// Feeds arbitrary bytes to the QIF reader, with the date order left to the
// file and given.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const cashvane::Result<QString> text = cashvane::decodeStatementText(bytes);
    if (!text.ok())
        return 0;
    checkStatementRead(cashvane::readQifStatement(text.value(), std::nullopt));
    checkStatementRead(cashvane::readQifStatement(text.value(), cashvane::DateOrder::Iso));
    return 0;
}

#include "StatementChecks.h"
#include "statement/CamtReader.h"

#include <cstdint>

// Feeds arbitrary bytes to the ISO 20022 camt reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkStatementRead(cashvane::readCamtStatement(bytes));
    return 0;
}

#include "StatementChecks.h"
#include "statement/StatementReader.h"

#include <cstdint>

// Feeds arbitrary bytes to the statement reader as a file, which libofx reads
// when they look like OFX; the checks of what it hands back are the program's
// own. Slower than the other targets, as each input is written to a file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkStatementRead(cashvane::readStatementBytes(bytes));
    return 0;
}

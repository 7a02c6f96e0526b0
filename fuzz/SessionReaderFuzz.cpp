#include "model/SessionReader.h"
#include "model/SessionWriter.h"

#include <cstdint>
#include <cstdlib>

// Feeds arbitrary bytes to the session reader. Besides crashes and undefined
// behaviour it checks that whatever the reader accepts survives a save and a
// second read unchanged, and that a refusal always says why.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const cashvane::Result<cashvane::Profile> read = cashvane::readSession(bytes);
    if (!read.ok()) {
        if (read.reason().isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = cashvane::writeSession(read.value());
    const cashvane::Result<cashvane::Profile> again = cashvane::readSession(written);
    if (!again.ok() || !(again.value() == read.value()))
        std::abort();
    if (cashvane::writeSession(again.value()) != written)
        std::abort();
    return 0;
}

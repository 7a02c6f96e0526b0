#include "OneLineReason.h"
#include "ReadBack.h"
#include "model/json/JsonFile.h"
#include "model/json/ProfileJson.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The bytes export writes for the profile.
QByteArray exported(const cashvane::Profile& profile)
{
    return QByteArray::fromStdString(cashvane::profileToJson(profile).dump(2) + "\n");
}

std::optional<cashvane::Profile> imported(const QByteArray& bytes)
{
    return readBack(bytes, QStringLiteral("exported"),
        [](const cashvane::Json& json) { return cashvane::profileFromJson(json); });
}

} // namespace

// Feeds arbitrary bytes to the profile reader of import, as a JSON file's
// bytes. Besides crashes and undefined behaviour it checks that a refusal
// always says why on one line, and that whatever the reader accepts comes
// back unchanged from export and a second import, in bytes that a second
// export repeats.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const cashvane::Result<cashvane::Json> parsed
        = cashvane::parseJson(bytes, QStringLiteral("input"));
    if (!parsed.ok()) {
        if (!isOneLineReason(parsed.reason()))
            std::abort();
        return 0;
    }
    const cashvane::Result<cashvane::Profile> read = cashvane::profileFromJson(parsed.value());
    if (!read.ok()) {
        if (!isOneLineReason(read.reason()))
            std::abort();
        return 0;
    }
    const QByteArray written = exported(read.value());
    const std::optional<cashvane::Profile> again = imported(written);
    if (!again || !(*again == read.value()))
        std::abort();
    if (exported(*again) != written)
        std::abort();
    return 0;
}

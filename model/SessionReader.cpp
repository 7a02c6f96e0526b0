#include "SessionReader.h"

#include "ListKindNames.h"
#include "RecordFields.h"
#include "SessionFormat.h"
#include "TextCodec.h"

#include <array>
#include <bit>

namespace cashvane {

namespace {

using namespace session;

class FieldReader {
public:
    explicit FieldReader(QByteArrayView bytes)
        : bytes_(bytes)
    {
    }

    // A text ends at CR, LF, NUL or the end of the bytes. The byte after a CR
    // is taken into the line end only when it is an LF, so CR LF, a lone LF and
    // a lone CR each end one line.
    QString text()
    {
        const qsizetype start = position_;
        while (position_ < bytes_.size() && !isLineEnd(bytes_[position_]))
            ++position_;
        const QByteArrayView line = bytes_.sliced(start, position_ - start);
        if (position_ < bytes_.size() && bytes_[position_++] == kCarriageReturn
            && position_ < bytes_.size() && bytes_[position_] == kLineFeed)
            ++position_;
        return decodeSessionText(line);
    }

    std::int32_t integer() { return static_cast<std::int32_t>(word()); }
    float real() { return std::bit_cast<float>(word()); }

    void read(QString& field) { field = text(); }
    void read(std::int32_t& field) { field = integer(); }
    void read(FrequencyCode& field) { field = static_cast<FrequencyCode>(integer()); }
    void read(float& field) { field = real(); }

private:
    static bool isLineEnd(char byte)
    {
        return byte == kCarriageReturn || byte == kLineFeed || byte == kNul;
    }

    // Four bytes, little-endian. Bytes past the end read as 0, so a number cut
    // short keeps what is there as its low-order bytes.
    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < kNumberBytes && position_ < bytes_.size(); ++i, ++position_)
            value |= std::uint32_t { static_cast<unsigned char>(bytes_[position_]) } << (8 * i);
        return value;
    }

    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

template <typename Record, std::size_t N>
void readList(FieldReader& in, std::int32_t count, RecordList<Record>& list,
    const std::array<RecordField<Record>, N>& fields)
{
    for (std::int32_t k = 1; k <= count; ++k) {
        Record record;
        forEachField(record, fields, [&in](std::string_view, auto& field) { in.read(field); });
        list.append(std::move(record));
    }
}

QString countOutOfRange(std::int32_t count, ListKind list)
{
    return QStringLiteral("it claims %1 %2, where a profile holds 0 to %3")
        .arg(count)
        .arg(namesOf(list).records)
        .arg(kMaxRecordsPerList);
}

} // namespace

Result<Profile> readSession(QByteArrayView bytes)
{
    FieldReader in(bytes);
    Profile profile;
    profile.profileName = in.text();
    const std::int32_t incomeCount = in.integer();
    const std::int32_t expenseCount = in.integer();
    const std::int32_t bankCount = in.integer();

    const std::array<std::pair<std::int32_t, ListKind>, 3> counts = { {
        { incomeCount, ListKind::Incomes },
        { expenseCount, ListKind::Expenses },
        { bankCount, ListKind::Accounts },
    } };
    for (const auto& [count, list] : counts) {
        if (count < 0 || count > kMaxRecordsPerList)
            return Failure { countOutOfRange(count, list) };
    }

    readList(in, incomeCount, profile.incomes, kEntryFields);
    readList(in, expenseCount, profile.expenses, kEntryFields);
    readList(in, bankCount, profile.accounts, kAccountFields);
    for (int k = 1; k <= kHistoryEntries; ++k) {
        HistoryEntry& entry = profile.history.entry(k);
        entry.dateText = in.text();
        entry.actionText = in.text();
    }
    return profile;
}

} // namespace cashvane

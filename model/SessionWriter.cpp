/*
 * Lays a profile out as session bytes, in the order the reader reads them: the name, the three
 * counts, each list's records field by field from the tables, then each history entry's date and
 * action. Each text ends in CR LF, and each number is four little-endian bytes, with floats
 * written as their bit pattern.
 */
#include "SessionWriter.h"

#include "RecordFields.h"
#include "SessionFormat.h"
#include "TextCodec.h"

#include <bit>

namespace cashvane {

namespace {

using namespace session;

class FieldWriter {
public:
    void text(const QString& text)
    {
        // encodeSessionText has already turned CR, LF and NUL into spaces, so no text can end its
        // line early.
        bytes_ += encodeSessionText(text);
        bytes_ += kCarriageReturn;
        bytes_ += kLineFeed;
    }

    void integer(std::int32_t value) { word(static_cast<std::uint32_t>(value)); }
    void real(float value) { word(std::bit_cast<std::uint32_t>(value)); }

    void write(const QString& field) { text(field); }
    void write(std::int32_t field) { integer(field); }
    void write(FrequencyCode field) { integer(static_cast<std::int32_t>(field)); }
    void write(float field) { real(field); }

    QByteArray take() { return std::move(bytes_); }

private:
    void word(std::uint32_t value)
    {
        // For example, -2 is written as the bytes FE FF FF FF, low byte first.
        for (int i = 0; i < kNumberBytes; ++i)
            bytes_ += static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    QByteArray bytes_;
};

template <typename Record, std::size_t N>
void writeList(FieldWriter& out, const RecordList<Record>& list,
    const std::array<RecordField<Record>, N>& fields)
{
    for (const Record& record : list)
        forEachField(
            record, fields, [&out](std::string_view, const auto& field) { out.write(field); });
}

} // namespace

QByteArray writeSession(const Profile& profile)
{
    FieldWriter out;
    out.text(profile.profileName);
    // The counts come before any record, so the reader knows how many of each to read.
    out.integer(profile.incomeCount());
    out.integer(profile.expenseCount());
    out.integer(profile.bankCount());
    writeList(out, profile.incomes, kEntryFields);
    writeList(out, profile.expenses, kEntryFields);
    writeList(out, profile.accounts, kAccountFields);
    for (int k = 1; k <= kHistoryEntries; ++k) {
        out.text(profile.history.entry(k).dateText);
        out.text(profile.history.entry(k).actionText);
    }
    return out.take();
}

} // namespace cashvane

#pragma once

#include "Records.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

// The fields of each kind of record, each named once with its member, in the
// order a session file holds them. The session reader and writer walk these
// tables, and the profile's JSON takes its keys from the names, so a field is
// added or moved in one place. How a field is stored is the format's business.
namespace cashvane {

template <typename Record> struct RecordField {
    std::string_view name;
    std::variant<QString Record::*, std::int32_t Record::*, FrequencyCode Record::*,
        float Record::*>
        member;
};

// The end date comes after the amount, where every stored file has it.
inline constexpr std::array<RecordField<RecurringEntry>, 14> kEntryFields = { {
    { "title", &RecurringEntry::title },
    { "customTitle", &RecurringEntry::customTitle },
    { "useCustom", &RecurringEntry::useCustom },
    { "frequency", &RecurringEntry::frequency },
    { "startDay", &RecurringEntry::startDay },
    { "startMonth", &RecurringEntry::startMonth },
    { "startYear", &RecurringEntry::startYear },
    { "noEndDate", &RecurringEntry::noEndDate },
    { "bankIndex", &RecurringEntry::bankIndex },
    { "paidInCash", &RecurringEntry::paidInCash },
    { "amount", &RecurringEntry::amount },
    { "endDay", &RecurringEntry::endDay },
    { "endMonth", &RecurringEntry::endMonth },
    { "endYear", &RecurringEntry::endYear },
} };

inline constexpr std::array<RecordField<BankAccount>, 5> kAccountFields = { {
    { "accountName", &BankAccount::accountName },
    { "accountType", &BankAccount::accountType },
    { "bankName", &BankAccount::bankName },
    { "balance", &BankAccount::balance },
    { "overdraftLimit", &BankAccount::overdraftLimit },
} };

// Calls visit(name, field) for each field of the record in table order; the
// field is a reference of the member's own type.
template <typename Record, std::size_t N, typename Visit>
void forEachField(Record& record,
    const std::array<RecordField<std::remove_const_t<Record>>, N>& fields, Visit&& visit)
{
    for (const auto& field : fields)
        std::visit([&](auto member) { visit(field.name, record.*member); }, field.member);
}

} // namespace cashvane

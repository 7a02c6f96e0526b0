/*
 * Compares records field by field, with amounts compared by their bits, and orders an entry's
 * dates by year, then month, then day.
 */
#include "Records.h"

#include <bit>
#include <tuple>

namespace cashvane {

bool sameAmount(float a, float b)
{
    // Comparing bits also tells 0.0 from -0.0, which == counts as equal.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool endsBeforeItStarts(const RecurringEntry& entry)
{
    // Without an end date, the stored end fields are ignored.
    if (entry.noEndDate != 0)
        return false;
    // For example, an end of 2024-1-31 against a start of 2024-2-1 has equal years and then 1 < 2,
    // so this gives true; equal dates give false.
    return std::tie(entry.endYear, entry.endMonth, entry.endDay)
        < std::tie(entry.startYear, entry.startMonth, entry.startDay);
}

bool RecurringEntry::operator==(const RecurringEntry& other) const
{
    return title == other.title && useCustom == other.useCustom && customTitle == other.customTitle
        && frequency == other.frequency && startDay == other.startDay
        && startMonth == other.startMonth && startYear == other.startYear && endDay == other.endDay
        && endMonth == other.endMonth && endYear == other.endYear && noEndDate == other.noEndDate
        && bankIndex == other.bankIndex && paidInCash == other.paidInCash
        && sameAmount(amount, other.amount);
}

bool BankAccount::operator==(const BankAccount& other) const
{
    return accountName == other.accountName && accountType == other.accountType
        && bankName == other.bankName && sameAmount(balance, other.balance)
        && sameAmount(overdraftLimit, other.overdraftLimit);
}

} // namespace cashvane

/*
 * Holds the fixed choice lists as function-local statics, built on the first call and returned by
 * reference, so every caller shares one copy. Also maps frequency list positions to stored codes
 * and back, with position 0, "One-Off Payment", as the fallback both ways, and builds the names
 * that records are shown under.
 */
#include "Choices.h"

namespace cashvane {

const QStringList& incomeCategories()
{
    static const QStringList list = {
        QStringLiteral("Wages / Salary"),
        QStringLiteral("Business Income"),
        QStringLiteral("Interest Received"),
        QStringLiteral("Dividends"),
        QStringLiteral("Pension"),
        QStringLiteral("Benefits"),
        QStringLiteral("Other.."),
    };
    return list;
}

const QStringList& expenseCategories()
{
    static const QStringList list = {
        QStringLiteral("Rent/Mortgage"),
        QStringLiteral("Utility Bill"),
        QStringLiteral("Food/Shopping"),
        QStringLiteral("Personal Drawings"),
        QStringLiteral("Business Costs"),
        QStringLiteral("Insurance"),
        QStringLiteral("Vehicle"),
        QStringLiteral("Taxes"),
        QStringLiteral("Other.."),
    };
    return list;
}

const QStringList& accountTypes()
{
    static const QStringList list = {
        QStringLiteral("Basic Account"),
        QStringLiteral("Current Account"),
        QStringLiteral("Savings Account"),
        QStringLiteral("Business Account"),
        QStringLiteral("Post-Office Account"),
        QStringLiteral("Online Bank"),
        QStringLiteral("Other.."),
    };
    return list;
}

const QStringList& monthNames()
{
    static const QStringList list = {
        QStringLiteral("January"),
        QStringLiteral("February"),
        QStringLiteral("March"),
        QStringLiteral("April"),
        QStringLiteral("May"),
        QStringLiteral("June"),
        QStringLiteral("July"),
        QStringLiteral("August"),
        QStringLiteral("September"),
        QStringLiteral("October"),
        QStringLiteral("November"),
        QStringLiteral("December"),
    };
    return list;
}

const std::vector<FrequencyChoice>& frequencyChoices()
{
    // This order fixes the positions: Weekly is 2, Monthly is 4, Yearly is 5.
    static const std::vector<FrequencyChoice> list = {
        { QStringLiteral("One-Off Payment"), FrequencyCode::OneOff },
        { QStringLiteral("Daily"), FrequencyCode::Daily },
        { QStringLiteral("Weekly"), FrequencyCode::Weekly },
        { QStringLiteral("Fortnightly"), FrequencyCode::Fortnightly },
        { QStringLiteral("Monthly"), FrequencyCode::Monthly },
        { QStringLiteral("Yearly"), FrequencyCode::Yearly },
    };
    return list;
}

FrequencyCode frequencyAtPosition(int position)
{
    const auto& choices = frequencyChoices();
    // With six choices, only positions 1 to 5 are looked up; 0, 6 and -1 all give OneOff, the same
    // code position 0 holds.
    if (position < 1 || position >= static_cast<int>(choices.size()))
        return FrequencyCode::OneOff;
    return choices[static_cast<std::size_t>(position)].code;
}

int positionOfFrequency(FrequencyCode code)
{
    const auto& choices = frequencyChoices();
    // The search starts at 1 because 0 is already the result for any code with no match, OneOff
    // included.
    for (std::size_t i = 1; i < choices.size(); ++i) {
        if (choices[i].code == code)
            return static_cast<int>(i);
    }
    return 0;
}

QString entryName(const RecurringEntry& entry)
{
    // Only the value 1 selects the custom title; any other value uses the title.
    return entry.useCustom == 1 ? entry.customTitle : entry.title;
}

QString accountLabel(const BankAccount& account, int k)
{
    const bool hasName = !account.accountName.isEmpty();
    const bool hasBank = !account.bankName.isEmpty();
    // A name and a bank give, for example, "Current(High Street)", with no space before the
    // bracket.
    if (hasName && hasBank)
        return account.accountName + u'(' + account.bankName + u')';
    if (hasName)
        return account.accountName;
    if (hasBank)
        return account.bankName;
    // Reached only when both the name and the bank are empty.
    return numberedAccountName(k);
}

QString numberedAccountName(int k)
{
    return QStringLiteral("Account #%1").arg(k);
}

} // namespace cashvane

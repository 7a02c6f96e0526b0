/*
 * Builds the same large profile on every call from one loop. Each pass appends one entry to both
 * the incomes and the expenses and adds one account. The history is then filled to
 * HistoryLog::kEntries identical lines, all stamped `now`.
 */
#pragma once

#include "model/Choices.h"
#include "model/Profile.h"

// The largest profile a person can make: 100 income sources, 100 expenses and
// 100 accounts, every frequency among them, and a full history.
namespace cashvane::bench {

inline constexpr FrequencyCode kEveryFrequency[]
    = { FrequencyCode::OneOff, FrequencyCode::Daily, FrequencyCode::Weekly,
          FrequencyCode::Fortnightly, FrequencyCode::Monthly, FrequencyCode::Yearly };

inline Profile fullProfile(CalendarTime now)
{
    Profile profile;
    profile.profileName = QStringLiteral("Busy Household");
    for (int k = 0; k < 100; ++k) {
        RecurringEntry entry;
        entry.title = expenseCategories()[k % expenseCategories().size()];
        // k % 6 cycles through all six frequencies. Start days stay within 1..28, so they exist in
        // every month. Start years alternate between 2009 and 2010.
        entry.frequency = kEveryFrequency[k % 6];
        entry.startDay = 1 + k % 28;
        entry.startMonth = 1 + k % 12;
        entry.startYear = 2009 + k % 2;
        entry.noEndDate = 1;
        entry.bankIndex = 1 + k;
        entry.amount = 3.25f * static_cast<float>(k + 1);
        profile.incomes.append(entry);
        // The same entry goes into both lists, so the incomes and the expenses match one for one.
        profile.expenses.append(entry);
        profile.accounts.append({ QStringLiteral("Account %1").arg(k + 1), k % 7,
            QStringLiteral("Bank"), 40.0f * static_cast<float>(k), 100.0f });
    }
    for (int k = 0; k < HistoryLog::kEntries; ++k)
        profile.history.logAction(QStringLiteral("Add Income: Wages / Salary"), now);
    return profile;
}

} // namespace cashvane::bench

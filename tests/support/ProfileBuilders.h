#pragma once

#include "model/Calendar.h"
#include "model/Profile.h"
#include "tests/support/CaseName.h"
#include "tests/support/Printers.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

// Small builders for tests of the engine and the command line: entries and
// accounts from the few fields a case cares about, and the times the cases
// run at.
namespace cashvane::test {

struct Date {
    int day;
    int month;
    int year;
};

// An entry with the given frequency, amount and dates; no end date when `end`
// is empty. Not linked to an account and not paid in cash.
inline RecurringEntry entry(FrequencyCode frequency, float amount, Date start,
    std::optional<Date> end = std::nullopt, const QString& title = QStringLiteral("Other.."))
{
    RecurringEntry e;
    e.title = title;
    e.frequency = frequency;
    e.amount = amount;
    e.startDay = start.day;
    e.startMonth = start.month;
    e.startYear = start.year;
    const Date last = end.value_or(start);
    e.endDay = last.day;
    e.endMonth = last.month;
    e.endYear = last.year;
    e.noEndDate = end ? 0 : 1;
    return e;
}

inline RecurringEntry chargedTo(RecurringEntry e, int bankIndex, int paidInCash = 0)
{
    e.bankIndex = bankIndex;
    e.paidInCash = paidInCash;
    return e;
}

inline BankAccount account(
    const QString& name, const QString& bank, float balance, float overdraftLimit = 0.0f)
{
    return { name, 1, bank, balance, overdraftLimit };
}

inline CalendarTime at(Date date, int hour = 9, int minute = 30, int second = 15)
{
    return calendarTime(date.year, date.month, date.day, hour, minute, second);
}

// The run most cases use: Wednesday 11 August 2010, mid-morning.
inline const CalendarTime kWednesday11August2010 = at({ 11, 8, 2010 });
inline const CalendarTime kNow = kWednesday11August2010;
// A start long before every run: the entry is active from the first week.
inline const Date kLongAgo { 1, 1, 2010 };

// The entry as it is, with another amount.
inline RecurringEntry withAmount(RecurringEntry e, float amount)
{
    e.amount = amount;
    return e;
}

inline Profile profileWith(std::initializer_list<RecurringEntry> incomes,
    std::initializer_list<RecurringEntry> expenses = {},
    std::initializer_list<BankAccount> accounts = {})
{
    Profile profile;
    for (const RecurringEntry& e : incomes)
        profile.incomes.append(e);
    for (const RecurringEntry& e : expenses)
        profile.expenses.append(e);
    for (const BankAccount& a : accounts)
        profile.accounts.append(a);
    return profile;
}

} // namespace cashvane::test

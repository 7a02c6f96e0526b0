/*
 * Builds the fixed profiles whose forecasts the balance chart tests draw, each out of the entry,
 * chargedTo and account builders of the test support, and forecasts any of them from the same
 * Wednesday. Each function returns a fresh Profile, so a test may change its copy without touching
 * another test's.
 */
#include "BalanceProfiles.h"

#include "tests/support/ProfileBuilders.h"

namespace cashvane::test {

using F = FrequencyCode;

Profile twoAccounts()
{
    return profileWith(
        { chargedTo(entry(F::Weekly, 300, { 6, 8, 2010 }, std::nullopt, "Wages / Salary"), 1) },
        { chargedTo(entry(F::Monthly, 900, { 1, 9, 2010 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Weekly, 45.5f, { 2, 8, 2010 }, std::nullopt, "Groceries"), 0, 1) },
        { account("Everyday", "Bank", 400, 200), account("Savings", "Bank", 1500) });
}

Profile eightAccountsTwoOverdrawn()
{
    Profile profile = profileWith({},
        {
            chargedTo(entry(F::Weekly, 30, { 2, 8, 2010 }, std::nullopt, "Car Loan"), 1),
            chargedTo(entry(F::Weekly, 55, { 2, 8, 2010 }, std::nullopt, "Phone"), 2),
        });
    // Account k starts at 100.00 × k, so Account 1 holds 100.00 and Account 8 holds 800.00, and
    // each gets the same fourth argument of 50.
    for (int k = 1; k <= 8; ++k)
        profile.accounts.append(account(
            QStringLiteral("Account %1").arg(k), "Bank", 100.0f * static_cast<float>(k), 50));
    return profile;
}

Profile sevenAccountsNoneOverdrawn()
{
    Profile profile;
    // Indexed by k − 1, so Account 4 gets the lowest balance of 100 and the balances on either
    // side of it grow outwards.
    const float balances[] = { 700, 400, 300, 100, 500, 600, 800 };
    for (int k = 1; k <= 7; ++k)
        profile.accounts.append(
            account(QStringLiteral("Account %1").arg(k), "Bank", balances[k - 1]));
    return profile;
}

Profile sevenLongNamesAllOverdrawn()
{
    const char* const names[] = { "Household Bills Current Account",
        "Joint Savings Account with Alex", "Business Trading Account Number Two",
        "Emergency Fund Instant Access Saver", "Holiday and Christmas Savings Pot",
        "Credit Union Loan Repayment Account", "Children's Pocket Money Account" };
    Profile profile;
    for (int k = 1; k <= 7; ++k) {
        // The name for account k is names[k − 1], and each account is built with 200 and 100.
        profile.accounts.append(account(QString::fromLatin1(names[k - 1]), "Bank", 200, 100));
        // The weekly amount is 10 + 5k, so k = 1 pays 15.00 and k = 7 pays 45.00, and each expense
        // is passed k.
        profile.expenses.append(chargedTo(entry(F::Weekly, 10.0f + 5.0f * static_cast<float>(k),
                                              { 2, 8, 2010 }, std::nullopt, "Other.."),
            k));
    }
    return profile;
}

Profile swingingEveryWeek()
{
    return profileWith(
        { chargedTo(
            entry(F::Fortnightly, 3600, { 9, 8, 2010 }, std::nullopt, "Wages / Salary"), 1) },
        { chargedTo(
            entry(F::Fortnightly, 3600, { 16, 8, 2010 }, std::nullopt, "Rent/Mortgage"), 1) },
        { account("Everyday", "Bank", 1800) });
}

Profile fullProfile()
{
    Profile profile;
    for (int k = 1; k <= 100; ++k) {
        // The day runs 1 to 28 and the month 1 to 12 of 2009, so no start falls past the 28th of a
        // month; for example k = 13 gives 14 February 2009.
        const Date start { 1 + k % 28, 1 + k % 12, 2009 };
        profile.incomes.append(chargedTo(
            entry(F::Weekly, 10.0f + static_cast<float>(k), start, std::nullopt, "Other.."), k));
        // A list holds 100 records, so the one-off takes the place of a
        // monthly expense.
        profile.expenses.append(chargedTo(k == 50
                ? entry(F::OneOff, 1000000.0f, { 17, 3, 2013 }, std::nullopt, "Other..")
                : entry(F::Monthly, k % 3 == 0 ? 400.0f : 20.0f, start, std::nullopt, "Other.."),
            k));
        // The balance is 100 × (k mod 10), so k = 10, 20, … start at 0.00 and k = 15 starts at
        // 500.00.
        profile.accounts.append(account(QStringLiteral("Account %1").arg(k), "Bank",
            100.0f * static_cast<float>(k % 10), 50.0f));
    }
    return profile;
}

DailyForecast forecastOf(const Profile& profile, int days)
{
    // Every profile is forecast from the same day, so the dates the tests expect line up with it.
    return forecastDays(profile, kWednesday11August2010, days);
}

} // namespace cashvane::test

/*
 * Checks the weekly cash-flow forecast built from a profile: which due items make up a week, how a
 * week's income and expense sums are taken, and that each week's running balance is the same
 * figure the cash-flow projection shows. Entries come from the shared builders, start long ago
 * unless given a date, and are charged to an account by number.
 */
#include "engine/forecast/Forecast.h"
#include "engine/forecast/CashflowProjection.h"
#include "model/Money.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::entry;
using F = FrequencyCode;

using test::kLongAgo;
using test::kNow;

// Builds a weekly entry that started long ago, charged to the given account number and paid in
// cash when paidInCash is 1.
RecurringEntry weekly(float amount, int bankIndex, int paidInCash = 0)
{
    return chargedTo(entry(F::Weekly, amount, kLongAgo), bankIndex, paidInCash);
}

TEST(Forecast, TheItemsBehindAWeekComeIncomesFirstWithSignedShares)
{
    RecurringEntry wages = weekly(500.0f, 1);
    wages.title = "Wages / Salary";
    RecurringEntry stall = weekly(80.0f, 0);
    stall.useCustom = 1;
    stall.customTitle = "Weekend market stall";
    RecurringEntry rent = weekly(120.0f, 1);
    rent.title = "Rent/Mortgage";
    RecurringEntry later = chargedTo(entry(F::Weekly, 9.0f, { 1, 1, 2011 }), 1);
    // Items list incomes before expenses, each numbered by its place in its own list, with custom
    // titles where set and expenses negated; the entry named later is expense 1 but starts in
    // 2011, so week 0 holds only expense 2, the rent, while week 52 has all four.
    const Profile profile
        = test::profileWith({ wages, stall }, { later, rent }, { account("Main", "", 0.0f) });
    const Forecast f = forecastCashflow(profile, kNow);
    EXPECT_EQ(f.weeks[0].items,
        (std::vector<DueItem> { { ListKind::Incomes, 1, "Wages / Salary", 500.0f },
            { ListKind::Incomes, 2, "Weekend market stall", 80.0f },
            { ListKind::Expenses, 2, "Rent/Mortgage", -120.0f } }));
    EXPECT_EQ(f.weeks[52].items.size(), 4u) << "the later expense has started";
}

// A week's incomes and expenses are summed whole, whatever account each pays
// into or whether it is paid in cash; the running balance of all the money
// starts from the balances summed unless it is told where to start.
TEST(Forecast, AWeeksSumsTakeEveryEntryAndTheTotalStartsWhereItIsTold)
{
    const Profile profile = test::profileWith({ weekly(10.0f, 1), weekly(5.0f, 0) },
        { weekly(3.0f, 2), chargedTo(entry(F::Fortnightly, 8.0f, kLongAgo), 1, 1) },
        { account("Main", "", 100.0f), account("Savings", "", 50.0f) });
    struct Case {
        const char* name;
        Forecast forecast;
        float week0;
        float week1;
    };
    // The balances sum to 150. Week 0 takes 10 + 5 in and 3 + 8 out, so 150 + 4 = 154; the
    // fortnightly 8 is not due in week 1, so 154 + 15 - 3 = 166. Told to start at -50, the same
    // steps give -46 and -34.
    const std::vector<Case> cases = {
        { "BalancesSummed", forecastCashflow(profile, kNow), 154.0f, 166.0f },
        { "Told", forecastCashflow(profile, -50.0f, kNow), -46.0f, -34.0f },
    };
    for (const Case& c : cases) {
        const std::vector<ForecastWeek>& weeks = c.forecast.weeks;
        EXPECT_EQ(weeks[0].income, 15.0f) << c.name;
        EXPECT_EQ(weeks[0].expenses, 11.0f) << c.name;
        EXPECT_EQ(weeks[1].expenses, 3.0f) << c.name;
        EXPECT_EQ(weeks[0].balance, c.week0) << c.name;
        EXPECT_EQ(weeks[1].balance, c.week1) << c.name;
    }
}

// The projection's figures are its own, exactly: each week's running balance
// is the one its row shows.
TEST(Forecast, TheRunningBalanceIsTheProjections)
{
    Profile profile;
    // Thirty accounts with fractional balances and overdrafts, and entries of mixed frequency,
    // some paid in cash and some naming no account, such as k = 28 whose expense is charged to
    // account 31.
    for (int k = 1; k <= 30; ++k) {
        profile.accounts.append(account(QString::number(k), "", 13.37f * static_cast<float>(k),
            static_cast<float>(k % 4) * 25.0f));
        const F frequency = k % 3 == 0 ? F::Monthly : (k % 3 == 1 ? F::Weekly : F::Fortnightly);
        profile.incomes.append(
            chargedTo(entry(frequency, 101.01f * static_cast<float>(k), kLongAgo), k % 32,
                k % 7 == 0 ? 1 : 0));
        profile.expenses.append(chargedTo(
            entry(frequency, 33.33f * static_cast<float>(k) + 0.07f, kLongAgo), (k * 7) % 33));
    }
    // The start is summed with addAmounts in account order, as the forecast does when told no
    // start, so both sides begin from the same figure.
    float total = 0.0f;
    for (const BankAccount& a : profile.accounts)
        total = addAmounts(total, a.balance);
    const CashflowProjection projection = projectCashflow(profile, total, kNow);
    const Forecast f = forecastCashflow(profile, kNow);
    // Forecast week w matches projection row w - 1, whose last cell is its running balance;
    // comparing through moneyText keeps the check to the two-decimal text the row shows, over
    // weeks 1 to 52.
    for (int w = 1; w < 53; ++w) {
        EXPECT_EQ(moneyText(f.weeks[static_cast<std::size_t>(w)].balance),
            projection.projection[static_cast<std::size_t>(w - 1)].cells.back())
            << "week " << w;
    }
}

} // namespace
} // namespace cashvane

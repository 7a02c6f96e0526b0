#include "engine/forecast/Forecast.h"
#include "engine/forecast/CashflowProjection.h"
#include "engine/scenario/ScenarioAnswer.h"
#include "model/EditingCommands.h"
#include "model/Money.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::entry;
using F = FrequencyCode;

using test::kLongAgo;
using test::kNow;

RecurringEntry weekly(float amount, int bankIndex, int paidInCash = 0)
{
    return chargedTo(entry(F::Weekly, amount, kLongAgo), bankIndex, paidInCash);
}

// Where an entry's money goes, in a profile of two accounts.
struct LineCase {
    const char* name;
    int bankIndex;
    int paidInCash;
    int line; // the account's number, or 0 for cash
};

const LineCase kLines[] = {
    { "FirstAccount", 1, 0, 1 },
    { "SecondAccount", 2, 0, 2 },
    { "PaidInCash", 1, 1, 0 },
    { "NoAccount", 0, 0, 0 },
    { "AccountPastTheLast", 3, 0, 0 },
    { "NegativeIndex", -1, 0, 0 },
};

class ForecastLines : public testing::TestWithParam<LineCase> { };

TEST_P(ForecastLines, AnEntryPaysIntoItsAccountOrTheCash)
{
    const Profile profile
        = test::profileWith({ weekly(10.0f, GetParam().bankIndex, GetParam().paidInCash) }, {},
            { account("Main", "", 100.0f), account("Savings", "", 50.0f) });
    const Forecast f = forecastCashflow(profile, kNow);
    ASSERT_EQ(f.weeks.size(), 53u);
    const ForecastWeek& last = f.weeks.back();
    const float paid = 53 * 10.0f;
    EXPECT_EQ(last.accounts[0], GetParam().line == 1 ? 100.0f + paid : 100.0f);
    EXPECT_EQ(last.accounts[1], GetParam().line == 2 ? 50.0f + paid : 50.0f);
    EXPECT_EQ(last.cash, GetParam().line == 0 ? paid : 0.0f);
    EXPECT_EQ(lineOf(profile.incomes.record(1), profile.bankCount()), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Entries, ForecastLines, testing::ValuesIn(kLines), test::CaseName());

// An account goes by the name the Banking page shows, and by its number where
// that shows nothing; it is the second of two, so the number is not the index.
struct AccountNameCase {
    const char* name;
    const char* accountName;
    const char* bankName;
    const char* shown;
};

const AccountNameCase kAccountNames[] = {
    { "OwnName", "Savings", "Big Bank", "Savings" },
    { "BlankNameShowsTheBank", "   ", "Big Bank", "Big Bank" },
    { "EmptyNameShowsTheBank", "", "Big Bank", "Big Bank" },
    { "NoNameAtAll", "", "", "Account #2" },
    { "BlanksEverywhere", "  ", "  ", "Account #2" },
};

class ForecastAccountNames : public testing::TestWithParam<AccountNameCase> { };

TEST_P(ForecastAccountNames, AreTheNamesTheWindowShows)
{
    const Profile profile = test::profileWith({}, {},
        { account("Main", "", 100.0f),
            account(QString::fromUtf8(GetParam().accountName),
                QString::fromUtf8(GetParam().bankName), 50.0f) });
    const Forecast f = forecastCashflow(profile, kNow);
    ASSERT_EQ(f.accounts.size(), 2u);
    EXPECT_EQ(f.accounts[0].name, "Main");
    EXPECT_EQ(f.accounts[1].name, QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, ForecastAccountNames, testing::ValuesIn(kAccountNames), test::CaseName());

TEST(Forecast, ARemovedAccountsEntriesFallToTheCash)
{
    Profile profile = test::profileWith({ weekly(20.0f, 2) }, { weekly(5.0f, 1) },
        { account("Main", "", 0.0f), account("Holiday", "", 300.0f) });
    ASSERT_EQ(removeBankAccount(profile, 2, kNow), EditResult::Done);
    const Forecast f = forecastCashflow(profile, kNow);
    ASSERT_EQ(f.accounts.size(), 1u);
    EXPECT_EQ(f.weeks.back().cash, 53 * 20.0f);
    EXPECT_EQ(f.weeks.back().accounts[0], -53 * 5.0f);
}

struct LimitCase {
    const char* name;
    float balance;
    float overdraftLimit;
    float weeklyExpense;
    std::optional<int> firstWeekOver;
};

// Over the limit means balance + limit < 0: a limit of 100 lets the balance
// reach -100, a negative limit of -50 asks it to stay at 50 or above.
const LimitCase kLimits[] = {
    { "NeverOver", 1000.0f, 0.0f, 10.0f, std::nullopt },
    // -100 in week 13 is at the limit, not over it.
    { "AtTheLimitIsNotOver", 40.0f, 100.0f, 10.0f, 14 },
    { "OverFromWeekZero", -200.0f, 100.0f, 10.0f, 0 },
    { "NegativeLimit", 100.0f, -50.0f, 10.0f, 5 },
    { "NoLimitGoesOverBelowZero", 25.0f, 0.0f, 10.0f, 2 },
};

class ForecastLimits : public testing::TestWithParam<LimitCase> { };

TEST_P(ForecastLimits, TheFirstWeekOverTheOverdraftLimit)
{
    const LimitCase& c = GetParam();
    const Profile profile = test::profileWith(
        {}, { weekly(c.weeklyExpense, 1) }, { account("Main", "", c.balance, c.overdraftLimit) });
    const Forecast f = forecastCashflow(profile, kNow);
    ASSERT_EQ(f.accounts.size(), 1u);
    EXPECT_EQ(f.accounts[0].firstWeekOverLimit, c.firstWeekOver);
    EXPECT_EQ(f.accounts[0].overdraftLimit, c.overdraftLimit);
    EXPECT_EQ(f.accounts[0].endBalance, c.balance - 53 * c.weeklyExpense);
}

INSTANTIATE_TEST_SUITE_P(Accounts, ForecastLimits, testing::ValuesIn(kLimits), test::CaseName());

// A profile may hold an amount that is no number (a session file written by
// hand, or an older program). Such an account's balance says nothing of its
// limit: it is unknown, and the entry behind it is named, never "never over".
struct UnknownCase {
    const char* name;
    float income; // weekly, into Main, or into the cash where incomeInCash
    int incomeInCash;
    float expense; // weekly, out of Main, twice over
    float balance; // Main's; Spare keeps 10
    float overdraftLimit; // Main's
    const char* main;
    const char* cash;
    const char* total;
};

const UnknownCase kUnknowns[] = {
    { "EverythingANumber", 10.0f, 0, 5.0f, 100.0f, 0.0f, "", "", "" },
    { "NaNExpense", 10.0f, 0, NAN, 100.0f, 0.0f,
        "Expense 1 \"Gym\" has an amount that is not a number", "",
        "Main: Expense 1 \"Gym\" has an amount that is not a number" },
    { "InfiniteIncomeInCash", INFINITY, 1, 5.0f, 100.0f, 0.0f, "",
        "Income 1 \"Pay\" has an amount too large to count",
        "Cash: Income 1 \"Pay\" has an amount too large to count" },
    { "NaNBalance", 10.0f, 0, 5.0f, NAN, 0.0f, "its balance is not a number", "",
        "Main: its balance is not a number" },
    { "NaNLimit", 10.0f, 0, 5.0f, 100.0f, NAN, "its overdraft limit is not a number", "", "" },
    // Each share is a number, but two of them add up beyond single precision.
    { "SumsOutgrowSinglePrecision", 10.0f, 0, FLT_MAX, 100.0f, 0.0f,
        "the balance grew beyond the largest amount the program can count", "",
        "Main: the balance grew beyond the largest amount the program can count" },
};

class ForecastUnknowns : public testing::TestWithParam<UnknownCase> { };

TEST_P(ForecastUnknowns, AnAccountWhoseBalanceIsNoNumberIsUnknownAndSaysWhy)
{
    const UnknownCase& c = GetParam();
    const RecurringEntry gym
        = chargedTo(entry(F::Weekly, c.expense, kLongAgo, std::nullopt, "Gym"), 1);
    const Profile profile = test::profileWith(
        { chargedTo(entry(F::Weekly, c.income, kLongAgo, std::nullopt, "Pay"), 1, c.incomeInCash) },
        { gym, gym },
        { account("Main", "", c.balance, c.overdraftLimit), account("Spare", "", 10) });
    const Forecast f = forecastCashflow(profile, kNow);
    EXPECT_EQ(f.accounts[0].unknownBecause.toStdString(), c.main);
    EXPECT_EQ(f.accounts[1].unknownBecause.toStdString(), "");
    EXPECT_EQ(f.cashUnknownBecause.toStdString(), c.cash);
    EXPECT_EQ(f.totalUnknownBecause.toStdString(), c.total);
    if (*c.main != '\0') {
        EXPECT_EQ(f.accounts[0].firstWeekOverLimit, std::nullopt);
        EXPECT_EQ(overLimitText(f, f.accounts[0]), "unknown");
    }
    EXPECT_EQ(overLimitText(f, f.accounts[1]), "never");
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ForecastUnknowns, testing::ValuesIn(kUnknowns), test::CaseName());

// Weeks over the limit before the balance stops being a number are still
// known: a yearly expense of no number falls due only in week 4.
TEST(Forecast, AWeekOverTheLimitBeforeTheBalanceIsUnknownStillCounts)
{
    const Profile profile = test::profileWith({},
        { chargedTo(entry(F::Weekly, 30.0f, kLongAgo), 1),
            chargedTo(entry(F::Yearly, NAN, { 8, 9, 2010 }), 1) },
        { account("Main", "", 50.0f) });
    const Forecast f = forecastCashflow(profile, kNow);
    EXPECT_EQ(f.accounts[0].firstWeekOverLimit, 1);
    EXPECT_FALSE(f.accounts[0].unknownBecause.isEmpty());
    EXPECT_EQ(overLimitText(f, f.accounts[0]).left(5), "from ");
}

// A fortnightly expense and a fortnightly income, a week apart: the balance
// goes 50, 100, 50, 100, ... The lowest is 50, first reached in week 0.
TEST(Forecast, ALowPointReachedAgainKeepsTheFirstWeek)
{
    const Profile profile = test::profileWith(
        { chargedTo(entry(F::Fortnightly, 50.0f, { 22, 8, 2010 }), 1) },
        { chargedTo(entry(F::Fortnightly, 50.0f, kLongAgo), 1) }, { account("Main", "", 100.0f) });
    const Forecast f = forecastCashflow(profile, kNow);
    EXPECT_EQ(f.weeks[0].accounts[0], 50.0f);
    EXPECT_EQ(f.weeks[1].accounts[0], 100.0f);
    EXPECT_EQ(f.weeks[2].accounts[0], 50.0f);
    EXPECT_EQ(f.accounts[0].lowest, (LowPoint { 50.0f, 0 }));
    EXPECT_EQ(f.total, (LowPoint { 50.0f, 0 }));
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
    const Profile profile
        = test::profileWith({ wages, stall }, { later, rent }, { account("Main", "", 0.0f) });
    const Forecast f = forecastCashflow(profile, kNow);
    EXPECT_EQ(f.weeks[0].items,
        (std::vector<DueItem> { { ListKind::Incomes, 1, "Wages / Salary", 500.0f },
            { ListKind::Incomes, 2, "Weekend market stall", 80.0f },
            { ListKind::Expenses, 2, "Rent/Mortgage", -120.0f } }));
    EXPECT_EQ(f.weeks[52].items.size(), 4u) << "the later expense has started";
}

// A week's incomes and expenses are summed whole, whatever line each pays
// into; the running balance of all the money starts from the balances summed
// unless it is told where to start, and the lines start from their own.
TEST(Forecast, AWeeksSumsTakeEveryLineAndTheTotalStartsWhereItIsTold)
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
        EXPECT_EQ(weeks[1].accounts, (std::vector<float> { 120.0f, 44.0f })) << c.name;
        EXPECT_EQ(weeks[1].cash, 2.0f) << c.name;
    }
}

// The projection's figures are its own, exactly; the lines sum to them within
// the rounding of adding in another order: every addition of a float may be
// off by half a unit in its last place.
TEST(Forecast, TheTotalIsTheProjectionsAndTheLinesSumToIt)
{
    Profile profile;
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
    float total = 0.0f;
    for (const BankAccount& a : profile.accounts)
        total = addAmounts(total, a.balance);
    const CashflowProjection projection = projectCashflow(profile, total, kNow);
    const Forecast f = forecastCashflow(profile, kNow);

    const int additions = (profile.incomeCount() + profile.expenseCount() + 2) * 53;
    for (int w = 1; w < 53; ++w) {
        const ForecastWeek& week = f.weeks[static_cast<std::size_t>(w)];
        EXPECT_EQ(moneyText(week.balance),
            projection.projection[static_cast<std::size_t>(w - 1)].cells.back())
            << "week " << w;
        double sum = week.cash;
        double magnitude = std::fabs(week.cash);
        for (float balance : week.accounts) {
            sum += balance;
            magnitude += std::fabs(balance);
        }
        const double bound = static_cast<double>(additions) * FLT_EPSILON * magnitude;
        EXPECT_LE(std::fabs(sum - week.balance), bound) << "week " << w;
    }
}

} // namespace
} // namespace cashvane

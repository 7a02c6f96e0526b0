/*
 * Checks the day-by-day forecast. forecastDays takes a profile, a start time and a number of days
 * and returns the days on which items fall, each with its items and the end-of-day balances of
 * every account, the cash and the total. It also gives an outlook per line with opening, end,
 * lowest point, first day over the overdraft limit and a safe-to-spend figure. Amounts are held as
 * whole cents. Tables of cases cover the day lists, lines that cannot be counted, which line an
 * entry pays into, account names and overdraft limits, while single tests cover cents conversion,
 * endOfDay and horizon lengths.
 */
#include "engine/forecast/DailyForecast.h"
#include "tests/support/ProfileBuilders.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace cashvane::daily_forecast_test {
namespace {

using test::account;
using test::at;
using test::chargedTo;
using test::entry;
using F = FrequencyCode;

// The start time most cases share.
const CalendarTime k14December2026 = at({ 14, 12, 2026 });

// Ties an entry to account number bankIndex, where 1 is the first account, as every case here
// counts them.
RecurringEntry onAccount(F frequency, float amount, test::Date start, int bankIndex,
    std::optional<test::Date> end = std::nullopt)
{
    return chargedTo(entry(frequency, amount, start, end), bankIndex);
}

// A day as the cases write it: its date, its items and its balances at the
// end, as "2027-01-01 Other..:-1500.00 | 1000.00 cash 0.00 total 1000.00".
std::string dayLine(const ForecastDay& day)
{
    QStringList items;
    for (const DayItem& item : day.items)
        items << item.name + u':' + centsText(item.amount);
    QStringList balances;
    // One balance per account in the profile's account order, with the cash and total following
    // separately.
    for (const Cents balance : day.accounts)
        balances << centsText(balance);
    return QStringLiteral("%1 %2 | %3 cash %4 total %5")
        .arg(day.date.toString(Qt::ISODate), items.join(u' '), balances.join(u' '),
            centsText(day.cash), centsText(day.total))
        .toStdString();
}

std::vector<std::string> dayLines(const DailyForecast& forecast)
{
    std::vector<std::string> lines;
    for (const ForecastDay& day : forecast.days)
        lines.push_back(dayLine(day));
    return lines;
}

// A small profile checked day by day.
struct DayCase {
    const char* name;
    Profile profile;
    CalendarTime now;
    int days;
    // Only the days on which something falls, in date order; days without items are not listed.
    std::vector<std::string> expected;
};

// A profile with one account named Main, a blank bank name and the given balance.
Profile mainAccountWith(std::initializer_list<RecurringEntry> incomes,
    std::initializer_list<RecurringEntry> expenses, float balance = 0.0f)
{
    return test::profileWith(incomes, expenses, { account("Main", "", balance) });
}

// As these cases expect, a monthly payment on the 31st falls on 28 February, and a yearly 29
// February falls on the 28th in common years. An end date still pays on its own day, and a one-off
// before today pays nothing. A cash item leaves the account alone and takes the cash from 0.00.
// Items on one day follow the profile's order, income before expense, and a horizon of 1 counts
// both the 14th and the 15th.
const DayCase kDayCases[] = {
    { "MonthlyOnThe31stTakesAShortMonthsLastDay",
        mainAccountWith({}, { onAccount(F::Monthly, 100.0f, { 31, 1, 2027 }, 1) }),
        at({ 14, 1, 2027 }), 100,
        { "2027-01-31 Other..:-100.00 | -100.00 cash 0.00 total -100.00",
            "2027-02-28 Other..:-100.00 | -200.00 cash 0.00 total -200.00",
            "2027-03-31 Other..:-100.00 | -300.00 cash 0.00 total -300.00" } },
    { "YearlyOn29FebruaryIsThe28thInCommonYears",
        mainAccountWith({ onAccount(F::Yearly, 50.0f, { 29, 2, 2024 }, 1) }, {}),
        at({ 1, 2, 2027 }), 400,
        { "2027-02-28 Other..:50.00 | 50.00 cash 0.00 total 50.00",
            "2028-02-29 Other..:50.00 | 100.00 cash 0.00 total 100.00" } },
    { "AnEndDateEndsThePayments",
        mainAccountWith(
            {}, { onAccount(F::Weekly, 10.0f, { 1, 1, 2027 }, 1, test::Date { 15, 1, 2027 }) }),
        k14December2026, 60,
        { "2027-01-01 Other..:-10.00 | -10.00 cash 0.00 total -10.00",
            "2027-01-08 Other..:-10.00 | -20.00 cash 0.00 total -20.00",
            "2027-01-15 Other..:-10.00 | -30.00 cash 0.00 total -30.00" } },
    { "AStartInTheFutureWaitsForIt",
        mainAccountWith({ onAccount(F::Monthly, 25.0f, { 1, 3, 2027 }, 1) }, {}), k14December2026,
        100, { "2027-03-01 Other..:25.00 | 25.00 cash 0.00 total 25.00" } },
    { "AOneOffPaysOnceOnItsDay",
        mainAccountWith({ onAccount(F::OneOff, 75.5f, { 20, 12, 2026 }, 1),
                            onAccount(F::OneOff, 99.0f, { 13, 12, 2026 }, 1) },
            {}),
        k14December2026, 30, { "2026-12-20 Other..:75.50 | 75.50 cash 0.00 total 75.50" } },
    { "CashItemsGoToTheCashFromZero",
        mainAccountWith({},
            { chargedTo(entry(F::Weekly, 5.0f, { 14, 12, 2026 }), 1, 1),
                chargedTo(entry(F::Weekly, 2.0f, { 15, 12, 2026 }), 0) },
            40.0f),
        k14December2026, 7,
        { "2026-12-14 Other..:-5.00 | 40.00 cash -5.00 total 35.00",
            "2026-12-15 Other..:-2.00 | 40.00 cash -7.00 total 33.00",
            "2026-12-21 Other..:-5.00 | 40.00 cash -12.00 total 28.00" } },
    { "TwoAccountsOnOneDayInThePlansOrder",
        test::profileWith({ onAccount(F::Monthly, 300.0f, { 1, 1, 2026 }, 2) },
            { onAccount(F::Monthly, 120.0f, { 1, 1, 2026 }, 1) },
            { account("Main", "", 10.0f), account("Savings", "", 0.0f) }),
        k14December2026, 20,
        { "2027-01-01 Other..:300.00 Other..:-120.00 | -110.00 300.00 cash 0.00 total 190.00" } },
    { "TheFirstAndTheLastDayBothCount",
        mainAccountWith({}, { onAccount(F::Daily, 1.0f, { 1, 1, 2026 }, 1) }), k14December2026, 1,
        { "2026-12-14 Other..:-1.00 | -1.00 cash 0.00 total -1.00",
            "2026-12-15 Other..:-1.00 | -2.00 cash 0.00 total -2.00" } },
};

class DailyForecastDays : public testing::TestWithParam<DayCase> { };

TEST_P(DailyForecastDays, EachDayWithItemsAndItsBalances)
{
    const DailyForecast forecast
        = forecastDays(GetParam().profile, GetParam().now, GetParam().days);
    // The range runs from today's date to that many days later, both included, so days = 1 covers
    // two dates.
    EXPECT_EQ(forecast.first, dayOf(GetParam().now));
    EXPECT_EQ(forecast.last, forecast.first.addDays(GetParam().days));
    EXPECT_EQ(dayLines(forecast), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, DailyForecastDays, testing::ValuesIn(kDayCases), test::CaseName());

// 14 December 2026: 500.00 and no overdraft, a salary of 2,000.00 on the 28th,
// rent of 1,500.00 on the 1st and a yearly insurance of 1,200.00 on 10 March.
Profile salaryRentAndInsurance()
{
    return test::profileWith({ onAccount(F::Monthly, 2000.0f, { 28, 1, 2026 }, 1) },
        { onAccount(F::Monthly, 1500.0f, { 1, 1, 2026 }, 1),
            onAccount(F::Yearly, 1200.0f, { 10, 3, 2026 }, 1) },
        { account("Main", "", 500.0f) });
}

TEST(DailyForecast, AYearOfSalaryRentAndInsuranceOnTheirOwnDays)
{
    // From 14 December 2026 to 14 December 2027, twelve salaries (28 December to 28 November) add
    // 24000.00. Twelve rents (1 January to 1 December) take 18000.00 and the insurance 1200.00, so
    // 500.00 ends at 5300.00.
    const DailyForecast forecast = forecastDays(salaryRentAndInsurance(), k14December2026, 365);
    ASSERT_EQ(forecast.accounts.size(), 1u);
    const LineOutlook& main = forecast.accounts[0];
    EXPECT_EQ(forecast.last, QDate(2027, 12, 14));
    EXPECT_EQ(main.opening, 50000);
    EXPECT_EQ(main.end, 530000);
    // The balance never drops below the opening 500.00, so the lowest point is today and, with no
    // overdraft, safe to spend equals it.
    EXPECT_EQ(main.lowest, 50000);
    EXPECT_EQ(main.lowestDate, QDate(2026, 12, 14));
    EXPECT_EQ(main.firstDayOverLimit, std::nullopt);
    EXPECT_EQ(main.safeToSpend, 50000);
    EXPECT_EQ(forecast.total.end, 530000);
    EXPECT_EQ(dayLine(forecast.days.at(0)),
        "2026-12-28 Other..:2000.00 | 2500.00 cash 0.00 total 2500.00");
    EXPECT_EQ(dayLine(forecast.days.at(1)),
        "2027-01-01 Other..:-1500.00 | 1000.00 cash 0.00 total 1000.00");
    // By the end of 10 March three salaries, three rents and the insurance have gone through: 500
    // + 6000 - 4500 - 1200 = 800.00.
    EXPECT_EQ(endOfDay(forecast, QDate(2027, 3, 10)).accounts, std::vector<Cents> { 80000 });
}

TEST(DailyForecast, OverTheLimitSafeToSpendAndTheLowestPoint)
{
    // 100.00 with 50.00 of overdraft, 120.00 out every week from today: the
    // first day leaves 30.00 of room, the next payment goes past the limit.
    const Profile profile
        = test::profileWith({}, { onAccount(F::Weekly, 120.0f, { 14, 12, 2026 }, 1) },
            { account("Main", "", 100.0f, 50.0f) });
    const DailyForecast forecast = forecastDays(profile, k14December2026, 10);
    const LineOutlook& main = forecast.accounts[0];
    EXPECT_EQ(main.overdraftLimit, 5000);
    EXPECT_EQ(main.firstDayOverLimit, QDate(2026, 12, 21));
    EXPECT_EQ(main.lowest, -14000);
    EXPECT_EQ(main.lowestDate, QDate(2026, 12, 21));
    // The least room is on the 21st, -140.00 plus the 50.00 limit, which is -90.00, yet safe to
    // spend shows 0 rather than the negative room.
    EXPECT_EQ(main.safeToSpend, 0);
    EXPECT_EQ(main.end, -14000);
    // With one account and no cash, the total line gives the same figures.
    EXPECT_EQ(forecast.total.lowest, -14000);
    EXPECT_EQ(forecast.total.safeToSpend, 0);
}

TEST(DailyForecast, SafeToSpendIsTheLeastRoomOverTheDays)
{
    const Profile profile = test::profileWith({ onAccount(F::OneOff, 500.0f, { 16, 12, 2026 }, 1) },
        { onAccount(F::OneOff, 300.0f, { 15, 12, 2026 }, 1) },
        { account("Main", "", 400.0f, 25.0f) });
    const DailyForecast forecast = forecastDays(profile, k14December2026, 5);
    EXPECT_EQ(forecast.accounts[0].safeToSpend, 12500); // 100.00 on the 15th, plus the limit
    EXPECT_EQ(forecast.accounts[0].lowestDate, QDate(2026, 12, 15));
    // The 500.00 arrives on the 16th: 400.00 - 300.00 + 500.00 = 600.00.
    EXPECT_EQ(forecast.accounts[0].end, 60000);
}

TEST(DailyForecast, TheLongestHorizonAndTheLowPointsFirstDay)
{
    const Profile profile = mainAccountWith({ onAccount(F::Yearly, 10.0f, { 1, 6, 2020 }, 1) }, {});
    const DailyForecast forecast = forecastDays(profile, k14December2026, kMostForecastDays);
    EXPECT_EQ(forecast.last, QDate(2036, 12, 21)); // ten years and their three leap days
    // The yearly income on 1 June falls ten times, 2027 to 2036, each adding 10.00 to end at
    // 100.00.
    EXPECT_EQ(forecast.days.size(), 10u);
    EXPECT_EQ(forecast.accounts[0].end, 10000);
    // The balance only rises from 0.00, so the lowest point is the first day.
    EXPECT_EQ(forecast.accounts[0].lowestDate, QDate(2026, 12, 14));
}

// Amounts become cents once, to the nearest and a half away from zero, and
// the sums are exact from then on: a float sum of ten 0.10 would not be 1.00.
// A float's own value decides: 12.345f is a little above 12.345, 1.005f a
// little below 1.005.
TEST(DailyForecast, AmountsBecomeWholeCentsOnce)
{
    const std::pair<float, Cents> cases[] = { { 0.125f, 13 }, { -0.125f, -13 }, { 12.345f, 1235 },
        { 1.005f, 100 }, { 0.1f, 10 }, { 1234.5f, 123450 }, { 9999998976.0f, 999999897600 } };
    for (const auto& [amount, cents] : cases)
        EXPECT_EQ(toCents(amount), cents) << amount;
    // A negative amount under one unit keeps its minus sign.
    EXPECT_EQ(centsText(-5), "-0.05");
    EXPECT_EQ(centsText(0), "0.00");
    EXPECT_EQ(centsText(123456), "1234.56");

    const Profile profile
        = mainAccountWith({ onAccount(F::Daily, 0.1f, { 1, 1, 2026 }, 1) }, {}, 0.0f);
    // Nine days from the 14th cover ten dates, 14 to 23 December, and ten 10-cent items give
    // exactly 100.
    EXPECT_EQ(forecastDays(profile, k14December2026, 9).accounts[0].end, 100);
}

// Figures that cannot be counted make their own line unknown, and the total;
// an entry's amount only when it falls due within the days.
struct UnknownCase {
    const char* name;
    Profile profile;
    // The reason expected for the account line, or empty when it can be counted; the cash and
    // total reasons follow the same rule.
    const char* mainBecause;
    const char* cashBecause;
    // The total repeats the reason, prefixed with the name of the line it comes from.
    const char* totalBecause;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Entries are numbered from 1 within their list. The income of -2.0e10 is paid in cash, so only
// the cash and total lines become unknown. The NaN one-off falls in 2030, beyond the 365 days, so
// every line stays known.
const UnknownCase kUnknownCases[] = {
    { "BalanceNotANumber", test::profileWith({}, {}, { account("Main", "", kNaN) }),
        "its balance is not a number", "", "Main: its balance is not a number" },
    { "BalanceTooLarge", test::profileWith({}, {}, { account("Main", "", 1.0e10f) }),
        "its balance is too large to count", "", "Main: its balance is too large to count" },
    { "LimitNotANumber", test::profileWith({}, {}, { account("Main", "", 1.0f, kNaN) }),
        "its overdraft limit is not a number", "", "Main: its overdraft limit is not a number" },
    { "ExpenseDueIntoTheAccount",
        mainAccountWith({}, { onAccount(F::Monthly, kNaN, { 1, 1, 2026 }, 1) }),
        "Expense 1 \"Other..\" has an amount that is not a number", "",
        "Main: Expense 1 \"Other..\" has an amount that is not a number" },
    { "IncomeTooLargeInCash",
        mainAccountWith({ chargedTo(entry(F::Monthly, -2.0e10f, { 1, 1, 2026 }), 0) }, {}), "",
        "Income 1 \"Other..\" has an amount too large to count",
        "Cash: Income 1 \"Other..\" has an amount too large to count" },
    { "NotDueWithinTheDays", mainAccountWith({}, { onAccount(F::OneOff, kNaN, { 1, 1, 2030 }, 1) }),
        "", "", "" },
};

class DailyUnknownLines : public testing::TestWithParam<UnknownCase> { };

TEST_P(DailyUnknownLines, SayWhyAndShowNoFigures)
{
    const DailyForecast forecast = forecastDays(GetParam().profile, k14December2026, 365);
    EXPECT_EQ(forecast.accounts[0].unknownBecause, GetParam().mainBecause);
    EXPECT_EQ(forecast.cash.unknownBecause, GetParam().cashBecause);
    EXPECT_EQ(forecast.total.unknownBecause, GetParam().totalBecause);
    // forecastLines gives every line: accounts, cash and total. An unknown line must show an end
    // of zero and no day over the limit.
    for (const LineOutlook* line : forecastLines(forecast)) {
        if (!line->known()) {
            EXPECT_EQ(line->end, 0) << line->name.toStdString();
            EXPECT_EQ(line->firstDayOverLimit, std::nullopt) << line->name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, DailyUnknownLines, testing::ValuesIn(kUnknownCases), test::CaseName());

// Where an entry's money goes, in a profile of two accounts.
struct LineCase {
    const char* name;
    int bankIndex;
    int paidInCash;
    int line; // the account's number, or 0 for the cash
};

// A bank index of 0, one past the last account or negative sends the money to the cash, and a
// paid-in-cash flag does so even with a valid index.
const LineCase kLines[] = {
    { "FirstAccount", 1, 0, 1 },
    { "SecondAccount", 2, 0, 2 },
    { "PaidInCash", 1, 1, 0 },
    { "NoAccount", 0, 0, 0 },
    { "AccountPastTheLast", 3, 0, 0 },
    { "NegativeIndex", -1, 0, 0 },
};

class DailyForecastLines : public testing::TestWithParam<LineCase> { };

TEST_P(DailyForecastLines, AnEntryPaysIntoItsAccountOrTheCash)
{
    const LineCase& c = GetParam();
    const Profile profile = test::profileWith(
        { chargedTo(entry(F::Weekly, 10.0f, { 14, 12, 2026 }), c.bankIndex, c.paidInCash) }, {},
        { account("Main", "", 100.0f), account("Savings", "", 50.0f) });
    // Thirteen days from the 14th take in the weekly income on the 14th and the 21st, 20.00 in
    // all. It lands on exactly one line, so the total is 100.00 + 50.00 + 20.00 = 170.00 in every
    // case.
    const DailyForecast forecast = forecastDays(profile, k14December2026, 13);
    ASSERT_EQ(forecast.days.size(), 2u);
    EXPECT_EQ(forecast.days[0].items.at(0).account, c.line);
    EXPECT_EQ(forecast.accounts[0].end, c.line == 1 ? 12000 : 10000);
    EXPECT_EQ(forecast.accounts[1].end, c.line == 2 ? 7000 : 5000);
    EXPECT_EQ(forecast.cash.end, c.line == 0 ? 2000 : 0);
    EXPECT_EQ(forecast.total.end, 17000);
    // lineOf gives the same answer from the income record, numbered from 1, and the number of
    // accounts alone.
    EXPECT_EQ(lineOf(profile.incomes.record(1), profile.bankCount()), c.line);
}

INSTANTIATE_TEST_SUITE_P(Entries, DailyForecastLines, testing::ValuesIn(kLines), test::CaseName());

// An account goes by the name the Banking page shows, and by its number where
// that shows nothing; it is the second of two, so the number is not the index.
struct AccountNameCase {
    const char* name;
    const char* accountName;
    const char* bankName;
    const char* shown;
};

// A name of only spaces counts as blank and shows the bank name; with neither, the account shows
// as Account # followed by its number.
const AccountNameCase kAccountNames[] = {
    { "OwnName", "Savings", "Big Bank", "Savings" },
    { "BlankNameShowsTheBank", "   ", "Big Bank", "Big Bank" },
    { "NoNameAtAll", "", "", "Account #2" },
};

class DailyForecastAccountNames : public testing::TestWithParam<AccountNameCase> { };

TEST_P(DailyForecastAccountNames, AreTheNamesTheWindowShows)
{
    const Profile profile = test::profileWith({}, {},
        { account("Main", "", 100.0f),
            account(QString::fromUtf8(GetParam().accountName),
                QString::fromUtf8(GetParam().bankName), 50.0f) });
    const DailyForecast forecast = forecastDays(profile, k14December2026, 30);
    ASSERT_EQ(forecast.accounts.size(), 2u);
    // index counts accounts from 1.
    EXPECT_EQ(forecast.accounts[1].index, 2);
    EXPECT_EQ(forecast.accounts[1].name, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(forecast.cash.name, "Cash");
    EXPECT_EQ(forecast.total.name, "Total");
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, DailyForecastAccountNames, testing::ValuesIn(kAccountNames), test::CaseName());

// Over the limit means balance + limit < 0: a limit of 100.00 lets the balance
// reach -100.00, a negative limit of -50.00 asks it to stay at 50.00 or above.
struct LimitCase {
    const char* name;
    float balance;
    float overdraftLimit;
    std::optional<QDate> firstDayOver; // 10.00 goes out every day from today
    Cents safeToSpend;
};

// 10.00 goes out daily from 14 to 24 December, eleven payments. 1000.00 bottoms at 890.00, and
// 10.00 reaches exactly -100.00, which stays within a 100.00 limit. 100.00 reaches 40.00 on the
// 19th, below the 50.00 that a limit of -50.00 asks for, and 25.00 reaches -5.00 on the 16th.
const LimitCase kLimits[] = {
    { "NeverOver", 1000.0f, 0.0f, std::nullopt, 89000 },
    { "AtTheLimitIsNotOver", 10.0f, 100.0f, std::nullopt, 0 },
    { "OverFromToday", -200.0f, 100.0f, QDate(2026, 12, 14), 0 },
    { "NegativeLimit", 100.0f, -50.0f, QDate(2026, 12, 19), 0 },
    { "NoLimitGoesOverBelowZero", 25.0f, 0.0f, QDate(2026, 12, 16), 0 },
};

class DailyForecastLimits : public testing::TestWithParam<LimitCase> { };

TEST_P(DailyForecastLimits, TheFirstDayOverTheOverdraftLimit)
{
    const LimitCase& c = GetParam();
    const Profile profile
        = test::profileWith({}, { onAccount(F::Daily, 10.0f, { 14, 12, 2026 }, 1) },
            { account("Main", "", c.balance, c.overdraftLimit) });
    const DailyForecast forecast = forecastDays(profile, k14December2026, 10);
    EXPECT_EQ(forecast.accounts[0].firstDayOverLimit, c.firstDayOver);
    EXPECT_EQ(forecast.accounts[0].safeToSpend, c.safeToSpend);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, DailyForecastLimits, testing::ValuesIn(kLimits), test::CaseName());

// A fortnightly expense and a fortnightly income a week apart: the balance
// goes 50.00, 100.00, 50.00, ... The lowest is 50.00, first reached today.
TEST(DailyForecast, ALowPointReachedAgainKeepsTheFirstDay)
{
    const Profile profile = test::profileWith(
        { onAccount(F::Fortnightly, 50.0f, { 21, 12, 2026 }, 1) },
        { onAccount(F::Fortnightly, 50.0f, { 14, 12, 2026 }, 1) }, { account("Main", "", 100.0f) });
    const DailyForecast forecast = forecastDays(profile, k14December2026, 60);
    EXPECT_EQ(forecast.accounts[0].lowest, 5000);
    EXPECT_EQ(forecast.accounts[0].lowestDate, QDate(2026, 12, 14));
    EXPECT_EQ(forecast.total.lowestDate, QDate(2026, 12, 14));
}

TEST(DailyForecast, EntriesOffTheCalendarPayNothingAndAreNamed)
{
    // 31 February does not exist, so the entry falls due on no day at all.
    RecurringEntry impossible = onAccount(F::Monthly, 10.0f, { 31, 2, 2026 }, 1);
    const DailyForecast forecast
        = forecastDays(mainAccountWith({}, { impossible }, 5.0f), k14December2026, 30);
    ASSERT_EQ(forecast.notOnCalendar.size(), 1u);
    // notOnCalendar names the entry by its number among the expenses, counting from 1, and the
    // 5.00 balance stays untouched.
    EXPECT_EQ(forecast.notOnCalendar[0].index, 1);
    EXPECT_TRUE(forecast.days.empty());
    EXPECT_EQ(forecast.accounts[0].end, 500);
}

TEST(DailyForecast, EndOfDayBeforeTheFirstItemsIsTheOpening)
{
    const DailyForecast forecast = forecastDays(salaryRentAndInsurance(), k14December2026, 30);
    // The 20th comes before the first salary on the 28th, so endOfDay gives the opening balances.
    EXPECT_EQ(endOfDay(forecast, QDate(2026, 12, 20)).accounts, std::vector<Cents> { 50000 });
    const ForecastDay salaryDay = endOfDay(forecast, QDate(2026, 12, 28));
    EXPECT_EQ(salaryDay.items.size(), 1u);
    EXPECT_EQ(salaryDay.total, 250000);
    // A date after an item day, with no items of its own, gives no items.
    EXPECT_TRUE(endOfDay(forecast, QDate(2026, 12, 29)).items.empty());
}

TEST(DailyForecast, HorizonsRunToTheSameDayMonthsOn)
{
    const QDate today(2026, 12, 14);
    // Each horizon counts the days from today to the same date that many months on. 14 March 2027
    // is 17 + 31 + 28 + 14 = 90 days away, and five years include one leap day, giving 1826.
    EXPECT_EQ(horizonDays(Horizon::ThreeMonths, today), 90);
    EXPECT_EQ(horizonDays(Horizon::SixMonths, today), 182);
    EXPECT_EQ(horizonDays(Horizon::OneYear, today), 365);
    EXPECT_EQ(horizonDays(Horizon::TwoYears, today), 731); // 2028 has 29 February
    EXPECT_EQ(horizonDays(Horizon::FiveYears, today), 1826);
    EXPECT_EQ(horizonText(Horizon::FiveYears), "5 years");
    // Dates print as day, month and two-digit year, separated by " / ".
    EXPECT_EQ(dayText(QDate(2026, 12, 28)), "28 / 12 / 26");
}

} // namespace
} // namespace cashvane::daily_forecast_test

/*
 * Tests the `forecast` command-line command end to end: ProfileForecast saves a Profile with
 * saveSession into a temporary folder of its own and runs the command on it through test::runCli.
 * Each test checks the exit status, standard output, standard error and any file written against
 * figures worked out by hand. The parameterised JSON cases compare the whole output of small
 * profiles, including lines left unknown by amounts that cannot be counted. The other tests cover
 * the horizon's length, CSV rows against JSON days, duplicate column names, the -o file, scenario
 * files with their baseline, refused options and a golden comparison. CSV is parsed back with
 * test::readCsvByPython, so names holding commas and quotes are checked as a reader sees them.
 */
#include "TablesReadBack.h"
#include "model/SessionFile.h"
#include "tests/support/GoldenText.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::entry;
using test::jsonObject;
using test::texts;
using F = FrequencyCode;

// kNow is the clock for ForecastCommand and the CSV header test. The weekly entries there start on
// 2 August 2010, so the first payment after it falls on 16 August.
const QStringList kNow = { "--now", "2010-08-11 09:30:00" };
// Monday 14 December 2026.
const QStringList kMonday = { "--now", "2026-12-14 09:30:00" };

// Runs `forecast` on the profile, saved in a folder of the test's own.
class ProfileForecast {
public:
    // Failures here are only recorded, so a profile that could not be saved shows up later as a
    // failed status check.
    explicit ProfileForecast(Profile profile)
    {
        EXPECT_TRUE(folder_.isValid());
        EXPECT_TRUE(saveSession(profile, session()).ok());
    }

    test::CliRun run(const QStringList& options) const
    {
        return test::runCli(QStringList { QStringLiteral("forecast"), session() } + options);
    }

    // The constructor and run both build this same path from the folder, so the file saved and the
    // file the command reads are one.
    QString session() const { return folder_.filePath(QStringLiteral("profile.cfp")); }
    QString folder() const { return folder_.path(); }

private:
    // QTemporaryDir removes its folder when the object goes, so each ProfileForecast cleans up its
    // session and any files written beside it.
    QTemporaryDir folder_;
};

// The example a new user tries: 500.00 and no overdraft, a salary of 2000.00
// on the 28th, rent of 1500.00 on the 1st and insurance of 1200.00 a year on
// 10 March. The balance never falls below the 500.00 it starts at.
Profile salaryRentAndInsurance()
{
    // Main goes from 500 to 2500 on the 28th and back to 1000 on the 1st, each month. The
    // insurance in March takes it to 800.00 after that month's rent.
    return test::profileWith(
        { chargedTo(entry(F::Monthly, 2000, { 28, 1, 2026 }, std::nullopt, "Wages / Salary"), 1) },
        { chargedTo(entry(F::Monthly, 1500, { 1, 1, 2026 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Yearly, 1200, { 10, 3, 2026 }, std::nullopt, "Insurance"), 1) },
        { account("Main", "Bank", 500) });
}

// The rent takes Everyday past its limit of 50.00 on the 15th, the wages go
// to Savings on the 16th, the coffee is paid in cash every day and the gym
// starts on a day that does not exist.
Profile twoAccountsAndCash()
{
    // chargedTo(..., 1, 1) makes the coffee cash, listed with account 0 in the JSON. The gym is
    // charged to no account, and its 31 February start keeps it off the calendar.
    return test::profileWith(
        { chargedTo(entry(F::Monthly, 1000, { 16, 1, 2026 }, std::nullopt, "Wages / Salary"), 2) },
        { chargedTo(entry(F::Monthly, 200, { 15, 1, 2026 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Daily, 2.8f, { 1, 6, 2026 }, std::nullopt, "Coffee"), 1, 1),
            entry(F::Monthly, 30, { 31, 2, 2026 }, std::nullopt, "Gym") },
        { account("Everyday", "Bank", 100, 50), account("Savings", "Bank", 2000) });
}

// One parameterised case: the test's name, the profile to save, the options that follow the
// session path and the whole JSON expected.
struct JsonCase {
    const char* name;
    Profile profile;
    QStringList options;
    QByteArray expected;
};

class ForecastJson : public testing::TestWithParam<JsonCase> { };

// The whole JSON of small profiles, worked out by hand.
TEST_P(ForecastJson, IsTheDailyForecastOfTheProfile)
{
    const JsonCase& c = GetParam();
    // A temporary ProfileForecast saves the case's profile in a fresh folder for this one run.
    const test::CliRun run = ProfileForecast(c.profile).run(c.options);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonDocument expected = QJsonDocument::fromJson(c.expected);
    // Checked first because two unparsable documents are both null and would compare equal,
    // letting a malformed case pass unnoticed.
    ASSERT_FALSE(expected.isNull()) << "the case's own JSON";
    // Compared as parsed JSON, so spacing and key order do not count.
    EXPECT_EQ(QJsonDocument::fromJson(run.out), expected) << run.out.toStdString();
}

// In every case safe_to_spend is the lowest balance plus the overdraft limit, or 0.00 where that
// is negative: Everyday's −100.00 plus 50.00 gives 0.00. days lists only dates with items, while
// first and last bound the whole horizon. In the second case the total is lowest on the 15th:
// 2100.00 − 2.80 − 200.00 − 2.80 = 1894.40. The prize falls on the first day, yet days stays
// empty. An unknown account or unknown cash makes the total unknown, with that line's name as a
// prefix. test::CaseName is the suite's name generator.
INSTANTIATE_TEST_SUITE_P(Cases, ForecastJson,
    testing::Values(
        // Three weeks of the example: the salary on the 28th, the rent on
        // the 1st; nothing before the 28th.
        JsonCase { "SalaryAndRentOnTheirDays", salaryRentAndInsurance(),
            kMonday + QStringList { "--days", "20" },
            R"({
  "first": "2026-12-14", "last": "2027-01-03",
  "accounts": [
    { "index": 1, "name": "Main", "overdraft_limit": "0.00", "opening_balance": "500.00",
      "lowest_balance": "500.00", "lowest_date": "2026-12-14", "first_day_over_limit": null,
      "safe_to_spend": "500.00", "end_balance": "1000.00" } ],
  "cash": { "opening_balance": "0.00", "lowest_balance": "0.00", "lowest_date": "2026-12-14",
            "end_balance": "0.00" },
  "total": { "opening_balance": "500.00", "lowest_balance": "500.00",
             "lowest_date": "2026-12-14", "end_balance": "1000.00" },
  "not_on_calendar": [],
  "days": [
    { "date": "2026-12-28",
      "items": [ { "list": "incomes", "index": 1, "name": "Wages / Salary",
                   "amount": "2000.00", "account": 1 } ],
      "accounts": [ "2500.00" ], "cash": "0.00", "total": "2500.00" },
    { "date": "2027-01-01",
      "items": [ { "list": "expenses", "index": 1, "name": "Rent/Mortgage",
                   "amount": "-1500.00", "account": 1 } ],
      "accounts": [ "1000.00" ], "cash": "0.00", "total": "1000.00" } ]
})" },
        // Everyday goes over its limit with the rent: nothing is safe to
        // spend from it. The coffee is the cash's, account 0.
        JsonCase { "TwoAccountsCashAndAnEntryOffTheCalendar", twoAccountsAndCash(),
            kMonday + QStringList { "--days", "3" },
            R"({
  "first": "2026-12-14", "last": "2026-12-17",
  "accounts": [
    { "index": 1, "name": "Everyday", "overdraft_limit": "50.00", "opening_balance": "100.00",
      "lowest_balance": "-100.00", "lowest_date": "2026-12-15",
      "first_day_over_limit": "2026-12-15", "safe_to_spend": "0.00", "end_balance": "-100.00" },
    { "index": 2, "name": "Savings", "overdraft_limit": "0.00", "opening_balance": "2000.00",
      "lowest_balance": "2000.00", "lowest_date": "2026-12-14", "first_day_over_limit": null,
      "safe_to_spend": "2000.00", "end_balance": "3000.00" } ],
  "cash": { "opening_balance": "0.00", "lowest_balance": "-11.20", "lowest_date": "2026-12-17",
            "end_balance": "-11.20" },
  "total": { "opening_balance": "2100.00", "lowest_balance": "1894.40",
             "lowest_date": "2026-12-15", "end_balance": "2888.80" },
  "not_on_calendar": [
    { "list": "expenses", "index": 3, "name": "Gym",
      "reason": "its start date 31/02/2026 does not exist" } ],
  "days": [
    { "date": "2026-12-14",
      "items": [ { "list": "expenses", "index": 2, "name": "Coffee", "amount": "-2.80",
                   "account": 0 } ],
      "accounts": [ "100.00", "2000.00" ], "cash": "-2.80", "total": "2097.20" },
    { "date": "2026-12-15",
      "items": [ { "list": "expenses", "index": 1, "name": "Rent/Mortgage",
                   "amount": "-200.00", "account": 1 },
                 { "list": "expenses", "index": 2, "name": "Coffee", "amount": "-2.80",
                   "account": 0 } ],
      "accounts": [ "-100.00", "2000.00" ], "cash": "-5.60", "total": "1894.40" },
    { "date": "2026-12-16",
      "items": [ { "list": "incomes", "index": 1, "name": "Wages / Salary",
                   "amount": "1000.00", "account": 2 },
                 { "list": "expenses", "index": 2, "name": "Coffee", "amount": "-2.80",
                   "account": 0 } ],
      "accounts": [ "-100.00", "3000.00" ], "cash": "-8.40", "total": "2891.60" },
    { "date": "2026-12-17",
      "items": [ { "list": "expenses", "index": 2, "name": "Coffee", "amount": "-2.80",
                   "account": 0 } ],
      "accounts": [ "-100.00", "3000.00" ], "cash": "-11.20", "total": "2888.80" } ]
})" },
        // An amount that cannot be counted leaves its line and the total
        // unknown: their index and name stay, every figure goes, and their
        // balances in "days" are null. Savings is still known.
        JsonCase { "AnAmountThatIsNotANumber",
            test::profileWith({},
                { chargedTo(entry(F::Monthly, NAN, { 15, 1, 2026 }, std::nullopt, "Gym"), 1),
                    chargedTo(entry(F::OneOff, 25, { 15, 12, 2026 }, std::nullopt, "Gift"), 2) },
                { account("Everyday", "Bank", 100, 50), account("Savings", "Bank", 2000) }),
            kMonday + QStringList { "--days", "1" },
            R"({
  "first": "2026-12-14", "last": "2026-12-15",
  "accounts": [
    { "index": 1, "name": "Everyday",
      "unknown_because": "Expense 1 \"Gym\" has an amount that is not a number" },
    { "index": 2, "name": "Savings", "overdraft_limit": "0.00", "opening_balance": "2000.00",
      "lowest_balance": "1975.00", "lowest_date": "2026-12-15", "first_day_over_limit": null,
      "safe_to_spend": "1975.00", "end_balance": "1975.00" } ],
  "cash": { "opening_balance": "0.00", "lowest_balance": "0.00", "lowest_date": "2026-12-14",
            "end_balance": "0.00" },
  "total": { "unknown_because":
             "Everyday: Expense 1 \"Gym\" has an amount that is not a number" },
  "not_on_calendar": [],
  "days": [
    { "date": "2026-12-15",
      "items": [ { "list": "expenses", "index": 2, "name": "Gift", "amount": "-25.00",
                   "account": 2 } ],
      "accounts": [ null, "1975.00" ], "cash": "0.00", "total": null } ]
})" },
        JsonCase { "AnAmountTooLargeToCountPaidInCash",
            test::profileWith(
                { chargedTo(
                    entry(F::OneOff, 1.0e10f, { 14, 12, 2026 }, std::nullopt, "Prize"), 0, 1) },
                {}, { account("Everyday", "Bank", 100) }),
            kMonday + QStringList { "--days", "1" },
            R"({
  "first": "2026-12-14", "last": "2026-12-15",
  "accounts": [
    { "index": 1, "name": "Everyday", "overdraft_limit": "0.00", "opening_balance": "100.00",
      "lowest_balance": "100.00", "lowest_date": "2026-12-14", "first_day_over_limit": null,
      "safe_to_spend": "100.00", "end_balance": "100.00" } ],
  "cash": { "unknown_because": "Income 1 \"Prize\" has an amount too large to count" },
  "total": { "unknown_because":
             "Cash: Income 1 \"Prize\" has an amount too large to count" },
  "not_on_calendar": [],
  "days": []
})" },
        // An amount that is no number counts for nothing unless it falls
        // due within the days asked for.
        JsonCase { "AnUncountedAmountDueLaterLeavesTheLineKnown",
            test::profileWith({},
                { chargedTo(entry(F::OneOff, NAN, { 16, 12, 2026 }, std::nullopt, "Gym"), 1) },
                { account("Everyday", "Bank", 100) }),
            kMonday + QStringList { "--days", "1" },
            R"({
  "first": "2026-12-14", "last": "2026-12-15",
  "accounts": [
    { "index": 1, "name": "Everyday", "overdraft_limit": "0.00", "opening_balance": "100.00",
      "lowest_balance": "100.00", "lowest_date": "2026-12-14", "first_day_over_limit": null,
      "safe_to_spend": "100.00", "end_balance": "100.00" } ],
  "cash": { "opening_balance": "0.00", "lowest_balance": "0.00", "lowest_date": "2026-12-14",
            "end_balance": "0.00" },
  "total": { "opening_balance": "100.00", "lowest_balance": "100.00",
             "lowest_date": "2026-12-14", "end_balance": "100.00" },
  "not_on_calendar": [],
  "days": []
})" },
        JsonCase { "ABalanceThatIsNotANumber",
            test::profileWith({}, {}, { account("Everyday", "Bank", NAN, 50) }),
            kMonday + QStringList { "--days", "1" },
            R"({
  "first": "2026-12-14", "last": "2026-12-15",
  "accounts": [
    { "index": 1, "name": "Everyday", "unknown_because": "its balance is not a number" } ],
  "cash": { "opening_balance": "0.00", "lowest_balance": "0.00", "lowest_date": "2026-12-14",
            "end_balance": "0.00" },
  "total": { "unknown_because": "Everyday: its balance is not a number" },
  "not_on_calendar": [],
  "days": []
})" }),
    test::CaseName());

// The example over a year: on the calendar, twelve salaries, twelve rents
// and one insurance, 500 + 24000 − 18000 − 1200.
TEST(ForecastOfTheExample, EndsAYearOnAt5300)
{
    // With no --days the horizon is a year, from 14 December 2026 to 14 December 2027.
    const test::CliRun run = ProfileForecast(salaryRentAndInsurance()).run(kMonday);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = jsonObject(run.out);
    EXPECT_EQ(json.value("last").toString(), "2027-12-14");
    const QJsonObject main = json.value("accounts").toArray()[0].toObject();
    EXPECT_EQ(main.value("end_balance").toString(), "5300.00");
    EXPECT_EQ(main.value("lowest_balance").toString(), "500.00");
    EXPECT_EQ(main.value("lowest_date").toString(), "2026-12-14");
    EXPECT_TRUE(main.value("first_day_over_limit").isNull());
    EXPECT_EQ(json.value("total").toObject().value("end_balance").toString(), "5300.00");

    const QJsonArray days = json.value("days").toArray();
    // Twelve salaries from 28 December to 28 November and twelve rents from 1 January to 1
    // December fall on 24 different days. The insurance adds one more, so days holds 25 entries.
    ASSERT_EQ(days.size(), 25);
    QStringList insurance;
    for (const QJsonValue& day : days) {
        for (const QJsonValue& item : day["items"].toArray()) {
            if (item["name"].toString() == "Insurance")
                insurance << day["date"].toString() + u' ' + item["amount"].toString() + u' '
                        + day["accounts"][0].toString();
        }
    }
    // The balance after the insurance: 500 plus three salaries less three rents is 2000.00, less
    // 1200.00 is 800.00.
    EXPECT_EQ(insurance, QStringList { "2027-03-10 -1200.00 800.00" });
}

// The horizon's two ends and the days between: one row a day, both ends
// included, whatever happens on them.
TEST(ForecastDays, RunFromTodayToTheDaysAskedForBothIncluded)
{
    const ProfileForecast forecast(salaryRentAndInsurance());
    // rows counts the days from first to last, both included: 366 for the default year, 2 for
    // --days 1 and 3661 for --days 3660.
    const struct {
        QStringList days;
        const char* last;
        qsizetype rows;
    } cases[] = {
        { {}, "2027-12-14", 366 },
        { { "--days", "1" }, "2026-12-15", 2 },
        { { "--days", "3660" }, "2036-12-21", 3661 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        const test::CliRun json = forecast.run(kMonday + c.days);
        ASSERT_EQ(json.status, 0) << json.err.toStdString();
        EXPECT_EQ(jsonObject(json.out).value("first").toString(), "2026-12-14");
        EXPECT_EQ(jsonObject(json.out).value("last").toString(), c.last);
        const test::CliRun csv = forecast.run(kMonday + c.days + QStringList { "--format", "csv" });
        ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
        const QList<QByteArray> lines = csv.out.split('\n');
        // Splitting on '\n' leaves an empty piece after the last row's \r\n, hence the rows plus
        // the header plus one.
        ASSERT_EQ(lines.size(), c.rows + 2) << "a header and a final line end";
        // Unlike the JSON days, CSV has a row for 14 December although nothing falls due on it:
        // the date, then Main, cash and total.
        EXPECT_TRUE(lines[1].startsWith("2026-12-14,500.00,0.00,500.00\r"));
        EXPECT_TRUE(lines[lines.size() - 2].startsWith(c.last));
    }
    // Ten years on: 120 salaries, 120 rents and 10 insurances.
    const test::CliRun tenYears = forecast.run(kMonday + QStringList { "--days", "3660" });
    // 500 + 240000 − 180000 − 12000 = 48500.
    EXPECT_EQ(jsonObject(tenYears.out)
                  .value("accounts")
                  .toArray()[0]
                  .toObject()
                  .value("end_balance")
                  .toString(),
        "48500.00");
}

TEST(ForecastCsv, HasARowADayWithTheBalancesAtItsEndAndAnUnknownLineEmpty)
{
    Profile profile = twoAccountsAndCash();
    // The refund is due on 17 December, inside the four days, and its amount is not a number.
    profile.incomes.append(
        chargedTo(entry(F::OneOff, NAN, { 17, 12, 2026 }, std::nullopt, "Refund"), 2));
    const test::CliRun run
        = ProfileForecast(profile).run(kMonday + QStringList { "--days", "4", "--format", "csv" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Savings is empty on every row, even before the refund's day, and so is the total. Everyday
    // and cash keep their figures as in the JSON case, with a fifth coffee taking cash to −14.00.
    EXPECT_EQ(run.out,
        "date,Everyday,Savings,cash,total\r\n"
        "2026-12-14,100.00,,-2.80,\r\n"
        "2026-12-15,-100.00,,-5.60,\r\n"
        "2026-12-16,-100.00,,-8.40,\r\n"
        "2026-12-17,-100.00,,-11.20,\r\n"
        "2026-12-18,-100.00,,-14.00,\r\n");
}

// A spreadsheet or a script takes a column by its name: an account may not
// share one with another account or with a column of the table's own. A
// name is written as it is, whatever it holds.
TEST(ForecastCsv, NoTwoColumnsShareAName)
{
    // Every name here except Savings clashes, either with another account or with date, cash or
    // total. Savings keeps its bare name; each of the others gets ' #' and its 1-based account
    // index, and 50%2 is kept exactly as written.
    const ProfileForecast forecast(test::profileWith({}, {},
        { account("cash", "Bank", 1), account("Main", "Bank", 2), account("Main", "Other", 3),
            account("Savings", "Bank", 4), account("total", "Bank", 5), account("date", "Bank", 6),
            account("50%2", "Bank", 7), account("50%2", "Other", 8) }));
    // --format is given before --now, an order the command accepts.
    const test::CliRun csv = forecast.run(QStringList { "--format", "csv" } + kNow);
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    // Row 0 of the parsed table is the header.
    EXPECT_EQ(texts(test::readCsvByPython(csv.out, forecast.folder())[0].toArray()),
        QStringList({ "date", "cash #1", "Main #2", "Main #3", "Savings", "total #5", "date #6",
            "50%2 #7", "50%2 #8", "cash", "total" }));
}

// Everyday pays 40 a week against a balance of 120 and a limit of 100, so it
// goes over the limit; the joint account, whose name needs quoting in CSV,
// takes the wages; the coffee is paid in cash.
class ForecastCommand : public testing::Test {
protected:
    // Over the default year from 11 August 2010 there are 52 Mondays, each with a car-loan payment
    // and a coffee, and the wages of 1500 land on the 1st of twelve months in the joint account.
    ForecastCommand()
        : forecast(test::profileWith(
            { chargedTo(
                entry(F::Monthly, 1500, { 1, 1, 2010 }, std::nullopt, "Wages / Salary"), 2) },
            { chargedTo(entry(F::Weekly, 40, { 2, 8, 2010 }, std::nullopt, "Car Loan"), 1),
                chargedTo(entry(F::Weekly, 12.5f, { 2, 8, 2010 }, std::nullopt, "Coffee"), 1, 1) },
            { account("Everyday", "Bank", 120, 100), account("Joint, \"House\"", "Bank", 0),
                account("Savings", "Bank", 2000) }))
    {
    }

    test::CliRun run(const QStringList& options) const { return forecast.run(options); }

    // Files made here sit with the session in the fixture's temporary folder, so output and
    // scenario files go away with it.
    QString pathOf(const QString& name) const { return forecast.folder() + u'/' + name; }

    ProfileForecast forecast;
};

TEST_F(ForecastCommand, CsvAndJsonGiveTheSameDays)
{
    const test::CliRun json = run(kNow);
    const test::CliRun csv = run(kNow + QStringList { "--format", "csv" });
    for (const test::CliRun* run : { &json, &csv })
        ASSERT_EQ(run->status, 0) << run->err.toStdString();

    const QJsonArray days = jsonObject(json.out).value("days").toArray();
    const QJsonArray rows = test::readCsvByPython(csv.out, forecast.folder());
    // A header row, then one row for each of the 366 days, both ends included.
    ASSERT_EQ(rows.size(), 367);
    EXPECT_EQ(texts(rows[0].toArray()),
        QStringList({ "date", "Everyday", "Joint, \"House\"", "Savings", "cash", "total" }));
    // The Mondays' payments and the wages on the 1st of each month, two of
    // which (1 November 2010 and 1 August 2011) are Mondays.
    ASSERT_EQ(days.size(), 52 + 12 - 2);
    // row only moves forward, so the JSON days must come in date order for each one to find its
    // CSV row.
    qsizetype row = 1;
    for (const QJsonValue& value : days) {
        const QJsonObject day = value.toObject();
        while (row < rows.size() && rows[row][0].toString() != day.value("date").toString())
            ++row;
        ASSERT_LT(row, rows.size()) << day.value("date").toString().toStdString();
        // A JSON day's date, account balances, cash and total must read the same as its CSV row,
        // field for field.
        const QStringList fromJson = QStringList { day.value("date").toString() }
            + texts(day.value("accounts").toArray())
            + QStringList { day.value("cash").toString(), day.value("total").toString() };
        EXPECT_EQ(texts(rows[row].toArray()), fromJson);
    }
    // Between two days with items, a row keeps the balances of the earlier.
    EXPECT_EQ(texts(rows[6].toArray()),
        QStringList({ "2010-08-16", "80.00", "0.00", "2000.00", "-12.50", "2067.50" }));
    // Nothing falls due on 17 August, so its row repeats the 16th's figures under the new date.
    EXPECT_EQ(
        texts(rows[7].toArray()), texts(rows[6].toArray()).replaceInStrings("08-16", "08-17"));
}

TEST_F(ForecastCommand, NamesTheDayAnAccountGoesOverItsLimit)
{
    const QJsonObject json = jsonObject(run(kNow).out);
    const QJsonArray accounts = json.value("accounts").toArray();
    ASSERT_EQ(accounts.size(), 3);
    // 120 − 40 × 6 + 100 < 0: over the limit with the sixth Monday's payment.
    const QJsonObject everyday = accounts[0].toObject();
    EXPECT_EQ(everyday.value("name").toString(), "Everyday");
    EXPECT_EQ(everyday.value("overdraft_limit").toString(), "100.00");
    // The sixth Monday counted from 16 August is 20 September.
    EXPECT_EQ(everyday.value("first_day_over_limit").toString(), "2010-09-20");
    // The 52nd and last payment: 120 − 40 × 52 = −1960.00 on 8 August 2011.
    EXPECT_EQ(everyday.value("lowest_balance").toString(), "-1960.00");
    EXPECT_EQ(everyday.value("lowest_date").toString(), "2011-08-08");
    EXPECT_EQ(everyday.value("safe_to_spend").toString(), "0.00");
    const QJsonObject joint = accounts[1].toObject();
    // Twelve wages of 1500.00 on an opening balance of zero.
    EXPECT_EQ(joint.value("end_balance").toString(), "18000.00");
    const QJsonObject savings = accounts[2].toObject();
    EXPECT_TRUE(savings.value("first_day_over_limit").isNull());
    EXPECT_EQ(savings.value("end_balance").toString(), "2000.00");
    EXPECT_EQ(savings.value("safe_to_spend").toString(), "2000.00");
    // 52 coffees of 12.50, paid in cash.
    EXPECT_EQ(json.value("cash").toObject().value("end_balance").toString(), "-650.00");
    // QJsonObject keeps its keys sorted. cash and total carry only these four, none of the account
    // fields such as overdraft_limit or safe_to_spend.
    for (const char* key : { "cash", "total" }) {
        EXPECT_EQ(json.value(key).toObject().keys(),
            QStringList({ "end_balance", "lowest_balance", "lowest_date", "opening_balance" }))
            << key;
    }
}

TEST_F(ForecastCommand, WritesJsonUnlessAskedForCsvAndOutWritesTheSameBytes)
{
    // With no --format the output is the same bytes as json.
    EXPECT_EQ(run(kNow).out, run(kNow + QStringList { "--format", "json" }).out);
    // With -o, standard output stays empty, and the file holds exactly the bytes a run without -o
    // prints.
    for (const QString format : { "csv", "json" }) {
        const QStringList options = kNow + QStringList { "--format", format };
        const QString out = pathOf("out." + format);
        const test::CliRun written = run(options + QStringList { "-o", out });
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
        EXPECT_EQ(written.out, QByteArray());
        EXPECT_EQ(test::readBytes(out), run(options).out) << format.toStdString();
    }
}

// "2010-08-11" is the start of that day, and gives what 00:00:00 gives.
TEST_F(ForecastCommand, TakesAPlainDateForNow)
{
    const test::CliRun date = run({ "--now", "2010-08-11" });
    ASSERT_EQ(date.status, 0) << date.err.toStdString();
    // Identical bytes, not just the same first day.
    EXPECT_EQ(date.out, run({ "--now", "2010-08-11 00:00:00" }).out);
    EXPECT_EQ(jsonObject(date.out).value("first").toString(), "2010-08-11");
}

TEST_F(ForecastCommand, RefusesBadOptionsWithOneLineNamingTheProblemAndKeepsTheOldFile)
{
    const QString out = pathOf("kept.json");
    // Every refused run below also asks for -o onto this file, and its old content, checked at the
    // end, shows that a refusal writes nothing there.
    test::writeBytes(out, "old\n");
    const QString days
        = QStringLiteral("forecast: --days \"%1\" is not a whole number from 1 to 3660");
    const QString now = QStringLiteral(
        "forecast: --now \"%1\" is not a date of the form YYYY-MM-DD nor a date and time of "
        "the form YYYY-MM-DD HH:MM:SS");
    // A missing option value, an unknown option, a time without seconds, a trailing space and a
    // second file argument are each refused.
    const std::pair<QStringList, QString> cases[] = {
        { { "--format", "xml" }, "--format" },
        { { "--format", "JSON" }, "--format" },
        { { "--format" }, "--format" },
        { { "--days", "0" }, days.arg("0") },
        { { "--days", "3661" }, days.arg("3661") },
        { { "--days", "x" }, days.arg("x") },
        { { "--days", "-5" }, days.arg("-5") },
        { { "--days" }, "--days" },
        { { "--now", "2010-02-30 09:30:00" }, now.arg("2010-02-30 09:30:00") },
        { { "--now", "2010-02-30" }, now.arg("2010-02-30") },
        { { "--now", "2010-08-11 " }, now.arg("2010-08-11 ") },
        { { "--now", "2010-08-11 09:30" }, now.arg("2010-08-11 09:30") },
        { { "--weeks", "13" }, "--weeks" },
        { { "--seed", "7" }, "--seed" },
        { { forecast.session() }, "file" },
    };
    for (const auto& [options, named] : cases) {
        const test::CliRun failed = run(options + QStringList { "-o", out });
        EXPECT_EQ(failed.status, 2) << options.join(u' ').toStdString();
        EXPECT_EQ(failed.out, QByteArray());
        EXPECT_EQ(failed.err.count('\n'), 1) << failed.err.toStdString();
        EXPECT_TRUE(failed.err.contains(named.toUtf8())) << failed.err.toStdString();
    }
    EXPECT_EQ(test::readBytes(out), "old\n");

    // A profile that does not exist and an -o path into a folder that does not exist both fail
    // with a line naming that path, the last argument.
    for (const QStringList& arguments :
        { QStringList { "forecast", pathOf("absent.cfp") },
            QStringList { "forecast", forecast.session(), "-o", pathOf("no/such/folder.json") } }) {
        const test::CliRun failed = test::runCli(arguments);
        EXPECT_EQ(failed.status, 2);
        EXPECT_EQ(failed.err.count('\n'), 1) << failed.err.toStdString();
        EXPECT_TRUE(failed.err.contains(arguments.back().toUtf8())) << failed.err.toStdString();
    }
}

// A what-if that leaves out the car loan keeps Everyday above its limit, and
// one that lowers it to 10 a week takes it over only with the 23rd payment,
// to 120 − 10 × 52 by the last Monday; the forecast without the what-if
// comes beside it, whole, as the baseline.
TEST_F(ForecastCommand, AppliesAScenarioAndKeepsTheForecastWithoutItAsTheBaseline)
{
    // Lowered to 10 a week, the loan leaves 120 − 10 × 22 = −100.00, still within the limit. 120 −
    // 10 × 23 = −110.00 is past it, and the 23rd Monday from 16 August is 17 January 2011.
    const struct {
        QByteArray scenario;
        QJsonValue firstDayOverLimit;
        QString endBalance;
    } cases[] = {
        { R"({"leave_out": [{"list": "expenses", "index": 1}]})", QJsonValue::Null, "120.00" },
        { R"({"change": [{"list": "expenses", "index": 1, "amount": 10}]})", "2011-01-17",
            "-400.00" },
    };
    const QJsonObject plain = jsonObject(run(kNow).out);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each case writes its own file, what-if-0.json and what-if-1.json, and the CSV check
        // below reuses the first.
        const QString scenario = pathOf(QStringLiteral("what-if-%1.json").arg(i));
        test::writeBytes(scenario, cases[i].scenario);
        const test::CliRun applied = run(kNow + QStringList { "--scenario", scenario });
        ASSERT_EQ(applied.status, 0) << applied.err.toStdString();
        const QJsonObject json = jsonObject(applied.out);
        const QJsonObject everyday = json.value("accounts").toArray()[0].toObject();
        EXPECT_EQ(everyday.value("first_day_over_limit"), cases[i].firstDayOverLimit) << i;
        EXPECT_EQ(everyday.value("end_balance").toString(), cases[i].endBalance);
        // The baseline is the whole plain forecast, while the scenario's own total differs from
        // it.
        EXPECT_EQ(json.value("baseline").toObject(), plain);
        EXPECT_NE(json.value("total"), plain.value("total"));
        // The baseline looks as far ahead as the forecast does.
        const test::CliRun week = run(kNow + QStringList { "--scenario", scenario, "--days", "7" });
        // With --days 7 from 11 August, the baseline also ends on the 18th.
        EXPECT_EQ(jsonObject(week.out).value("baseline").toObject().value("last").toString(),
            "2010-08-18");
    }
    EXPECT_FALSE(plain.contains("baseline"));

    const QStringList csv = kNow + QStringList { "--format", "csv" };
    const test::CliRun withScenario
        = run(csv + QStringList { "--scenario", pathOf("what-if-0.json") });
    ASSERT_EQ(withScenario.status, 0) << withScenario.err.toStdString();
    EXPECT_NE(withScenario.out, run(csv).out);
    // The first 50 bytes lie within the header row, so the scenario's CSV begins with the same
    // header while its figures differ.
    EXPECT_TRUE(withScenario.out.startsWith(run(csv).out.left(50)));
}

TEST_F(ForecastCommand, RefusesAScenarioThatDoesNotFitWithOneLine)
{
    // Truncated JSON is named by its file. The accounts list, the out-of-range index (there are
    // two expenses), the unknown field, the amount that is not a number and the unknown top-level
    // key are each named in the error.
    const std::pair<QByteArray, QString> cases[] = {
        { "{\"leave_out\": [", "what-if.json" },
        { R"({"leave_out": [{"list": "accounts", "index": 1}]})", "accounts" },
        { R"({"leave_out": [{"list": "expenses", "index": 3}]})", "3" },
        { R"({"change": [{"list": "incomes", "index": 1, "colour": 2}]})", "colour" },
        { R"({"change": [{"list": "incomes", "index": 1, "amount": "much"}]})", "amount" },
        { R"({"remove": []})", "remove" },
    };
    const QString scenario = pathOf("what-if.json");
    for (const auto& [bytes, named] : cases) {
        test::writeBytes(scenario, bytes);
        const test::CliRun failed = run(kNow + QStringList { "--scenario", scenario });
        EXPECT_EQ(failed.status, 2) << bytes.toStdString();
        EXPECT_EQ(failed.out, QByteArray());
        EXPECT_EQ(failed.err.count('\n'), 1) << failed.err.toStdString();
        EXPECT_TRUE(failed.err.contains(named.toUtf8())) << failed.err.toStdString();
    }
    // A scenario file that does not exist is refused with its name in the message.
    const test::CliRun absent = run(kNow + QStringList { "--scenario", pathOf("absent.json") });
    EXPECT_EQ(absent.status, 2);
    EXPECT_TRUE(absent.err.contains("absent.json")) << absent.err.toStdString();
}

// The whole forecast of the sample profile, against
// golden/sam-reyes-forecast.json.
TEST(ForecastGolden, TheSampleProfileGivesTheCommittedForecast)
{
    // The forecast of the sample profile, with a fixed --now so that it does not follow the clock,
    // is compared with the committed golden text by test::matchesGoldenText. That call is also
    // given a path under CASHVANE_ACTUAL_DIR.
    const QString golden
        = QStringLiteral(CASHVANE_SOURCE_DIR "/tests/cli/golden/sam-reyes-forecast.json");
    const QString actual = QStringLiteral(CASHVANE_ACTUAL_DIR "/sam-reyes-forecast.actual.json");
    const test::CliRun run = test::runCli(
        { "forecast", QStringLiteral(CASHVANE_SAMPLE_PROFILE), "--now", "2026-12-09 09:30:00" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(test::matchesGoldenText(golden, run.out, actual));
}

} // namespace
} // namespace cashvane

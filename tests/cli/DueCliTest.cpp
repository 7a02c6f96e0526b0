/*
 * Tests the `due` command-line command end to end: the fixture saves one profile into a temporary
 * folder with saveSession, most tests run `due` on it through test::runCli with a fixed --now, and
 * the exit status, standard output and standard error are checked against lists worked out by
 * hand. The profile puts four entries into one session: a monthly wage, a month-end rent that
 * takes an account past its overdraft limit, a daily cash expense and an entry with a start date
 * that cannot exist. So a single run covers due items, the over-limit warning and the
 * not-on-calendar list. A last test runs the salary, rent and insurance example on its own and
 * expects no warning.
 */
#include "model/SessionFile.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::entry;
using F = FrequencyCode;

// Sunday 13 December 2026. The rent, on the month's last day, takes Everyday
// over its limit on 31 December; the wages go to Savings; the coffee is cash,
// every day; the gym starts on a day that does not exist.
const QStringList kNow = { "--now", "2026-12-13 10:00:00" };

// Each test gets a fresh temporary folder with the profile that SetUp saved in it, so no run sees
// another test's session.
class DueCommand : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Read against the expected output: chargedTo's second argument picks the account by its
        // 1-based index (2 is Savings), and a third argument of 1 leaves the coffee with a null
        // account, as cash. account's last figure is the overdraft limit, so Everyday's 100 less
        // the 950 rent on 31 December is −850, past −50.
        Profile profile = test::profileWith(
            { chargedTo(
                entry(F::Monthly, 2000, { 15, 1, 2026 }, std::nullopt, "Wages / Salary"), 2) },
            { chargedTo(entry(F::Monthly, 950, { 31, 1, 2026 }, std::nullopt, "Rent/Mortgage"), 1),
                chargedTo(entry(F::Daily, 2.8f, { 1, 6, 2026 }, std::nullopt, "Coffee"), 1, 1),
                entry(F::Monthly, 30, { 31, 2, 2026 }, std::nullopt, "Gym") },
            { account("Everyday", "Bank", 100, 50), account("Savings", "Bank", 2000) });
        // ASSERT stops SetUp here, so no test runs the command on a session that was never
        // written.
        ASSERT_TRUE(saveSession(profile, session).ok());
    }

    test::CliRun due(const QStringList& options) const
    {
        return test::runCli(QStringList { QStringLiteral("due"), session } + options);
    }

    QTemporaryDir folder;
    // Initialised from folder, so folder must stay declared above it: members are built in
    // declaration order.
    QString session = folder.filePath(QStringLiteral("profile.cfp"));
};

TEST_F(DueCommand, JsonListsTheDueDatesTheAccountOverItsLimitAndTheEntryOffTheCalendar)
{
    // --days 3 lists the four days from the 13th to the 16th. The rent on the 31st lies past them,
    // yet it is still reported under over_limit, so the limit check looks further ahead than the
    // due list.
    const test::CliRun run = due(kNow + QStringList { "--days", "3" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray expected = R"({
      "due": [
        { "date": "2026-12-13", "list": "expenses", "index": 2, "name": "Coffee",
          "amount": "-2.80", "account": null },
        { "date": "2026-12-14", "list": "expenses", "index": 2, "name": "Coffee",
          "amount": "-2.80", "account": null },
        { "date": "2026-12-15", "list": "incomes", "index": 1, "name": "Wages / Salary",
          "amount": "2000.00", "account": "Savings" },
        { "date": "2026-12-15", "list": "expenses", "index": 2, "name": "Coffee",
          "amount": "-2.80", "account": null },
        { "date": "2026-12-16", "list": "expenses", "index": 2, "name": "Coffee",
          "amount": "-2.80", "account": null } ],
      "over_limit": [
        { "index": 1, "name": "Everyday", "date": "2026-12-31", "balance": "-850.00",
          "overdraft_limit": "50.00" } ],
      "not_on_calendar": [
        { "list": "expenses", "index": 3, "name": "Gym",
          "reason": "its start date 31/02/2026 does not exist" } ]
    })";
    // Compared as parsed documents, so spacing and key order do not count. On the 15th the income
    // is listed before that day's expense.
    EXPECT_EQ(QJsonDocument::fromJson(run.out), QJsonDocument::fromJson(expected))
        << run.out.toStdString();
}

TEST_F(DueCommand, TextHasOneLineForEach)
{
    const test::CliRun run = due(kNow + QStringList { "--days", "2", "--format", "text" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Text uses U+2212 for a minus and '+' for an income where JSON has a plain hyphen, and writes
    // (cash) for an entry with no account. The over-limit and off-calendar lines still follow the
    // due lines although the rent is outside the two days.
    EXPECT_EQ(QString::fromUtf8(run.out),
        QStringLiteral("2026-12-13 Coffee \u22122.80 (cash)\n"
                       "2026-12-14 Coffee \u22122.80 (cash)\n"
                       "2026-12-15 Wages / Salary +2000.00 (Savings)\n"
                       "2026-12-15 Coffee \u22122.80 (cash)\n"
                       "Everyday goes over its overdraft limit on 31 / 12 / 26 "
                       "(balance \u2212850.00, limit 50.00)\n"
                       "Not on the calendar: Expense 3, Gym: its start date 31/02/2026 does not "
                       "exist\n"));
}

TEST_F(DueCommand, CoversTodayAndTheNextSevenDaysUnlessAskedForMore)
{
    // ASSERT cannot be used in a lambda that returns a value, so the status is checked with EXPECT
    // and the dates are still returned.
    const auto datesOf = [this](const QStringList& options) {
        const test::CliRun run = due(kNow + options);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        QStringList dates;
        for (const QJsonValue& item : QJsonDocument::fromJson(run.out)["due"].toArray())
            dates << item["date"].toString();
        return dates;
    };
    const QStringList week = datesOf({});
    EXPECT_EQ(week.first(), "2026-12-13");
    EXPECT_EQ(week.last(), "2026-12-20");
    // --days 0 lists today alone. 366 days on from 13 December 2026 is 14 December 2027, the last
    // date of the year-long run.
    const QStringList today = datesOf({ "--days", "0" });
    EXPECT_EQ(today, QStringList { "2026-12-13" });
    const QStringList year = datesOf({ "--days", "366" });
    EXPECT_EQ(year.last(), "2027-12-14");
    // The rent starts on 31 January, so February, which has no 31st, takes it on the 28th.
    EXPECT_TRUE(year.contains("2027-02-28")) << "the rent on February's last day";
}

TEST_F(DueCommand, RefusesBadOptionsWithOneLine)
{
    // Each case pairs bad options with text the error line must contain. --days is accepted only
    // from 0 to 366 here, and -o is refused by due altogether.
    const std::pair<QStringList, const char*> cases[] = {
        { { "--days", "367" }, "due: --days \"367\" is not a whole number from 0 to 366" },
        { { "--days", "-1" }, "--days" },
        { { "--days", "x" }, "--days" },
        { { "--days", "1.5" }, "--days" },
        { { "--format", "csv" }, "due: --format \"csv\" is not json or text" },
        { { "--now", "2026-02-31 10:00:00" }, "--now" },
        { { "--now", "2026-02-31" }, "--now" },
        { { "-o", "out.json" }, "-o" },
    };
    for (const auto& [options, named] : cases) {
        const test::CliRun run = due(options);
        // A refusal is status 2, nothing on standard output and exactly one line on standard
        // error, for every case.
        EXPECT_EQ(run.status, 2) << named;
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(named)) << run.err.toStdString();
    }
    // A session path that does not exist is refused the same way.
    const test::CliRun missing = test::runCli({ "due", folder.filePath("absent.cfp") });
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err.count('\n'), 1) << missing.err.toStdString();
}

// 500.00 and no overdraft, a salary of 2000.00 on the 28th, rent of 1500.00
// on the 1st and insurance of 1200.00 a year on 10 March: the balance never
// falls below the 500.00 it starts at, so no account is over its limit.
TEST(DueOfTheExample, WarnsOfNothingWhenTheBalanceNeverFallsBelowItsStart)
{
    QTemporaryDir folder;
    const QString session = folder.filePath(QStringLiteral("example.cfp"));
    Profile profile = test::profileWith(
        { chargedTo(entry(F::Monthly, 2000, { 28, 1, 2026 }, std::nullopt, "Wages / Salary"), 1) },
        { chargedTo(entry(F::Monthly, 1500, { 1, 1, 2026 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Yearly, 1200, { 10, 3, 2026 }, std::nullopt, "Insurance"), 1) },
        { account("Main", "Bank", 500) });
    ASSERT_TRUE(saveSession(profile, session).ok());

    // --now without a time is accepted, and the 100 days from 14 December reach past the insurance
    // on 10 March.
    const test::CliRun run
        = test::runCli({ "due", session, "--days", "100", "--now", "2026-12-14" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // Main's lowest point is 800.00, after the insurance: 500 plus three salaries less three rents
    // is 2000.00, less 1200.00. That is still above its zero limit.
    EXPECT_EQ(json["over_limit"].toArray(), QJsonArray());
    QStringList due;
    // Date and amount are joined so that one comparison checks both, and the order of the due
    // items with them.
    for (const QJsonValue& item : json["due"].toArray())
        due << item["date"].toString() + u' ' + item["amount"].toString();
    EXPECT_EQ(due,
        QStringList({ "2026-12-28 2000.00", "2027-01-01 -1500.00", "2027-01-28 2000.00",
            "2027-02-01 -1500.00", "2027-02-28 2000.00", "2027-03-01 -1500.00",
            "2027-03-10 -1200.00" }));
}

} // namespace
} // namespace cashvane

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

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::entry;
using test::jsonObject;
using test::texts;
using F = FrequencyCode;

const QStringList kNow = { "--now", "2010-08-11 09:30:00" };

// Everyday pays 40 a week against a balance of 120 and a limit of 100, so it
// goes over the limit; the joint account, whose name needs quoting in CSV,
// takes the wages; the coffee is paid in cash.
class ForecastCommand : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Profile profile = test::profileWith(
            { chargedTo(
                entry(F::Monthly, 1500, { 1, 1, 2010 }, std::nullopt, "Wages / Salary"), 2) },
            { chargedTo(entry(F::Weekly, 40, { 2, 8, 2010 }, std::nullopt, "Car Loan"), 1),
                chargedTo(entry(F::Weekly, 12.5f, { 2, 8, 2010 }, std::nullopt, "Coffee"), 1, 1) },
            { account("Everyday", "Bank", 120, 100), account("Joint, \"House\"", "Bank", 0),
                account("Savings", "Bank", 2000) });
        ASSERT_TRUE(saveSession(profile, session).ok());
    }

    test::CliRun forecast(const QStringList& options) const
    {
        return test::runCli(QStringList { QStringLiteral("forecast"), session } + options);
    }

    QString pathOf(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    QString session = folder.filePath(QStringLiteral("profile.cfp"));
};

TEST_F(ForecastCommand, CsvAndJsonGiveTheSameWeeks)
{
    const test::CliRun json = forecast(kNow);
    const test::CliRun csv = forecast(kNow + QStringList { "--format", "csv" });
    for (const test::CliRun* run : { &json, &csv })
        ASSERT_EQ(run->status, 0) << run->err.toStdString();

    const QJsonArray weeks = jsonObject(json.out).value("weeks").toArray();
    const QJsonArray rows = test::readCsvByPython(csv.out, folder.path());
    ASSERT_EQ(weeks.size(), 53);
    ASSERT_EQ(rows.size(), 54);
    EXPECT_EQ(texts(rows[0].toArray()),
        QStringList({ "week", "week_ending", "balance", "Everyday", "Joint, \"House\"", "Savings",
            "cash" }));
    for (qsizetype w = 0; w < 53; ++w) {
        const QJsonObject week = weeks[w].toObject();
        const QStringList record = texts(rows[w + 1].toArray());
        EXPECT_EQ(week.value("week").toInt(-1), w);
        const QStringList fromJson = QStringList { QString::number(w),
            week.value("week_ending").toString(), week.value("balance").toString() }
            + texts(week.value("accounts").toArray())
            + QStringList { week.value("cash").toString() };
        EXPECT_EQ(record, fromJson) << "week " << w;
    }
}

// A spreadsheet or a script takes a column by its name: an account may not
// share one with another account or with a column of the table's own.
TEST(ForecastCsv, NoTwoColumnsShareAName)
{
    QTemporaryDir folder;
    const QString session = folder.filePath(QStringLiteral("names.cfp"));
    Profile profile = test::profileWith({}, {},
        { account("cash", "Bank", 1), account("Main", "Bank", 2), account("Main", "Other", 3),
            account("Savings", "Bank", 4), account("balance", "Bank", 5) });
    ASSERT_TRUE(saveSession(profile, session).ok());

    const test::CliRun csv = test::runCli(
        QStringList { QStringLiteral("forecast"), session, "--format", "csv" } + kNow);
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_EQ(texts(test::readCsvByPython(csv.out, folder.path())[0].toArray()),
        QStringList({ "week", "week_ending", "balance", "cash #1", "Main #2", "Main #3", "Savings",
            "balance #5", "cash" }));
}

TEST_F(ForecastCommand, NamesTheWeekAnAccountGoesOverItsLimitAndTheItemsOfEveryWeek)
{
    const QJsonObject json = jsonObject(forecast(kNow).out);
    const QJsonArray accounts = json.value("accounts").toArray();
    ASSERT_EQ(accounts.size(), 3);
    // 120 − 40 × 6 + 100 < 0: over the limit with the sixth payment, in week 5.
    const QJsonObject everyday = accounts[0].toObject();
    EXPECT_EQ(everyday.value("name").toString(), "Everyday");
    EXPECT_EQ(everyday.value("overdraft_limit").toString(), "100.00");
    EXPECT_EQ(everyday.value("first_week_over_limit").toInt(-1), 5);
    EXPECT_EQ(everyday.value("lowest_week").toInt(-1), 52);
    EXPECT_TRUE(accounts[2].toObject().value("first_week_over_limit").isNull());
    EXPECT_EQ(accounts[2].toObject().value("end_balance").toString(), "2000.00");

    // Week 0 takes the month's wages; week 1 only the weekly payments.
    const QJsonArray weeks = json.value("weeks").toArray();
    const auto names = [&weeks](int week) {
        QStringList list;
        for (const QJsonValue& item : weeks[week].toObject().value("items").toArray())
            list.push_back(item.toObject().value("name").toString());
        return list;
    };
    EXPECT_EQ(names(0), QStringList({ "Wages / Salary", "Car Loan", "Coffee" }));
    EXPECT_EQ(names(1), QStringList({ "Car Loan", "Coffee" }));
    const QJsonObject wages = weeks[0].toObject().value("items").toArray()[0].toObject();
    EXPECT_EQ(wages.value("list").toString(), "incomes");
    EXPECT_EQ(wages.value("amount").toString(), "1500.00");
    const QJsonObject coffee = weeks[1].toObject().value("items").toArray()[1].toObject();
    EXPECT_EQ(coffee.value("list").toString(), "expenses");
    EXPECT_EQ(coffee.value("index").toInt(), 2);
    EXPECT_EQ(coffee.value("amount").toString(), "-12.50");
    EXPECT_EQ(weeks[1].toObject().value("cash").toString(), "-25.00");
    for (const char* key : { "cash", "total" }) {
        const QJsonObject low = json.value(key).toObject();
        EXPECT_EQ(low.keys(), QStringList({ "lowest_balance", "lowest_week" })) << key;
    }
}

// An amount that is no number leaves its account's limit unknown, not kept:
// a script that looks for null finds "unknown_because" beside it.
TEST(ForecastJson, AnAccountWhoseBalanceIsNoNumberSaysWhyAndIsNotCalledSafe)
{
    QTemporaryDir folder;
    const QString session = folder.filePath(QStringLiteral("no-number.cfp"));
    Profile profile = test::profileWith({},
        { chargedTo(entry(F::Weekly, NAN, { 2, 8, 2010 }, std::nullopt, "Gym"), 1) },
        { account("Everyday", "Bank", 120, 100), account("Savings", "Bank", 2000) });
    ASSERT_TRUE(saveSession(profile, session).ok());
    const test::CliRun run
        = test::runCli(QStringList { QStringLiteral("forecast"), session } + kNow);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = jsonObject(run.out);
    const QJsonArray accounts = json.value("accounts").toArray();
    const QString why = QStringLiteral("Expense 1 \"Gym\" has an amount that is not a number");
    EXPECT_TRUE(accounts[0].toObject().value("first_week_over_limit").isNull());
    EXPECT_EQ(accounts[0].toObject().value("unknown_because").toString(), why);
    EXPECT_FALSE(accounts[1].toObject().contains("unknown_because"));
    EXPECT_EQ(json.value("total").toObject().value("unknown_because").toString(),
        QStringLiteral("Everyday: ") + why);
    EXPECT_FALSE(json.value("cash").toObject().contains("unknown_because"));
}

TEST_F(ForecastCommand, WritesJsonUnlessAskedForCsvAndOutWritesTheSameBytes)
{
    EXPECT_EQ(forecast(kNow).out, forecast(kNow + QStringList { "--format", "json" }).out);
    for (const QString format : { "csv", "json" }) {
        const QStringList options = kNow + QStringList { "--format", format };
        const QString out = pathOf("out." + format);
        const test::CliRun written = forecast(options + QStringList { "-o", out });
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
        EXPECT_EQ(written.out, QByteArray());
        EXPECT_EQ(test::readBytes(out), forecast(options).out) << format.toStdString();
    }
}

TEST_F(ForecastCommand, RefusesBadOptionsWithOneLineNamingTheProblemAndKeepsTheOldFile)
{
    const QString out = pathOf("kept.json");
    test::writeBytes(out, "old\n");
    const std::pair<QStringList, QString> cases[] = {
        { { "--format", "xml" }, "--format" },
        { { "--format", "JSON" }, "--format" },
        { { "--format" }, "--format" },
        { { "--now", "2010-02-30 09:30:00" }, "--now" },
        { { "--weeks", "13" }, "--weeks" },
        { { "--seed", "7" }, "--seed" },
        { { session }, "file" },
    };
    for (const auto& [options, named] : cases) {
        const test::CliRun run = forecast(options + QStringList { "-o", out });
        EXPECT_EQ(run.status, 2) << options.join(u' ').toStdString();
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(named.toUtf8())) << run.err.toStdString();
    }
    EXPECT_EQ(test::readBytes(out), "old\n");

    for (const QStringList& arguments : { QStringList { "forecast", pathOf("absent.cfp") },
             QStringList { "forecast", session, "-o", pathOf("no/such/folder.json") } }) {
        const test::CliRun run = test::runCli(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(arguments.back().toUtf8())) << run.err.toStdString();
    }
}

// A what-if that leaves out the car loan keeps Everyday above its limit, and
// one that lowers it to 10 a week takes it over only with the 23rd payment,
// to 120 − 10 × 53 by week 52; the forecast without the what-if comes beside
// it as the baseline.
TEST_F(ForecastCommand, AppliesAScenarioAndKeepsTheForecastWithoutItAsTheBaseline)
{
    const struct {
        QByteArray scenario;
        QJsonValue firstWeekOverLimit;
        QString endBalance;
    } cases[] = {
        { R"({"leave_out": [{"list": "expenses", "index": 1}]})", QJsonValue::Null, "120.00" },
        { R"({"change": [{"list": "expenses", "index": 1, "amount": 10}]})", 22, "-410.00" },
    };
    const QJsonObject plain = jsonObject(forecast(kNow).out);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString scenario = pathOf(QStringLiteral("what-if-%1.json").arg(i));
        test::writeBytes(scenario, cases[i].scenario);
        const test::CliRun run = forecast(kNow + QStringList { "--scenario", scenario });
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject json = jsonObject(run.out);
        const QJsonObject everyday = json.value("accounts").toArray()[0].toObject();
        EXPECT_EQ(everyday.value("first_week_over_limit"), cases[i].firstWeekOverLimit) << i;
        EXPECT_EQ(everyday.value("end_balance").toString(), cases[i].endBalance);
        const QJsonObject baseline = json.value("baseline").toObject();
        EXPECT_EQ(baseline.keys(), QStringList({ "accounts", "cash", "total" }));
        for (const char* key : { "accounts", "cash", "total" })
            EXPECT_EQ(baseline.value(key), plain.value(key)) << key;
        EXPECT_NE(json.value("total"), plain.value("total"));
    }
    EXPECT_FALSE(plain.contains("baseline"));

    const QStringList csv = kNow + QStringList { "--format", "csv" };
    const test::CliRun withScenario
        = forecast(csv + QStringList { "--scenario", pathOf("what-if-0.json") });
    ASSERT_EQ(withScenario.status, 0) << withScenario.err.toStdString();
    EXPECT_NE(withScenario.out, forecast(csv).out);
    EXPECT_TRUE(withScenario.out.startsWith(forecast(csv).out.left(50)));
}

TEST_F(ForecastCommand, RefusesAScenarioThatDoesNotFitWithOneLine)
{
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
        const test::CliRun run = forecast(kNow + QStringList { "--scenario", scenario });
        EXPECT_EQ(run.status, 2) << bytes.toStdString();
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(named.toUtf8())) << run.err.toStdString();
    }
    const test::CliRun absent
        = forecast(kNow + QStringList { "--scenario", pathOf("absent.json") });
    EXPECT_EQ(absent.status, 2);
    EXPECT_TRUE(absent.err.contains("absent.json")) << absent.err.toStdString();
}

// The whole forecast of the sample profile, against
// golden/sam-reyes-forecast.json.
TEST(ForecastGolden, TheSampleProfileGivesTheCommittedForecast)
{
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

/*
 * Checks the recurring command, which reads bank statement CSV files as one history, finds the
 * payments that repeat and prints them as JSON, with a scenario of those the profile's plan lacks.
 * Two overlapping statements of one account come from the same generator, and a plan that already
 * holds the rent is saved beside them. The fixture's helper fixes --now at the end of 2025, so
 * whether a series is still active does not depend on the day of the run.
 */
#include "TablesReadBack.h"
#include "model/SessionFile.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::jsonObject;
using F = FrequencyCode;

// A year of one account: the salary on the 28th, the rent on the 1st with a
// reference that changes every month, and a subscription cancelled after
// June. Two exports cover it, January to August and July to December, so
// July and August come twice.
QByteArray statementCsv(int firstMonth, int lastMonth)
{
    QByteArray csv = "Date,Amount,Payee\r\n";
    for (int month = firstMonth; month <= lastMonth; ++month) {
        // The ISO date of the month's first day cut to "2025-MM-", e.g. "2025-03-"; each line then
        // appends its own day.
        const QByteArray day = QDate(2025, month, 1).toString(Qt::ISODate).left(8).toLatin1();
        // The reference is 1000 plus the month, e.g. 1003 in March, so the payee text differs
        // every month.
        csv += day + "01,-950.00,DD LANDLORD LTD REF " + QByteArray::number(1000 + month) + "\r\n";
        if (month <= 6)
            csv += day + "15,-12.99,NETFLIX.COM\r\n";
        csv += day + "28,2350.00,ACME PAYROLL\r\n";
    }
    return csv;
}

class RecurringCommand : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The statements cover eight months and six months, overlapping in July and August.
        test::writeBytes(first, statementCsv(1, 8));
        test::writeBytes(second, statementCsv(7, 12));
        // The plan's only expense is a monthly rent of 950 from 1 January 2025 without end, which
        // becomes expenses record 1.
        Profile plan = test::profileWith({},
            { test::entry(F::Monthly, 950, { 1, 1, 2025 }, std::nullopt, "Rent/Mortgage") },
            { test::account("Everyday", "Bank", 500) });
        ASSERT_TRUE(saveSession(plan, profile).ok());
    }

    test::CliRun recurring(const QStringList& options) const
    {
        return test::runCli(
            QStringList { "recurring", first, second, "--now", "2025-12-31 12:00:00" } + options);
    }

    // folder is declared before the paths, whose initializers use it.
    QTemporaryDir folder;
    QString first = folder.filePath("jan-aug.csv");
    QString second = folder.filePath("jul-dec.csv");
    QString profile = folder.filePath("plan.cfp");
};

TEST_F(RecurringCommand, ReadsSeveralFilesAsOneHistoryAndProposesOnlyWhatThePlanLacks)
{
    const test::CliRun run = recurring({ "--profile", profile, "--account", "1" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = jsonObject(run.out);
    const QJsonArray found = json.value("found").toArray();
    // Three series: the pay, the rent and the subscription.
    ASSERT_EQ(found.size(), 3) << run.out.toStdString();

    const QJsonObject pay = found[0].toObject();
    EXPECT_EQ(pay.value("list").toString(), u"incomes");
    EXPECT_EQ(pay.value("cycle").toString(), u"monthly");
    EXPECT_EQ(pay.value("amount").toString(), u"2350.00");
    // The files hold 8 + 6 = 14 payroll lines; the two months both files hold count once, leaving
    // 12.
    EXPECT_EQ(pay.value("occurrences").toInt(), 12) << "the months both files hold count once";
    EXPECT_TRUE(pay.value("active").toBool());
    // No income in the plan matches the pay, so in_plan is null.
    EXPECT_TRUE(pay.value("in_plan").isNull());
    ASSERT_EQ(pay.value("entries").toArray().size(), 1);
    // The proposed entry takes the account given by --account 1.
    EXPECT_EQ(pay.value("entries").toArray()[0].toObject().value("bankIndex").toInt(), 1);

    QJsonObject rent;
    QJsonObject netflix;
    // found[0] is the pay, so it lands in netflix first and is then overwritten by the
    // subscription, which comes later in the list; rent is the series whose payee names the
    // landlord.
    for (const QJsonValue& series : found) {
        const QString payee = series.toObject().value("payee").toString();
        (payee.contains("LANDLORD") ? rent : netflix) = series.toObject();
    }
    EXPECT_EQ(rent.value("occurrences").toInt(), 12) << "a reference that changes is no new payee";
    EXPECT_EQ(
        rent.value("in_plan").toObject(), QJsonObject({ { "list", "expenses" }, { "index", 1 } }));
    EXPECT_FALSE(netflix.value("active").toBool()) << "cancelled after June";

    // Only the pay is added, since the rent is already in the plan and the inactive subscription
    // is not proposed.
    const QJsonArray added = json.value("scenario").toObject().value("add").toArray();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].toObject().value("list").toString(), u"incomes");

    // The what-if is one that forecast reads.
    const QString scenario = folder.filePath("found.json");
    // Only the scenario object is written, as the file forecast reads through --scenario.
    test::writeBytes(scenario, QJsonDocument(json.value("scenario").toObject()).toJson());
    const test::CliRun forecast = test::runCli(
        { "forecast", profile, "--scenario", scenario, "--now", "2025-12-31 12:00:00" });
    EXPECT_EQ(forecast.status, 0) << forecast.err.toStdString();
}

TEST_F(RecurringCommand, RefusesWithOneLine)
{
    const QString notAStatement = folder.filePath("picture.csv");
    // The explicit length of 12 keeps the NUL bytes, at which a plain C string literal would stop.
    test::writeBytes(notAStatement, QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12));
    const struct {
        const char* name;
        QStringList words;
        const char* says;
    } cases[] = {
        { "NoFile", { "recurring" }, "expected one or more file names" },
        { "UnreadableFile", { "recurring", first, notAStatement }, "picture.csv" },
        { "NoSuchProfile", { "recurring", first, "--profile", folder.filePath("none.cfp") },
            "does not exist" },
        { "AccountPastTheProfiles", { "recurring", first, "--profile", profile, "--account", "2" },
            "--account" },
        { "BadDateOrder", { "recurring", first, "--date-format", "YMD" }, "--date-format" },
    };
    for (const auto& c : cases) {
        // Names the case in every failure reported below it.
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(c.words);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    }
}

} // namespace
} // namespace cashvane

/*
 * Runs the command-line calendar command on a session saved from a fixed profile and checks the
 * .ics file it writes. A separate Python reader must see one event per entry of the due plan, in
 * the plan's order, with the UID, summary, description and dates the due-date engine computes. Two
 * runs must give identical bytes. Bad options or output paths must end with status 2 and a single
 * error line, and leave both the output file and the session untouched. SetUp saves the profile
 * before each test.
 */
#include "engine/due/DueDates.h"
#include "engine/due/DueTexts.h"
#include "engine/due/EventIds.h"
#include "model/SessionFile.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::Date;
using test::entry;
using F = FrequencyCode;

// Month ends, 29 February, an end date, a start long ago, every rhythm.
Profile calendarProfile()
{
    return test::profileWith(
        { chargedTo(entry(F::Monthly, 2350, { 31, 1, 2026 }, std::nullopt, "Wages / Salary"), 1),
            entry(F::Fortnightly, 96.2f, { 25, 12, 2025 }, std::nullopt, "Benefit"),
            entry(F::OneOff, 300, { 14, 9, 2026 }, std::nullopt, "Bonus") },
        { chargedTo(
              entry(F::Monthly, 950, { 30, 1, 2026 }, Date { 31, 7, 2027 }, "Rent/Mortgage"), 1),
            entry(F::Monthly, 12, { 29, 1, 2027 }, std::nullopt, "Phone"),
            entry(F::Yearly, 80, { 29, 2, 2024 }, std::nullopt, "Licence"),
            entry(F::Weekly, 20, { 3, 1, 2026 }, Date { 30, 9, 2026 }, "Lessons"),
            entry(F::Daily, 2.8f, { 1, 3, 2009 }, std::nullopt, "Coffee"),
            entry(F::Monthly, 70, { 31, 2, 2026 }, std::nullopt, "Impossible") },
        { account("Everyday", "Bank", 100) });
}

class CalendarCommand : public testing::Test {
protected:
    // An assertion failing in SetUp stops the test before it runs, so no test reads a session that
    // failed to save.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(saveSession(profile, session).ok());
    }

    test::CliRun calendar(const QStringList& options) const
    {
        // The command line is "calendar", the session path, then the test's options.
        return test::runCli(QStringList { QStringLiteral("calendar"), session } + options);
    }

    // The events as a reader we did not write sees them.
    QJsonArray readByPython(const QString& ics, QDate first, QDate last) const
    {
        QProcess python;
        // The reader gets the .ics path and the first and last day of the window in ISO form, and
        // prints a JSON array of events; anything other than an array gives an empty one.
        python.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(CASHVANE_SOURCE_DIR "/tests/cli/read_calendar.py"), ics,
                first.toString(Qt::ISODate), last.toString(Qt::ISODate) });
        EXPECT_TRUE(python.waitForFinished(60'000)) << "python3 did not finish";
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    }

    QString pathOf(const QString& name) const { return folder.filePath(name); }

    Profile profile = calendarProfile();
    QTemporaryDir folder;
    // Members are built in the order they are declared, so folder must stay above session, which
    // takes its path from it.
    QString session = folder.filePath(QStringLiteral("profile.cfp"));
};

TEST_F(CalendarCommand, AnIndependentReaderFindsEachEntrysDueDates)
{
    const QString ics = pathOf("bills.ics");
    const test::CliRun run = calendar({ "-o", ics, "--alarm-days", "2" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());

    // A two-year window, checked event by event against the k-th entry of the plan.
    const QDate first(2026, 7, 1);
    const QDate last(2028, 6, 30);
    const QJsonArray events = readByPython(ics, first, last);
    const DuePlan plan = duePlan(profile);
    const std::vector<QString> uids = eventUids(plan);
    ASSERT_EQ(events.size(), static_cast<qsizetype>(plan.entries.size()));
    for (std::size_t k = 0; k < plan.entries.size(); ++k) {
        const DueEntry& entry = plan.entries[k];
        const QJsonObject event = events[static_cast<qsizetype>(k)].toObject();
        SCOPED_TRACE(entry.payment.name.toStdString());
        EXPECT_EQ(event["uid"].toString(), uids[k]);
        EXPECT_EQ(event["summary"].toString(), paymentSummary(entry.payment));
        EXPECT_EQ(event["description"].toString(), paymentAccountText(entry.payment));
        QStringList days;
        for (const QJsonValue& day : event["days"].toArray())
            days << day.toString();
        QStringList expected;
        for (const QDate& day : datesWithin(entry.schedule, first, last))
            expected << day.toString(Qt::ISODate);
        EXPECT_EQ(days, expected);
    }
    // Incomes carry a plus sign and outgoings the minus sign U+2212, with two decimals.
    EXPECT_EQ(events[0].toObject()["summary"].toString(), "Wages / Salary +2350.00");
    EXPECT_EQ(events[3].toObject()["summary"].toString(), u"Rent/Mortgage \u2212950.00");
}

TEST_F(CalendarCommand, TheSameFileGivesTheSameCalendar)
{
    const QString one = pathOf("one.ics");
    const QString two = pathOf("two.ics");
    ASSERT_EQ(calendar({ "-o", one }).status, 0);
    ASSERT_EQ(calendar({ "-o", two }).status, 0);
    const QByteArray bytes = test::readBytes(one);
    EXPECT_EQ(bytes, test::readBytes(two));
    EXPECT_TRUE(bytes.startsWith("BEGIN:VCALENDAR\r\n"));
    // Without --alarm-days no alarm is written; lines end in CRLF.
    EXPECT_FALSE(bytes.contains("VALARM"));
}

TEST_F(CalendarCommand, RefusesWithOneLineAndLeavesTheFilesAsTheyWere)
{
    const QString kept = pathOf("kept.ics");
    test::writeBytes(kept, "old\n");
    const QByteArray sessionBytes = test::readBytes(session);
    // Each case pairs the options with text the single error line must contain: no -o, an alarm
    // count that is not a number or is above 366, a --days option, the session itself as output,
    // and a folder that does not exist.
    const std::pair<QStringList, QString> cases[] = {
        { {}, "calendar: no -o OUT.ics given" },
        { { "-o", kept, "--alarm-days", "x" },
            "calendar: --alarm-days \"x\" is not a whole number from 0 to 366" },
        { { "-o", kept, "--alarm-days", "367" }, "--alarm-days" },
        { { "-o", kept, "--days", "3" }, "--days" },
        { { "-o", session }, "is the session file itself" },
        { { "-o", pathOf("no/such/folder.ics") }, pathOf("no/such/folder.ics") },
    };
    for (const auto& [options, named] : cases) {
        const test::CliRun run = calendar(options);
        EXPECT_EQ(run.status, 2) << named.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(named.toUtf8())) << run.err.toStdString();
    }
    // After every refusal the existing output and the session are byte for byte as before.
    EXPECT_EQ(test::readBytes(kept), "old\n");
    EXPECT_EQ(test::readBytes(session), sessionBytes);
}

} // namespace
} // namespace cashvane

/*
 * Runs the built cashvane-cli `due` command as a child process against a temporary home and a
 * private D-Bus, and checks what reaches the recording notification service. SetUp saves a session
 * with a monthly rent and a daily coffee. Each test may then record that session as the last one,
 * write reminder settings where the program reads them, and call due() with the words that follow
 * `due`. due() points HOME, the XDG folders and the bus address at the test's own. It also keeps
 * the test's event loop turning until the program exits, so the in-process service can answer. The
 * clock is fixed by --now, so bill dates and counts are known in advance.
 */
#include "TestBus.h"

#include "model/SessionFile.h"
#include "reminders/ReminderRound.h"
#include "reminders/ReminderSettingsFile.h"
#include "session/LastSession.h"
#include "session/ReminderRecord.h"
#include "tests/support/ProfileBuilders.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace cashvane::test {
namespace {

using F = FrequencyCode;

// Passed as --now, so every run sees 10:00 on Sunday 13 December 2026, and bills from the 13th
// onwards fall in the window.
const QStringList kAtTen = { QStringLiteral("--now"), QStringLiteral("2026-12-13 10:00:00") };

// What due() gathers from one run; -1 marks a run that did not end in a normal exit.
struct NotifyRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// cashvane-cli as the user's timer runs it: in the user's session, with the
// home, settings and data folders of the test's own. The test's event loop
// runs meanwhile, so the test's notification service answers.
class DueNotify : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(home.isValid());
        // This is the folder of programPlaces().settingsFile, so settings can be written there
        // later.
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".config/Orbelin")));
        // Rent of 950 monthly from 14 January 2026 and a coffee of 2.80 daily from 1 June 2026,
        // whose lines show "(cash)". Everyday starts at 2000, and the first test receives no
        // over-limit notification.
        Profile profile = profileWith({},
            { chargedTo(entry(F::Monthly, 950, { 14, 1, 2026 }, std::nullopt, "Rent/Mortgage"), 1),
                chargedTo(entry(F::Daily, 2.8f, { 1, 6, 2026 }, std::nullopt, "Coffee"), 1, 1) },
            { account("Everyday", "Bank", 2000) });
        // The session file must exist before the program is pointed at it, either through the
        // last-session record or as a FILE argument.
        ASSERT_TRUE(saveSession(profile, session).ok());
    }

    // Runs `cashvane-cli due` with the given words and waits up to 60 seconds; an empty busAddress
    // means the test's bus, and any other address is used as it stands.
    NotifyRun due(const QStringList& words, const QString& busAddress = {})
    {
        // Starts from the test's own environment so the rest of it still holds, then overrides
        // only the places the program reads.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(
            QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(
            QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            busAddress.isEmpty() ? bus.address() : busAddress);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(
            QStringLiteral(CASHVANE_CLI_PATH), QStringList { QStringLiteral("due") } + words);
        // No input is ever written; closing stdin keeps the program from waiting on it.
        process.closeWriteChannel();
        // qWaitFor keeps the event loop running while it polls, which lets RecordingNotifications,
        // living in this process, answer the program's Notify calls; a blocking wait would stop it
        // answering.
        EXPECT_TRUE(QTest::qWaitFor(
            [&process] { return process.state() == QProcess::NotRunning; }, 60'000));
        // Output is read only after the program has ended.
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError() };
    }

    // The places the program uses in this home.
    ReminderPlaces programPlaces() const
    {
        // The paths the program derives from XDG_CONFIG_HOME and XDG_DATA_HOME, so the test can
        // write the settings it will read and inspect the record it writes.
        return { home.filePath(QStringLiteral(".config/Orbelin/cashvane.conf")),
            reminderRecordPath(home.filePath(QStringLiteral(".local/share/cashvane"))) };
    }

    TestBus bus;
    QTemporaryDir home;
    // Declared after home, so home exists when this path is made.
    QString session = home.filePath(QStringLiteral("budget.cfp"));
    RecordingNotifications service;
};

TEST_F(DueNotify, SendsTheLastSessionsRemindersOnceUnderTheProgramsSettings)
{
    ASSERT_TRUE(service.serve(bus));
    ASSERT_TRUE(recordLastSession(home.path(), session));
    // { 1, true } asks for bills within one day and keeps over-limit warnings on; the window then
    // holds the 13th and 14th, giving three bills: two coffees and the rent.
    ASSERT_TRUE(writeReminderSettings(programPlaces().settingsFile, { 1, true }));

    const NotifyRun first = due(QStringList { QStringLiteral("--notify") } + kAtTen);
    EXPECT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.out + first.err, QByteArray());
    ASSERT_EQ(service.received().size(), 1u);
    EXPECT_EQ(service.received()[0].summary, QStringLiteral("3 bills are due soon"));
    EXPECT_EQ(service.received()[0].body,
        QStringLiteral("2026-12-13 Coffee \u22122.80 (cash)\n"
                       "2026-12-14 Rent/Mortgage \u2212950.00 (Everyday)\n"
                       "2026-12-14 Coffee \u22122.80 (cash)"));

    // Neither the timer's next run nor the window tells it again.
    EXPECT_EQ(due(QStringList { QStringLiteral("--notify") } + kAtTen).status, 0);
    EXPECT_EQ(service.received().size(), 1u);
    // The record keeps one key per bill told of, so the second run found all three and sent
    // nothing.
    EXPECT_EQ(readReminderRecord(programPlaces().recordFile).size(), 3u);
}

TEST_F(DueNotify, TakesAFileGivenInsteadOfTheLastSession)
{
    ASSERT_TRUE(service.serve(bus));
    // No settings are written, so the defaults apply; five bills means the window reaches the
    // 16th: four coffees and the rent on the 14th.
    const NotifyRun run = due(QStringList { QStringLiteral("--notify"), session } + kAtTen);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(service.received().size(), 1u);
    EXPECT_EQ(service.received()[0].summary, QStringLiteral("5 bills are due soon"));
}

// The timer runs every day whatever the desktop holds: no session, no
// service, no bus are no failures and say nothing.
TEST_F(DueNotify, SaysNothingWithoutASessionAServiceOrABus)
{
    // A socket path where no daemon listens.
    const QString noBus = QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus"));
    const struct {
        const char* name;
        bool lastSession;
        QString busAddress;
    } cases[]
        = { { "no session", false, {} }, { "no service", true, {} }, { "no bus", true, noBus } };
    // The cases run in order in one fixture, so once the last session is recorded it stays for the
    // cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.lastSession) {
            ASSERT_TRUE(recordLastSession(home.path(), session));
        }
        const NotifyRun run
            = due(QStringList { QStringLiteral("--notify") } + kAtTen, c.busAddress);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out + run.err, QByteArray());
        // Nothing is recorded when nothing was shown.
        EXPECT_FALSE(QFile::exists(programPlaces().recordFile));
    }
}

TEST_F(DueNotify, RefusesWhatDoesNotApplyAndAMissingFile)
{
    const struct {
        QStringList words;
        QByteArray error;
    } cases[] = {
        { { QStringLiteral("--notify"), QStringLiteral("--days"), QStringLiteral("3") },
            "cashvane-cli: due --notify: unknown option --days; usage: due --notify [FILE.cfp] "
            "[--now T]\n" },
        { { QStringLiteral("--notify"), home.filePath(QStringLiteral("gone.cfp")) },
            "cashvane-cli: the session file \"" + home.filePath(QStringLiteral("gone.cfp")).toUtf8()
                + "\" does not exist\n" },
    };
    for (const auto& c : cases) {
        const NotifyRun run = due(c.words);
        // Both a misused option and a missing session file end with status 2 and a one-line
        // message on stderr that names the program.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.error);
    }
}

} // namespace
} // namespace cashvane::test

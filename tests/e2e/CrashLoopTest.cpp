#include "model/EditingCommands.h"
#include "model/SessionFile.h"
#include "model/SessionWriter.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

const CalendarTime kNow = calendarTime(2010, 8, 13, 9, 30, 0);
constexpr int kKills = 200;
constexpr int kExpenses = 100;
// The kill comes right after the driver reports this many changes done, at
// most; it then lands somewhere in the next change and its copy, wherever the
// machine's speed puts it.
constexpr int kLatestKill = 5;

Profile startingProfile()
{
    Profile profile;
    profile.profileName = QStringLiteral("Crash Loop");
    for (int k = 1; k <= kExpenses; ++k) {
        Expense expense;
        expense.title = QStringLiteral("Expense %1").arg(k);
        expense.amount = 1.25f * static_cast<float>(k);
        profile.expenses.append(expense);
    }
    return profile;
}

// The session files of the profile after 0, 1, 2, ... of the driver's
// removals, as its recovery copy must hold one of them.
std::vector<QByteArray> everyState(const QString& sessionPath)
{
    Profile profile = startingProfile();
    profile.sessionPath = sessionPath;
    std::vector<QByteArray> states { writeSession(profile) };
    for (int k = 1; k <= kExpenses; ++k) {
        removeExpense(profile, 1, kNow);
        states.push_back(writeSession(profile));
    }
    return states;
}

// Reads the driver's lines until it has reported at least `target` changes
// done ("ready" is 0 done). Returns the number last reported, or -1 where the
// driver fell silent.
int readUntilDone(QProcess& driver, int target)
{
    int done = -1;
    for (;;) {
        while (driver.canReadLine()) {
            const QByteArray line = driver.readLine().trimmed();
            done = line == "ready" ? 0 : line.toInt();
        }
        if (done >= target || !driver.waitForReadyRead(30000))
            return done;
    }
}

// The number of changes the driver reported last, counting what it wrote
// between `done` and the kill.
int lastReported(QProcess& driver, int done)
{
    for (const QByteArray& line : driver.readAllStandardOutput().trimmed().split('\n')) {
        if (!line.isEmpty())
            done = line.toInt();
    }
    return done;
}

// The driver is killed at a random point of its stream of changes; the
// recovery copy found afterwards must load, and hold the profile as it was
// before or after the last command the driver reported done.
TEST(CrashLoop, EveryCopyAKillLeavesLoadsAndIsTheLastStateOrTheOneBefore)
{
    QTemporaryDir work;
    const QString session = work.filePath(QStringLiteral("Crash.cfp"));
    Profile start = startingProfile();
    ASSERT_TRUE(saveSession(start, session).ok());
    const std::vector<QByteArray> states = everyState(session);
    QRandomGenerator random(20261212);
    int copiesChecked = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        QTemporaryDir home;
        QProcess driver;
        driver.start(QStringLiteral(CASHVANE_RECOVERY_DRIVER), { home.path(), session });
        const int target = random.bounded(kLatestKill + 1);
        const int reported = readUntilDone(driver, target);
        ASSERT_GE(reported, target) << "the driver stopped before " << target << " changes";
        driver.kill();
        driver.waitForFinished();
        const int done = lastReported(driver, reported);

        const QDir recovery(home.filePath(QStringLiteral(".local/share/cashvane/recovery")));
        const QStringList copies = recovery.entryList({ QStringLiteral("*.cfp") }, QDir::Files);
        ASSERT_LE(copies.size(), 1) << "one copy a program";
        if (done >= 2) {
            ASSERT_EQ(copies.size(), 1) << done << " changes, and no copy";
        }
        if (copies.isEmpty())
            continue;
        const QString copy = recovery.filePath(copies.front());
        Profile loaded;
        ASSERT_TRUE(loadSession(loaded, copy).ok()) << copy.toStdString();
        const QByteArray bytes = test::readBytes(copy);
        const int lowest = std::max(0, done - 1);
        const int highest = std::min(kExpenses, done + 1);
        bool matched = false;
        for (int k = lowest; k <= highest; ++k)
            matched = matched || bytes == states[static_cast<std::size_t>(k)];
        EXPECT_TRUE(matched) << "after " << done << " changes the copy holds another profile";
        ++copiesChecked;
    }
    EXPECT_GT(copiesChecked, kKills / 2) << "most kills come after a change";
}

} // namespace
} // namespace cashvane

#include "tests/ui/ProgramFixture.h"

#include "session/SessionLock.h"
#include "tests/support/TestFiles.h"
#include "ui/controls/ControlIds.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

namespace cashvane::test {
namespace {

const QString kQuestion
    = "This session is open in another Orbelin Cashvane window. Open it anyway?";

// A second program, the real one, started on a session file of this test's
// home folder, as a person would start it from the file manager.
class OtherWindow {
public:
    OtherWindow(const QString& file, const QString& home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home);
        environment.insert("XDG_RUNTIME_DIR", home);
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(CASHVANE_PROGRAM_PATH), { file });
        // Up to a minute for the window to come up and take the lock.
        for (int look = 0; look < 600 && !QFile::exists(sessionLockPath(file)); ++look)
            QThread::msleep(100);
    }
    ~OtherWindow() { stop(); }

    // Ends it as a crash would: no chance to remove its lock.
    void stop()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

class SessionLockTest : public ProgramFixture {
protected:
    SessionLockTest()
    {
        QDir(home_.path()).mkpath("other");
        writeLastSession(sampleCopy().toUtf8() + "\r\n");
    }

    QString shared() { return homePath("Shared.cfp"); }

    QStringList texts() const
    {
        QStringList shown;
        for (const Shown& s : prompts_.shown)
            shown << s.text;
        return shown;
    }
};

TEST_F(SessionLockTest, OpenSessionAsksAboutAFileAnotherWindowHolds)
{
    const OtherWindow other(shared(), homePath("other"));
    ASSERT_TRUE(QFile::exists(sessionLockPath(shared()))) << "the other window took no lock";
    loadSample();

    const QStringList dialogThenQuestion { homePath("*.cfp"), kQuestion };
    prompts_.choose(shared()).answer(Answer::No);
    program_->menuCommand(menu::kOpenSession);
    EXPECT_EQ(texts(), dialogThenQuestion);
    EXPECT_EQ(program_->profile().sessionPath, sampleCopy()) << "No keeps the current profile";

    prompts_.shown.clear();
    prompts_.choose(shared()).answer(Answer::Yes);
    program_->menuCommand(menu::kOpenSession);
    EXPECT_EQ(texts(), dialogThenQuestion);
    EXPECT_EQ(program_->profile().sessionPath, shared());
}

// At start, No goes on as without the file: the recorded session opens.
TEST_F(SessionLockTest, AFileGivenAtStartThatAnotherWindowHoldsIsAskedAbout)
{
    const OtherWindow other(shared(), homePath("other"));
    prompts_.answer(Answer::No);
    program_->startUp(shared());
    EXPECT_EQ(texts(), QStringList { kQuestion });
    EXPECT_EQ(program_->profile().sessionPath, sampleCopy());
    EXPECT_TRUE(QFile::exists(sessionLockPath(sampleCopy())));
}

TEST_F(SessionLockTest, TheLockOfAProgramThatCrashedIsTakenOver)
{
    OtherWindow other(shared(), homePath("other"));
    other.stop();
    ASSERT_TRUE(QFile::exists(sessionLockPath(shared()))) << "a killed program leaves its lock";
    program_->startUp(shared());
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(program_->profile().sessionPath, shared());
    EXPECT_FALSE(SessionLock().heldElsewhere(shared()));
    qint64 holder = 0;
    QString host;
    QString application;
    ASSERT_TRUE(QLockFile(sessionLockPath(shared())).getLockInfo(&holder, &host, &application));
    EXPECT_EQ(holder, QCoreApplication::applicationPid()) << "the lock is this program's now";
}

// A program that crashed left its lock, and its process id went to a
// program of another name: that is no sign of the session being open.
TEST_F(SessionLockTest, ALockWhoseProcessIdAnotherProgramReusedIsTakenOver)
{
    QProcess other;
    other.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    ASSERT_TRUE(other.waitForStarted());
    writeBytes(sessionLockPath(shared()),
        QByteArray::number(other.processId()) + "\ncashvane\n"
            + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_FALSE(SessionLock().heldElsewhere(shared()));
    program_->startUp(shared());
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(program_->commands().sessionLock().held(), shared());
    other.kill();
    other.waitForFinished();
}

// The lock follows the profile's file: Save Session As moves it, New Profile
// and leaving the program let it go.
TEST_F(SessionLockTest, TheLockFollowsTheFileTheProfileIsBoundTo)
{
    program_->startUp();
    EXPECT_TRUE(QFile::exists(sessionLockPath(sampleCopy())));

    prompts_.choose(homePath("Moved.cfp")).answer(Answer::Ok);
    program_->menuCommand(menu::kSaveSessionAs);
    EXPECT_FALSE(QFile::exists(sessionLockPath(sampleCopy())));
    EXPECT_TRUE(QFile::exists(sessionLockPath(homePath("Moved.cfp"))));

    prompts_.type("Pat");
    program_->menuCommand(menu::kNewProfile);
    EXPECT_FALSE(QFile::exists(sessionLockPath(homePath("Moved.cfp"))));

    program_->openFile(homePath("Moved.cfp"));
    EXPECT_TRUE(QFile::exists(sessionLockPath(homePath("Moved.cfp"))));
    program_.reset();
    EXPECT_FALSE(QFile::exists(sessionLockPath(homePath("Moved.cfp"))));
}

// A lock that cannot be made stops nothing: here its name would be longer
// than a file name may be.
TEST_F(SessionLockTest, AFileWithoutRoomForALockStillOpensAndSaves)
{
    const QString longName = homePath(QString(249, 'x') + ".cfp");
    program_->startUp(longName);
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(program_->profile().sessionPath, longName);
    prompts_.answer(Answer::Ok);
    program_->menuCommand(menu::kSaveSession);
    EXPECT_TRUE(QFile::exists(longName));
    EXPECT_TRUE(QDir(home_.path()).entryList({ "*.lock" }, QDir::Hidden | QDir::Files).isEmpty());
}

} // namespace
} // namespace cashvane::test

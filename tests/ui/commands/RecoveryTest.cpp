/*
 * Tests the recovery copy. While a profile has unsaved changes, the program keeps a .cfp session
 * copy and a .json details file for it in the data folder's "recovery/" folder, and saving or
 * leaving removes them. At start-up, copies left by ended programs are offered back with a
 * "Recover Changes" question. Tests drive the program through ProgramFixture's menu commands and
 * scripted prompts, and call flush before looking at files. Copies are planted with the stamp of a
 * process that has already ended, so that they look abandoned. The tests also cover write
 * failures, unreadable copies, copies that must not be offered, and ending without questions.
 */
#include "session/LastSession.h"
#include "session/ProcessIdentity.h"
#include "session/RecoveryDetails.h"
#include "session/SessionLock.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/controls/ControlIds.h"

#include "tests/support/TestFiles.h"

#include "model/SessionFile.h"
#include "model/SessionWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTableWidget>

namespace cashvane::test {
namespace {

// Qt reports a file's owner twice, as its "owner" and as "this user".
constexpr QFileDevice::Permissions kOwnerGroupOther(0x7077);

// A process that has ended: its id names no running program any more.
ProcessStamp endedProcess()
{
    // The process id is read while "true" still runs, since QProcess reports 0 once it has ended;
    // the stamp therefore names a real but finished process.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const ProcessStamp stamp { process.processId(), 1 };
    process.waitForFinished();
    return stamp;
}

// The recovery copy, kept by the program itself, and the copies an ended
// program left, offered back at the start.
class Recovery : public ProgramFixture {
protected:
    // folder() ends in "/", so chopped(1) gives the path where a plain file can stand in the
    // folder's place.
    QString folder() const { return folders_.dataDir + "recovery/"; }
    RecoveryCopy& ownCopy() { return program_->commands().recoveryCopy(); }
    QStringList filesInFolder() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    void removeFirstExpense()
    {
        // Removing a row changes the profile, and flush is called before the caller inspects the
        // copy.
        program_->window().control<QTableWidget>(control::kExpenseList)->selectRow(0);
        program_->menuCommand(menu::kRemoveExpense);
        ownCopy().flush();
    }

    // Leaves a copy as an ended program would: the profile, and its details.
    QString plantCopy(const Profile& profile, const RecoveryDetails& details)
    {
        QDir().mkpath(folder());
        // Names come from the writer's stamp, so each ended process leaves one .cfp/.json pair.
        const QString base = folder() + recoveryBaseName(details.writer);
        writeBytes(base + ".cfp", writeSession(profile));
        writeBytes(base + ".json", recoveryDetailsJson(details));
        return base + ".cfp";
    }

    Profile changedSample()
    {
        Profile sample;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(loadSession(sample, sampleCopy()).ok());
        sample.expenses.remove(1);
        // This logged time, 12/08/2010 20:05, is the one the Recover question is expected to show.
        sample.history.logAction(
            "Delete Expense: Rent/Mortgage", calendarTime(2010, 8, 12, 20, 5, 0));
        return sample;
    }
};

TEST_F(Recovery, EveryChangeIsCopiedAndSavingRemovesTheCopy)
{
    loadSample();
    ownCopy().flush();
    // A freshly loaded sample is already saved, so no copy should exist.
    EXPECT_TRUE(filesInFolder().isEmpty()) << "a saved profile needs no copy";

    removeFirstExpense();
    ASSERT_TRUE(QFile::exists(ownCopy().copyPath()));
    // The copy must hold exactly the bytes that saving the current profile would write.
    EXPECT_EQ(readBytes(ownCopy().copyPath()), writeSession(program_->profile()));
    const std::optional<RecoveryDetails> details
        = parseRecoveryDetails(readBytes(ownCopy().detailsPath()));
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->sessionFile, sampleCopy());
    EXPECT_EQ(details->profileName, "Sam Reyes");
    EXPECT_EQ(details->changed, testStartTime());
    EXPECT_EQ(details->writer, thisProcess());
    // The folder is open to its owner alone, while the copy takes the session file's own
    // permissions.
    EXPECT_EQ(QFile::permissions(folder()) & kOwnerGroupOther,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QFile::permissions(ownCopy().copyPath()) & kOwnerGroupOther,
        QFile::permissions(sampleCopy()) & kOwnerGroupOther)
        << "the copy may be read by whom the session file may";

    // Ok answers the prompt that Save Session shows.
    prompts_.answer(Answer::Ok);
    program_->menuCommand(menu::kSaveSession);
    ownCopy().flush();
    EXPECT_TRUE(filesInFolder().isEmpty());
}

// A file where the folder should be stands for any disk that will not take
// the copy (full, read-only, gone); it stops even a program run by root.
TEST_F(Recovery, ACopyThatCannotBeWrittenIsSaidOnceAndTriedAgainAtTheNextChange)
{
    loadSample();
    // The data folder is emptied, and a plain file is put where the recovery folder would go, so
    // the folder cannot be made.
    QDir(folders_.dataDir).removeRecursively();
    QDir().mkpath(folders_.dataDir);
    writeBytes(folder().chopped(1), "in the way");
    const auto changeAndHear = [this] {
        removeFirstExpense();
        // The failure is said on the window's thread, once the writer is done.
        QCoreApplication::processEvents();
    };
    // Only one answer is scripted, because only one message is expected across the first two
    // failures.
    prompts_.answer(Answer::Ok);

    changeAndHear();
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].title, "Error");
    EXPECT_EQ(prompts_.shown[0].text,
        "Your changes cannot be kept safe in the recovery folder \"" + folder()
            + "\": the folder cannot be made\nUntil they are saved, a crash or a power cut "
              "would lose them. The copy will be tried again at the next change.");
    changeAndHear();
    EXPECT_EQ(prompts_.shown.size(), 1u) << "the same failure is said once";

    // With the obstacle gone, the next change writes the copy, and no new message appears.
    QFile::remove(folder().chopped(1));
    changeAndHear();
    EXPECT_EQ(readBytes(ownCopy().copyPath()), writeSession(program_->profile()));
    EXPECT_EQ(prompts_.shown.size(), 1u);

    QDir(folder()).removeRecursively();
    writeBytes(folder().chopped(1), "in the way again");
    // A second Ok is scripted because this failure comes after a successful write, so it must be
    // reported again.
    prompts_.answer(Answer::Ok);
    changeAndHear();
    EXPECT_EQ(prompts_.shown.size(), 2u) << "a new failure after a write that worked is said";
}

TEST_F(Recovery, AnUnboundProfilesCopyIsTheUsersAlone)
{
    loadSample();
    // Clearing sessionPath unbinds the profile, so no session file exists to copy permissions
    // from, and the copy is owner read/write only.
    changeFileState([](Profile& profile) { profile.sessionPath.clear(); });
    removeFirstExpense();
    EXPECT_EQ(QFile::permissions(ownCopy().copyPath()) & kOwnerGroupOther,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Recovery, LeavingWithoutSavingRemovesTheCopy)
{
    loadSample();
    removeFirstExpense();
    // Yes answers the leave-without-saving question.
    prompts_.answer(Answer::Yes); // yes, leave without saving
    program_->menuCommand(menu::kExit);
    ownCopy().flush();
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(Recovery, YesOpensTheRecoveredProfileUnsavedAndBoundToItsFile)
{
    const Profile changed = changedSample();
    plantCopy(changed,
        { sampleCopy(), "Sam Reyes", calendarTime(2010, 8, 12, 20, 5, 0), endedProcess() });
    // The last session names another file, to show that recovering the copy takes the place of
    // opening it; last-session lines end in "\r\n".
    writeLastSession(homePath("elsewhere.cfp").toUtf8() + "\r\n");
    prompts_.answer(Answer::Yes);
    program_->startUp();

    ASSERT_EQ(prompts_.shown.size(), 1u) << "the question comes before all else, and alone";
    EXPECT_EQ(prompts_.shown[0].title, "Recover Changes");
    EXPECT_EQ(prompts_.shown[0].text,
        "Orbelin Cashvane was not closed properly. Recover the changes made to \"Sam Reyes\" "
        "(Sam_Reyes.cfp) at 12/08/2010 20:05?");
    EXPECT_EQ(program_->profile().expenses, changed.expenses);
    EXPECT_EQ(program_->profile().sessionPath, sampleCopy());
    EXPECT_FALSE(program_->profile().profileSaved);
    // The recovered profile's file is now locked by this program, not by another.
    EXPECT_EQ(SessionLock().heldElsewhere(sampleCopy()), false);
    ownCopy().flush();
    EXPECT_EQ(filesInFolder(),
        QStringList({ QFileInfo(ownCopy().copyPath()).fileName(),
            QFileInfo(ownCopy().detailsPath()).fileName() }))
        << "the copy is this program's now, until the profile is saved";
}

// A copy left behind shows the program ran here before: giving its changes
// up greets no one as on a first start.
TEST_F(Recovery, NoDeletesAnUnboundCopyAndOpensNothing)
{
    Profile unbound = changedSample();
    // The copy has no session file, so the question says "(not saved to a file)". No deletes the
    // copy and leaves an empty default profile.
    plantCopy(unbound, { {}, "Sam Reyes", testStartTime(), endedProcess() });
    prompts_.answer(Answer::No);
    program_->startUp();

    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_TRUE(prompts_.shown[0].text.contains("(not saved to a file)"));
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(program_->profile(), Profile {});
}

// The last session's file is written only on a proper ending: a program
// killed after its first change leaves none, but its copy names the file.
TEST_F(Recovery, NoOpensTheFileTheChangesWereMadeTo)
{
    const QString file = sampleCopy();
    // The copy is bound to the sample file, so No opens that file as last saved, marked saved, and
    // deletes the copy.
    plantCopy(changedSample(), { file, "Sam Reyes", testStartTime(), endedProcess() });
    prompts_.answer(Answer::No);
    program_->startUp();

    ASSERT_EQ(prompts_.shown.size(), 1u) << "no Welcome question";
    EXPECT_EQ(prompts_.shown[0].title, "Recover Changes");
    EXPECT_EQ(program_->profile().sessionPath, file);
    Profile saved;
    ASSERT_TRUE(loadSession(saved, file).ok());
    EXPECT_EQ(program_->profile().expenses, saved.expenses) << "as it was last saved";
    EXPECT_TRUE(program_->profile().profileSaved);
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(Recovery, SeveralCopiesAreOfferedNewestFirst)
{
    Profile older = changedSample();
    older.profileName = "Older";
    Profile newer = changedSample();
    newer.profileName = "Newer";
    // The older copy is dated 1 August and the newer 2 August. The answers go in order: No to
    // Newer, then Yes to Older, which is the profile that opens.
    plantCopy(older, { {}, "Older", calendarTime(2010, 8, 1, 9, 0, 0), endedProcess() });
    plantCopy(newer, { {}, "Newer", calendarTime(2010, 8, 2, 9, 0, 0), endedProcess() });
    prompts_.answer(Answer::No).answer(Answer::Yes);
    program_->startUp();

    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_TRUE(prompts_.shown[0].text.contains("\"Newer\""));
    EXPECT_TRUE(prompts_.shown[1].text.contains("\"Older\""));
    EXPECT_EQ(program_->profile().profileName, "Older");
}

TEST_F(Recovery, ACopyThatCannotBeReadIsMovedAsideAndNamed)
{
    const ProcessStamp ended = endedProcess();
    QDir().mkpath(folder());
    // The broken copy uses the ended process's name, so start-up treats it as a copy left behind.
    const QString broken = folder() + recoveryBaseName(ended) + ".cfp";
    // 200 income sources: more than a profile holds.
    writeBytes(broken, QByteArray("Someone\r\n\xC8\x00\x00\x00", 13));
    // Ok answers the error message, and the second answer goes to the Welcome question that
    // follows it.
    prompts_.answer(Answer::Ok).answer(Answer::No);
    program_->startUp();

    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[0].title, "Error");
    EXPECT_TRUE(prompts_.shown[0].text.contains(broken));
    EXPECT_EQ(prompts_.shown[1].title, "Welcome!") << "the start goes on";
    EXPECT_FALSE(QFile::exists(broken));
    // The copy is renamed with an ".unreadable" suffix.
    EXPECT_TRUE(QFile::exists(broken + ".unreadable")) << "moved aside, not deleted";
}

TEST_F(Recovery, ACopyOfAFileAnotherProgramHoldsIsNotOffered)
{
    // Another program has the file open: a process of that program's name
    // holds its lock.
    QProcess holder;
    holder.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    ASSERT_TRUE(holder.waitForStarted());
    // The lock's lines give the pid, program name and host of the live "sleep" process, whose real
    // name matches, so the lock counts as held.
    writeBytes(sessionLockPath(sampleCopy()),
        QByteArray::number(holder.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8()
            + "\n");
    const QString planted = plantCopy(
        changedSample(), { sampleCopy(), "Sam Reyes", testStartTime(), endedProcess() });
    writeLastSession(homePath("elsewhere.cfp").toUtf8() + "\r\n");
    program_->startUp();

    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_TRUE(QFile::exists(planted)) << "kept for when the file is free";
    // The sleep process is killed so it does not outlive the test.
    holder.kill();
    holder.waitForFinished();
}

TEST_F(Recovery, ACopyWhoseProgramRunsIsNotOffered)
{
    // The copy's writer is this very process, which is still running, so the copy is not treated
    // as abandoned.
    plantCopy(changedSample(), { {}, "Sam Reyes", testStartTime(), thisProcess() });
    writeLastSession(homePath("elsewhere.cfp").toUtf8() + "\r\n");
    program_->startUp();
    EXPECT_TRUE(prompts_.shown.empty());
}

// A signal or the desktop's logout: the close button's way out, asking
// nothing.
TEST_F(Recovery, EndingWithoutQuestionsSavesABoundProfile)
{
    loadSample();
    removeFirstExpense();
    const Profile changed = program_->profile();
    // For a bound profile, this saves to the session file, records it as the last session, and
    // removes the copy, all without prompts.
    program_->endWithoutQuestions();

    EXPECT_TRUE(prompts_.shown.empty());
    Profile saved;
    ASSERT_TRUE(loadSession(saved, sampleCopy()).ok());
    EXPECT_EQ(saved.expenses, changed.expenses);
    // The last-session file in the home folder holds the session path followed by "\r\n".
    EXPECT_EQ(readBytes(lastSessionFilePath(folders_.homeDir)), (sampleCopy() + "\r\n").toUtf8());
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(Recovery, EndingWithoutQuestionsKeepsAnUnboundProfilesCopy)
{
    loadSample();
    changeFileState([](Profile& profile) { profile.sessionPath.clear(); });
    removeFirstExpense();
    // An unbound profile has nowhere to be saved, so its copy is kept for the next start and still
    // matches the profile.
    program_->endWithoutQuestions();

    EXPECT_TRUE(prompts_.shown.empty());
    ASSERT_TRUE(QFile::exists(ownCopy().copyPath()));
    EXPECT_EQ(readBytes(ownCopy().copyPath()), writeSession(program_->profile()));
}

} // namespace
} // namespace cashvane::test

/*
 * Tests of program start-up through the full fixture. They cover the first-start welcome question
 * and the user's own copy of the shipped sample, reopening the session named in the last-session
 * file, reporting a refused session file, and a file given at start taking precedence over the
 * recorded one. Each test calls startUp, then inspects the prompts shown, the bound profile, the
 * window's controls and the files on disk. makeProgram inside a test acts as the next start on the
 * same home folder, and prompts_ carries over across it.
 */
#include "session/LastSession.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/controls/ControlIds.h"

#include "tests/support/TestFiles.h"

#include "model/EditingCommands.h"
#include "model/SessionFile.h"

#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include <sys/stat.h>

namespace cashvane::test {
namespace {

const QString kWelcomeText
    = "As this is your first session, would you like to load a sample profile to practice "
      "with? This may help you find your way around.\n \nWhen you're ready to start your "
      "own profile, click File-->New Profile to begin.";

using StartUpTest = ProgramFixture;

class SampleStartUp : public ProgramFixture {
protected:
    QString shipped() const { return folders_.programDir + "samples/Sam_Reyes.cfp"; }
    QString copy() const { return folders_.dataDir + "Sam_Reyes.cfp"; }

    // The bytes are read in the member initializer, before any test body runs, so later
    // comparisons show the shipped sample was never rewritten.
    const QByteArray shippedBytes_ = readBytes(shipped());
};

TEST_F(SampleStartUp, FirstStartAsksWelcomeAndYesOpensTheUsersOwnCopyOfTheSample)
{
    prompts_.answer(Answer::Yes);
    program_->startUp();

    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].kind, "message");
    EXPECT_EQ(prompts_.shown[0].title, "Welcome!");
    EXPECT_EQ(prompts_.shown[0].text, kWelcomeText);
    EXPECT_EQ(program_->profile().profileName, "Sam Reyes");
    EXPECT_EQ(program_->profile().sessionPath, copy());
    EXPECT_TRUE(program_->profile().profileSaved);
    // The copy equals the shipped bytes, which were read before startUp, so it was made without
    // alteration.
    EXPECT_EQ(readBytes(copy()), shippedBytes_);
    EXPECT_EQ(program_->window().control<QLabel>(control::kProfileNameLabel)->text(), "Sam Reyes");
    EXPECT_EQ(program_->window().control<QTableWidget>(control::kIncomeList)->rowCount(),
        program_->profile().incomeCount());
    EXPECT_GT(program_->window().control<QTableWidget>(control::kHistoryList)->rowCount(), 0);
}

// Leaving by the close button records the copy, the next start opens it
// without a question, and changes are saved into it, never into the sample
// the program ships.
TEST_F(SampleStartUp, TheCopyIsReopenedAndTakesTheChanges)
{
    prompts_.answer(Answer::Yes);
    program_->startUp();
    EXPECT_TRUE(program_->closeRequested());
    // Closing writes the bound path followed by CR LF, encoded as UTF-8. The next start reads this
    // file.
    EXPECT_EQ(readBytes(lastSessionFilePath(folders_.homeDir)), (copy() + "\r\n").toUtf8());

    makeProgram();
    program_->startUp();
    // prompts_ outlives makeProgram, so shown still holds the first start's welcome. Any new
    // prompt would raise the count above one.
    EXPECT_EQ(prompts_.shown.size(), 1u) << "only the first start asks";
    EXPECT_EQ(program_->profile().sessionPath, copy());
    EXPECT_EQ(program_->profile().profileName, "Sam Reyes");

    Expense gym;
    gym.title = "Gym";
    gym.amount = 30.0f;
    program_->document().edit(QStringLiteral("Add Expense"),
        [&](Profile& profile) { return addExpense(profile, gym, testStartTime()); });
    const int expenses = program_->profile().expenseCount();
    EXPECT_TRUE(program_->closeRequested());
    // The count is still one, meaning only the first start's welcome was ever shown.
    EXPECT_TRUE(prompts_.shown.size() == 1u) << "the close button saves without a question";

    Profile saved;
    ASSERT_TRUE(loadSession(saved, copy()).ok());
    EXPECT_EQ(saved.expenseCount(), expenses);
    EXPECT_EQ(saved.expenses.record(expenses).title, "Gym");
    EXPECT_EQ(readBytes(shipped()), shippedBytes_);
}

TEST_F(SampleStartUp, ACopyThatCannotBeMadeIsReportedAndTheSampleOpensUnbound)
{
    // No file can be created under /proc, so making the copy fails. makeProgram must come after
    // the change, because the program takes folders_ when it is built.
    folders_.dataDir = "/proc/cashvane-test/";
    makeProgram();
    prompts_.answer(Answer::Yes);
    // The second scripted answer dismisses the error message that follows Yes.
    prompts_.answer(Answer::Ok);
    program_->startUp();

    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[1].title, "Error");
    EXPECT_TRUE(prompts_.shown[1].text.contains("/proc/cashvane-test"))
        << prompts_.shown[1].text.toStdString();
    EXPECT_EQ(program_->profile().profileName, "Sam Reyes");
    // An empty session path means the sample is shown with no file to save into.
    EXPECT_TRUE(program_->profile().sessionPath.isEmpty());
    EXPECT_EQ(readBytes(shipped()), shippedBytes_);
}

TEST_F(StartUpTest, FirstStartAnsweredNoStillShowsTheEmptyProfile)
{
    prompts_.answer(Answer::No);
    program_->startUp();

    EXPECT_EQ(prompts_.shown.size(), 1u);
    EXPECT_TRUE(program_->profile().sessionPath.isEmpty());
    EXPECT_EQ(program_->window().control<QLabel>(control::kProfileNameLabel)->text(), "");
    // These row counts hold even for an empty profile, which shows the tables were built.
    EXPECT_EQ(program_->window().control<QTableWidget>(control::kProjectionList)->rowCount(), 52);
    EXPECT_EQ(program_->window().control<QTableWidget>(control::kOutlookList)->rowCount(), 16);
    EXPECT_EQ(program_->window().control<QTabWidget>(control::kFinancePanel)->currentIndex(), 0);
    EXPECT_FALSE(QFile::exists(lastSessionFilePath(folders_.homeDir)));
}

// Only the first line counts, up to its first CR or LF; the path goes to the
// session file unchanged, and an empty one becomes "tmp.cfp".
TEST_F(StartUpTest, LastSessionFileNamesTheSessionToReopenWithoutAQuestion)
{
    // The folder does not exist, so nothing is loaded from this path and each case sees an empty
    // profile bound to it. For example, "path\rrest" is cut at the CR and gives the path, while a
    // leading CR LF leaves an empty first line and gives tmp.cfp.
    const QString missing = homePath("gone/Budget.cfp");
    const struct {
        QByteArray content;
        QString boundTo;
    } cases[] = {
        { missing.toUtf8() + "\r\n", missing },
        { missing.toUtf8() + "\nsecond line\r\n", missing },
        { missing.toUtf8() + "\rrest", missing },
        { missing.toUtf8(), missing },
        { "\r\n" + missing.toUtf8(), "tmp.cfp" },
        { "", "tmp.cfp" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        writeLastSession(c.content);
        // A fresh program follows each write, so that this start reads the case's own file.
        makeProgram();
        program_->startUp();
        EXPECT_TRUE(prompts_.shown.empty());
        EXPECT_EQ(program_->profile().sessionPath, c.boundTo);
        EXPECT_EQ(program_->profile().profileName, "");
        EXPECT_EQ(program_->profile().incomeCount(), 0);
        // Binding alone creates no file. tmp.cfp is relative, so it is looked up in the current
        // folder.
        EXPECT_FALSE(QFile::exists(c.boundTo));
    }
}

TEST_F(StartUpTest, ReopensTheSessionOfTheLastRun)
{
    writeLastSession(sampleCopy().toUtf8() + "\r\n");
    program_->startUp();

    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(program_->profile().profileName, "Sam Reyes");
    EXPECT_EQ(program_->window().control<QLabel>(control::kProfileNameLabel)->text(), "Sam Reyes");
}

TEST_F(StartUpTest, RefusedSessionFileIsReportedAndLeavesTheEmptyProfile)
{
    // A list count no profile can hold.
    writeBytes(
        homePath("Broken.cfp"), QByteArray("Name\r\n\xff\xff\xff\x7f", 10) + QByteArray(8, '\0'));
    // Recording the broken file makes startUp try it without the first-start question.
    writeLastSession(homePath("Broken.cfp").toUtf8() + "\r\n");
    prompts_.answer(Answer::Ok);
    program_->startUp();

    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].title, "Error");
    EXPECT_TRUE(prompts_.shown[0].text.contains(homePath("Broken.cfp")));
    // After the refusal the profile is unbound, yet the empty tables are still built.
    EXPECT_TRUE(program_->profile().sessionPath.isEmpty());
    EXPECT_EQ(program_->window().control<QTableWidget>(control::kProjectionList)->rowCount(), 52);
}

// A file named on the command line opens instead of the recorded session,
// without the first-start question; a refused one is reported, and the start
// goes on as without it.
TEST_F(StartUpTest, AFileGivenAtStartOpensAsOpenSessionWould)
{
    // The folder and the named pipe both exist under a .cfp name, but neither is a regular file.
    // The pipe is created with mode 0600, for the owner only.
    QDir(home_.path()).mkdir("folder.cfp");
    ASSERT_EQ(::mkfifo(homePath("pipe.cfp").toLocal8Bit().constData(), 0600), 0);
    const QString recorded = sampleCopy();
    const struct {
        const char* name;
        QString file;
        bool recordedSession; // whether cfp_tmp.dat names the sample
        QString boundTo;
        QStringList titles; // of the questions and messages shown
    } cases[] = {
        { "an existing file", recorded, false, recorded, {} },
        { "a new name", homePath("Next year.cfp"), true, homePath("Next year.cfp"), {} },
        { "a name without .cfp", homePath("Plan"), true, homePath("Plan.cfp"), {} },
        { "a folder, then the recorded session", homePath("folder.cfp"), true, recorded,
            { "Error" } },
        { "a folder on a first start", homePath("folder.cfp"), false, {}, { "Error", "Welcome!" } },
        { "a pipe, then the recorded session", homePath("pipe.cfp"), true, recorded, { "Error" } },
    };
    // Each case starts from a fresh program and a last-session file that is either absent or names
    // the sample.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(lastSessionFilePath(folders_.homeDir));
        if (c.recordedSession)
            writeLastSession(recorded.toUtf8() + "\r\n");
        prompts_.shown.clear();
        makeProgram();
        // Ok dismisses an error if one is shown, and No declines the welcome. Cases that show
        // fewer prompts leave answers unused.
        prompts_.answer(Answer::Ok).answer(Answer::No);
        program_->startUp(c.file);

        QStringList titles;
        for (const Shown& shown : prompts_.shown)
            titles << shown.title;
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(program_->profile().sessionPath, c.boundTo);
        EXPECT_EQ(
            program_->window().control<QTableWidget>(control::kProjectionList)->rowCount(), 52);
        // Even the new-name case must not create its file. Opening a missing file only binds the
        // profile to it.
        EXPECT_FALSE(QFile::exists(homePath("Next year.cfp"))) << "opening creates nothing";
        // Dropping the unused answers gives the next case a clean script.
        prompts_ = ScriptedPrompts();
    }
}

} // namespace
} // namespace cashvane::test

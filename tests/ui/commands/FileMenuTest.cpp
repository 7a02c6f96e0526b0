/*
 * Tests of the File menu commands, which are free functions over prompts, a profile and a home
 * folder: new, open, save, save as, exit and the close button. The fixture gives each test a
 * temporary home holding a last-session file from an earlier run, plus an unsaved profile with one
 * expense. Prompts are scripted and recorded, so tests compare every question shown. The checks
 * cover refusals that change nothing, the file name proposed from the profile name, which commands
 * record the bound file, and failed saves, including a disk filling mid-write, that leave the
 * profile and its files as they were.
 */
#include "ui/commands/FileMenu.h"
#include "model/EditingCommands.h"
#include "model/SessionFile.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace cashvane {
namespace {

// Every file dialog is expected to carry this filter in its extra field.
const QString kFilter = "Orbelin Cashvane Session | *.cfp";
// Tests compare the last-session file against this text to prove a command left it alone.
const QString kTmpBefore = "/left/by/an/earlier/run.cfp\r\n";

// A home folder with a temporary session file an earlier run left, and a
// profile with one expense and the change it made still unsaved.
class FileMenuTest : public testing::Test {
protected:
    FileMenuTest()
    {
        // cfp_tmp.dat is the last-session file the commands write. Seeding it with known text lets
        // tests detect any rewrite.
        test::writeBytes(inHome("cfp_tmp.dat"), kTmpBefore.toUtf8());
        profile_.profileName = "Sam Reyes";
        Expense rent;
        rent.title = "Rent/Mortgage";
        rent.amount = 450.0f;
        // The profile stays unsaved after this, so commands that warn about unsaved data will ask
        // first.
        addExpense(profile_, rent, calendarTime(2010, 8, 11, 9, 0, 0));
    }

    QString inHome(const QString& name) const { return homeDir_ + name; }

    void bindTo(const QString& path) { profile_.sessionPath = path; }

    // Each question as kind|title|text|filter.
    QStringList shown() const
    {
        QStringList lines;
        for (const test::Shown& s : prompts_.shown)
            lines << QStringList { s.kind, s.title, s.text, s.extra }.join('|');
        return lines;
    }

    QByteArray lastSessionFile() const { return test::readBytes(inHome("cfp_tmp.dat")); }

    std::optional<Profile> loaded(const QString& path) const
    {
        Profile read;
        // A missing file and a refused file both give nullopt, so comparing either one with a
        // profile fails.
        if (!QFile::exists(path) || !loadSession(read, path).ok())
            return std::nullopt;
        return read;
    }

    // The profile as a save would have left it.
    Profile savedAs(const QString& path) const
    {
        // Only the binding and the saved flag differ from profile_. Comparing a loaded file with
        // this therefore checks that every other field survived the round trip.
        Profile saved = profile_;
        saved.sessionPath = path;
        saved.profileSaved = true;
        return saved;
    }

    QTemporaryDir home_;
    const QString homeDir_ = home_.path() + "/";
    test::ScriptedPrompts prompts_;
    // This lock is passed to openSession by the direct tests. openWithoutLocks builds a fresh one
    // instead.
    SessionLock lock_;
    Profile profile_;
};

const QString kNewQuestion = "message|Confirm|Are you sure you want to create a new profile?\nAll "
                             "unsaved data will be lost.|";
const QString kOpenQuestion = "message|Confirm|Are you sure you want to open a new profile?\nAll "
                              "unsaved data will be lost.|";
const QString kExitQuestion
    = "message|Confirm|Are you sure you want to exit the program?\nAll unsaved data will be lost.|";
const QString kNameBox
    = "input|Profile Name|Enter a New Profile Name. For example.. \"Sam Reyes\".|";

struct RefusalCase {
    const char* name;
    // All commands share this shape. newProfile takes no home folder, so it is wrapped to ignore
    // one.
    std::function<NextStep(Prompts&, Profile&, const QString&)> command;
    QString question;
    Answer answer;
};

// GoogleTest calls PrintTo to print a failing parameter, so a failure prints the case's name
// instead of its raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

NextStep openWithoutLocks(Prompts& prompts, Profile& profile, const QString& homeDir)
{
    return openSession(prompts, profile, homeDir, SessionLock());
}

const RefusalCase kRefusals[] = {
    { "NewProfileNo", [](Prompts& p, Profile& f, const QString&) { return newProfile(p, f); },
        kNewQuestion, Answer::No },
    { "NewProfileCancel", [](Prompts& p, Profile& f, const QString&) { return newProfile(p, f); },
        kNewQuestion, Answer::Cancel },
    { "OpenSessionNo", openWithoutLocks, kOpenQuestion, Answer::No },
    { "OpenSessionCancel", openWithoutLocks, kOpenQuestion, Answer::Cancel },
    { "ExitNo", exitProgram, kExitQuestion, Answer::No },
    { "CloseUnboundNo", closeMainWindow, kExitQuestion, Answer::No },
};

class AnsweringNo : public FileMenuTest, public testing::WithParamInterface<RefusalCase> { };

// Each refusal must show exactly its one question and return Stay. The profile and the
// last-session file must stay exactly as they were.
TEST_P(AnsweringNo, KeepsTheChangedProfileAsItWas)
{
    const Profile before = profile_;
    prompts_.answer(GetParam().answer);
    EXPECT_EQ(GetParam().command(prompts_, profile_, homeDir_), NextStep::Stay);
    EXPECT_EQ(shown(), QStringList { GetParam().question });
    EXPECT_EQ(profile_, before);
    EXPECT_EQ(lastSessionFile(), kTmpBefore.toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Questions, AnsweringNo, testing::ValuesIn(kRefusals),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileMenuTest, NewProfileOnAnUnchangedProfileAsksOnlyForTheName)
{
    bindTo(inHome("bound.cfp"));
    profile_.profileSaved = true;
    // The profile is saved, so no confirmation is asked. The result is a default, unbound profile
    // holding only the typed name.
    prompts_.type("Lee Chan");

    EXPECT_EQ(newProfile(prompts_, profile_), NextStep::ProfileReplaced);

    EXPECT_EQ(shown(), QStringList { kNameBox });
    Profile expected;
    expected.profileName = "Lee Chan";
    EXPECT_EQ(profile_, expected);
}

TEST_F(FileMenuTest, AnEmptyNameIsAskedForAgainBeforeTheNextSave)
{
    // The script runs as follows: Yes confirms, an empty name is accepted, the name box is asked
    // again at save time, and the empty choice cancels the save dialog. "Lee Chan" is proposed as
    // Lee_Chan, with a blank turned into an underscore.
    prompts_.answer(Answer::Yes).type("").type("Lee Chan").choose("");
    newProfile(prompts_, profile_);
    EXPECT_EQ(profile_.profileName, "");

    // ShowProfileName comes back even though the save was cancelled, after the name was set.
    EXPECT_EQ(saveCurrentSession(prompts_, profile_, homeDir_), NextStep::ShowProfileName);

    EXPECT_EQ(shown(),
        (QStringList { kNewQuestion, kNameBox, kNameBox,
            "save|Save Session As..|" + inHome("Lee_Chan") + "|" + kFilter }));
    EXPECT_EQ(profile_.profileName, "Lee Chan") << "a cancelled save keeps the name";
    EXPECT_TRUE(profile_.sessionPath.isEmpty());
    // allAnswersUsed confirms the script ran to its end, with no answer left over.
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

TEST_F(FileMenuTest, OpenSessionStartsInTheHomeFolderAndLoadsTheChosenFile)
{
    Profile other;
    other.profileName = "Lee Chan";
    ASSERT_TRUE(saveSession(other, inHome("lee.cfp")).ok());
    profile_.profileSaved = true;
    prompts_.choose(inHome("lee.cfp"));

    // A saved profile needs no confirmation. The dialog starts at *.cfp in the home folder.
    EXPECT_EQ(openSession(prompts_, profile_, homeDir_, lock_), NextStep::ProfileReplaced);

    EXPECT_EQ(shown(), QStringList { "open|Open Session...|" + inHome("*.cfp") + "|" + kFilter });
    EXPECT_EQ(profile_, other);
}

TEST_F(FileMenuTest, OpeningAFileThatDoesNotExistGivesAnEmptyProfileBoundToIt)
{
    // Choosing "new" binds the profile to new.cfp, because the extension is added. No file is
    // created and the profile is empty.
    prompts_.answer(Answer::Yes).choose(inHome("new"));
    EXPECT_EQ(openSession(prompts_, profile_, homeDir_, lock_), NextStep::ProfileReplaced);
    Profile expected;
    expected.sessionPath = inHome("new.cfp");
    EXPECT_EQ(profile_, expected);
}

TEST_F(FileMenuTest, ACancelledOpenChangesNothing)
{
    const Profile before = profile_;
    prompts_.answer(Answer::Yes).choose("");
    EXPECT_EQ(openSession(prompts_, profile_, homeDir_, lock_), NextStep::Stay);
    EXPECT_EQ(profile_, before);
}

TEST_F(FileMenuTest, AFileThatCannotBeOpenedIsReportedAndTheProfileKept)
{
    // A folder named .cfp exists but cannot be loaded, which leads to the error path.
    QDir(home_.path()).mkdir("folder.cfp");
    const Profile before = profile_;
    prompts_.answer(Answer::Yes).choose(inHome("folder.cfp")).answer(Answer::Ok);

    EXPECT_EQ(openSession(prompts_, profile_, homeDir_, lock_), NextStep::Stay);

    // The prompts come in this order: the confirmation, the open dialog, then the error naming the
    // path.
    ASSERT_EQ(prompts_.shown.size(), 3u);
    EXPECT_EQ(prompts_.shown[2].title, "Error");
    EXPECT_TRUE(prompts_.shown[2].text.contains(inHome("folder.cfp")));
    EXPECT_EQ(profile_, before);
}

TEST_F(FileMenuTest, SaveSessionOnABoundProfileWritesItsFileWithoutADialog)
{
    // A bound profile saves straight to its file. The only prompt is the confirmation message,
    // with the path on its second line.
    bindTo(inHome("bound.cfp"));
    prompts_.answer(Answer::Ok);

    EXPECT_EQ(saveCurrentSession(prompts_, profile_, homeDir_), NextStep::Stay);

    EXPECT_EQ(
        shown(), QStringList { "message|Message|Session Saved.\n" + inHome("bound.cfp") + "|" });
    EXPECT_TRUE(profile_.profileSaved);
    EXPECT_EQ(loaded(inHome("bound.cfp")), savedAs(inHome("bound.cfp")));
}

TEST_F(FileMenuTest, SaveSessionProposesAFileNameBuiltFromTheProfileName)
{
    profile_.profileName = "Mr. O'Neil's Cash!";
    // The worked name "Mr. O'Neil's Cash!" becomes Mr-_ONeils_Cash. The period turns into a
    // hyphen, blanks turn into underscores, and the apostrophes and exclamation mark are dropped.
    // .cfp is added after the dialog returns.
    prompts_.choose(inHome("Mr-_ONeils_Cash")).answer(Answer::Ok);

    saveCurrentSession(prompts_, profile_, homeDir_);

    const QString file = inHome("Mr-_ONeils_Cash.cfp");
    EXPECT_EQ(shown(),
        (QStringList { "save|Save Session As..|" + inHome("Mr-_ONeils_Cash") + "|" + kFilter,
            "message|Message|Session Saved.\n" + file + "|" }));
    EXPECT_EQ(profile_.sessionPath, file);
    EXPECT_EQ(loaded(file), savedAs(file));
}

TEST_F(FileMenuTest, SaveSessionAsOffersTheBoundFileAndRebindsToTheChosenOne)
{
    bindTo(inHome("bound.cfp"));
    prompts_.choose(inHome("copy.cfp")).answer(Answer::Ok);

    EXPECT_EQ(saveSessionAs(prompts_, profile_, homeDir_), NextStep::Stay);

    // Save As puts the bound path in the dialog's starting text. bound.cfp never existed and is
    // still not created.
    EXPECT_EQ(prompts_.shown[0].text, inHome("bound.cfp"));
    EXPECT_EQ(profile_.sessionPath, inHome("copy.cfp"));
    EXPECT_EQ(loaded(inHome("copy.cfp")), savedAs(inHome("copy.cfp")));
    EXPECT_FALSE(QFile::exists(inHome("bound.cfp")));
}

TEST_F(FileMenuTest, SaveSessionAsWithoutANameStartsInTheHomeFolderAndAsksNothingElse)
{
    // With no name, the dialog starts at the bare home folder. Cancelling it leaves the profile
    // unsaved.
    profile_.profileName.clear();
    prompts_.choose("");
    EXPECT_EQ(saveSessionAs(prompts_, profile_, homeDir_), NextStep::Stay);
    EXPECT_EQ(shown(), QStringList { "save|Save Session As..|" + homeDir_ + "|" + kFilter });
    EXPECT_FALSE(profile_.profileSaved);
}

TEST_F(FileMenuTest, ExitOnAnUnchangedBoundProfileRecordsItsFileWithoutAQuestion)
{
    bindTo(inHome("bound.cfp"));
    profile_.profileSaved = true;
    // Exit on a saved, bound profile asks nothing and writes the path followed by CR LF.
    EXPECT_EQ(exitProgram(prompts_, profile_, homeDir_), NextStep::Quit);
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(lastSessionFile(), (inHome("bound.cfp") + "\r\n").toUtf8());
}

TEST_F(FileMenuTest, ExitOnAChangedBoundProfileRecordsItsFileButNeverSaves)
{
    bindTo(inHome("bound.cfp"));
    prompts_.answer(Answer::Yes);
    // Yes discards the changes. The path is still recorded, yet bound.cfp is never written.
    EXPECT_EQ(exitProgram(prompts_, profile_, homeDir_), NextStep::Quit);
    EXPECT_EQ(shown(), QStringList { kExitQuestion });
    EXPECT_EQ(lastSessionFile(), (inHome("bound.cfp") + "\r\n").toUtf8());
    EXPECT_FALSE(QFile::exists(inHome("bound.cfp")));
}

TEST_F(FileMenuTest, ExitOnAnUnboundProfileLeavesTheLastSessionFile)
{
    profile_.profileSaved = true;
    EXPECT_EQ(exitProgram(prompts_, profile_, homeDir_), NextStep::Quit);
    // An unbound profile has no path to record, so the earlier run's text stays.
    EXPECT_EQ(lastSessionFile(), kTmpBefore.toUtf8());
}

TEST_F(FileMenuTest, CloseSavesAChangedBoundProfileSilentlyThenRecordsIt)
{
    bindTo(inHome("bound.cfp"));
    // Unlike Exit, the close button saves a changed, bound profile without a prompt, then records
    // its path.
    EXPECT_EQ(closeMainWindow(prompts_, profile_, homeDir_), NextStep::Quit);
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(loaded(inHome("bound.cfp")), savedAs(inHome("bound.cfp")));
    EXPECT_EQ(lastSessionFile(), (inHome("bound.cfp") + "\r\n").toUtf8());
}

TEST_F(FileMenuTest, CloseOnAnUnboundProfileQuitsOrAsksFirstWhenItChanged)
{
    // For an unbound profile, a saved one quits at once and a changed one asks the exit question
    // first. Neither records anything.
    profile_.profileSaved = true;
    EXPECT_EQ(closeMainWindow(prompts_, profile_, homeDir_), NextStep::Quit);
    EXPECT_TRUE(prompts_.shown.empty());

    profile_.profileSaved = false;
    prompts_.answer(Answer::Yes);
    EXPECT_EQ(closeMainWindow(prompts_, profile_, homeDir_), NextStep::Quit);
    EXPECT_EQ(shown(), QStringList { kExitQuestion });
    EXPECT_EQ(lastSessionFile(), kTmpBefore.toUtf8());
}

// Folders no save can write into, even for root.
const char* const kUnwritable[] = { "/proc/cashvane-test.cfp", "missing folder/x.cfp" };

class FailedSave : public FileMenuTest, public testing::WithParamInterface<const char*> {
protected:
    QString target() const
    {
        const QString path = GetParam();
        // Absolute paths are used as given. Relative ones go under the home folder, where "missing
        // folder" does not exist.
        return path.startsWith('/') ? path : inHome(path);
    }

    void expectErrorShown(const test::Shown& s) const
    {
        EXPECT_EQ(s.title, "Error");
        // Only the fixed start of the message is compared. The reason given by the system follows
        // the colon.
        EXPECT_TRUE(s.text.startsWith("The session file \"" + target() + "\" could not be used: "))
            << s.text.toStdString();
    }
};

TEST_P(FailedSave, SaveSessionReportsItAndKeepsTheProfileUnsaved)
{
    // Saving into an unwritable bound file shows one error. The profile, including its unsaved
    // flag, stays unchanged.
    bindTo(target());
    const Profile before = profile_;
    prompts_.answer(Answer::Ok);

    saveCurrentSession(prompts_, profile_, homeDir_);

    ASSERT_EQ(prompts_.shown.size(), 1u);
    expectErrorShown(prompts_.shown[0]);
    EXPECT_EQ(profile_, before);
}

TEST_P(FailedSave, SaveSessionAsKeepsTheOldBinding)
{
    bindTo(inHome("bound.cfp"));
    const Profile before = profile_;
    prompts_.choose(target()).answer(Answer::Ok);

    saveSessionAs(prompts_, profile_, homeDir_);

    // The first prompt is the save dialog and the second is the error, while the binding stays on
    // bound.cfp.
    ASSERT_EQ(prompts_.shown.size(), 2u);
    expectErrorShown(prompts_.shown[1]);
    EXPECT_EQ(profile_, before);
}

TEST_P(FailedSave, TheCloseButtonKeepsTheProgramOpen)
{
    bindTo(target());
    const Profile before = profile_;
    prompts_.answer(Answer::Ok);

    // A failed save on close returns Stay, so the program stays open, and the last-session file is
    // not touched.
    EXPECT_EQ(closeMainWindow(prompts_, profile_, homeDir_), NextStep::Stay);

    ASSERT_EQ(prompts_.shown.size(), 1u);
    expectErrorShown(prompts_.shown[0]);
    EXPECT_EQ(profile_, before);
    EXPECT_EQ(lastSessionFile(), kTmpBefore.toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Unwritable, FailedSave, testing::ValuesIn(kUnwritable));

TEST_F(FileMenuTest, ADiskThatFillsDuringTheCloseButtonsSaveLosesNothing)
{
    const QByteArray old = "the session file as it was";
    test::writeBytes(inHome("bound.cfp"), old);
    bindTo(inHome("bound.cfp"));
    IncomeSource income;
    income.title = "Income source with a long enough title";
    // A full income list, each entry with a long title, gives the save enough bytes to reach the
    // 2,000-byte file-size limit set below.
    while (!profile_.incomes.isFull())
        profile_.incomes.append(income);

    // The child's own checks come back as its exit status.
    const int status = test::runWithFileSizeLimit(2'000, [&] {
        // This runs in the forked child, so its changes to prompts_ and profile_ never reach the
        // parent's copies.
        prompts_.answer(Answer::Ok);
        if (closeMainWindow(prompts_, profile_, homeDir_) != NextStep::Stay)
            return 1;
        if (prompts_.shown.size() != 1 || prompts_.shown[0].title != "Error")
            return 2;
        return profile_.profileSaved ? 3 : 0;
    });

    // Codes 1, 2 and 3 tell which in-child check failed, and 0 means all of them held.
    EXPECT_EQ(status, 0);
    // The old bytes are intact and the last-session file is unchanged. Home holds only the two
    // files the test wrote, so no partial or temporary file is left behind.
    EXPECT_EQ(test::readBytes(inHome("bound.cfp")), old);
    EXPECT_EQ(lastSessionFile(), kTmpBefore.toUtf8());
    EXPECT_EQ(
        QDir(home_.path()).entryList(QDir::Files), (QStringList { "bound.cfp", "cfp_tmp.dat" }));
}

} // namespace
} // namespace cashvane

/*
 * Tests how the program's folders are found. The data folder is looked up from where the
 * executable lies, the home and data folders end in a slash, and a home without the last-session
 * file reads as a first session.
 */
#include "session/ProgramFolders.h"
#include "session/LastSession.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane::test {
namespace {

// A build tree keeps the data beside the executable; an installed program
// finds it in ../share/cashvane; the current folder plays no part.
TEST(ProgramFoldersTest, FindsTheDataBesideOrInstalledUnderShare)
{
    QTemporaryDir root;
    const QDir top(root.path());
    for (const char* folder :
        { "build/reports", "prefix/bin", "prefix/share/cashvane/reports", "bare" })
        ASSERT_TRUE(top.mkpath(folder));
    // The installed data folder comes back in canonical form, so its expected path is built from
    // the canonical root.
    const QString canonical = QDir(root.path()).canonicalPath();

    EXPECT_EQ(findProgramDir(top.filePath("build")), top.filePath("build") + "/");
    EXPECT_EQ(findProgramDir(top.filePath("prefix/bin")), canonical + "/prefix/share/cashvane/");
    // A folder in neither layout is used as it is.
    EXPECT_EQ(findProgramDir(top.filePath("bare")), top.filePath("bare") + "/");
}

TEST(ProgramFoldersTest, HomeFolderEndsInASlashAndHoldsTheLastSessionFile)
{
    const ProgramFolders folders
        = programFolders("/opt/x/bin", "/home/sam", "/home/sam/.local/share/cashvane");
    EXPECT_EQ(folders.homeDir, "/home/sam/");
    EXPECT_EQ(folders.dataDir, "/home/sam/.local/share/cashvane/");
    EXPECT_EQ(lastSessionFilePath(folders.homeDir), "/home/sam/cfp_tmp.dat");
    // A home that is the root already ends in a slash and gets no second one.
    EXPECT_EQ(programFolders("/opt/x/bin", "/", "/data").homeDir, "/");
}

TEST(ProgramFoldersTest, NoLastSessionFileMeansAFirstSession)
{
    QTemporaryDir home;
    EXPECT_FALSE(readLastSession(home.path() + "/").has_value());
}

} // namespace
} // namespace cashvane::test

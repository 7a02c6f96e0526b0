/*
 * Checks how recordLastSession writes the last-session file. The whole file becomes the one new
 * path in UTF-8 ending in CR LF, however long the old content was. A write cut short, or a missing
 * folder, gives false and keeps the old file.
 */
#include "session/LastSession.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

TEST(LastSessionFile, ReplacesTheFileWithOneLine)
{
    QTemporaryDir home;
    const QString homeDir = home.path() + "/";
    test::writeBytes(
        homeDir + "cfp_tmp.dat", "/an/older/and/much/longer/path/from/an/earlier/run.cfp\r\n");

    EXPECT_TRUE(recordLastSession(homeDir, "/home/sam/Café.cfp"));

    EXPECT_EQ(test::readBytes(lastSessionFilePath(homeDir)), "/home/sam/Caf\xc3\xa9.cfp\r\n");
    // Only the one file is left in the folder; no temporary or spare copy stays beside it.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList { "cfp_tmp.dat" });
}

TEST(LastSessionFile, AFileThatCannotBeWrittenWholeKeepsTheOldOne)
{
    QTemporaryDir home;
    const QString homeDir = home.path() + "/";
    const QByteArray old = "/home/sam/old.cfp\r\n";
    test::writeBytes(homeDir + "cfp_tmp.dat", old);

    // The 8-byte limit is shorter than the new line, so the write is cut off; the call's true or
    // false comes back as 1 or 0.
    const int status = test::runWithFileSizeLimit(
        8, [&] { return recordLastSession(homeDir, "/home/sam/a/much/longer/path.cfp") ? 1 : 0; });

    EXPECT_EQ(status, 0) << "a cut-off line must not count as written";
    EXPECT_EQ(test::readBytes(homeDir + "cfp_tmp.dat"), old);
    EXPECT_FALSE(recordLastSession(home.path() + "/missing/", "/home/sam/x.cfp"));
}

} // namespace
} // namespace cashvane

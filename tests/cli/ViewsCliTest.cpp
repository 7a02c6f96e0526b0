/*
 * Tests the "views" command. A fixture saves a session file to a temporary folder, and each test
 * runs the program on it, or on the sample profile, with a fixed --now and --seed. The tests check
 * that output repeats byte for byte, that it matches a committed golden file, and that bad options
 * or a missing file end with status 2.
 */
#include "model/SessionFile.h"
#include "tests/support/GoldenText.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::entry;
using F = FrequencyCode;

// A session file with more expenses than the palette has colours, so the
// output also depends on the seed.
class ViewsCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT in SetUp ends the test before a session file is used from a folder that does not
        // exist.
        ASSERT_TRUE(folder.isValid());
        Profile profile = test::profileWith({ entry(F::Monthly, 1500, { 1, 1, 2010 }) }, {},
            { test::account(QStringLiteral("Main"), QString(), 1000) });
        for (int k = 1; k <= 14; ++k)
            profile.expenses.append(entry(F::Weekly, static_cast<float>(k), { 1, 1, 2010 }));
        profile.profileName = QStringLiteral("Sam Reyes");
        ASSERT_TRUE(saveSession(profile, path).ok());
    }

    // Puts the command name and the session path before the given options.
    test::CliRun views(const QStringList& options) const
    {
        return test::runCli(QStringList { QStringLiteral("views"), path } + options);
    }

    QTemporaryDir folder;
    // folder is declared before path, so it is built first. path would be wrong if the two were
    // reordered.
    QString path = folder.filePath(QStringLiteral("sam.cfp"));
};

const QStringList kFixedRun = { "--now", "2010-08-11 09:30:00", "--seed", "7" };

TEST_F(ViewsCommand, GivesTheSameBytesOnEveryRun)
{
    const QByteArray file = test::readBytes(path);
    const test::CliRun first = views(kFixedRun);
    const test::CliRun second = views(kFixedRun);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.err, QByteArray());
    EXPECT_EQ(first.out, second.out);
    // The session file's bytes must be unchanged, so viewing never writes back to it.
    EXPECT_EQ(test::readBytes(path), file);
    // Changing only the seed from 7 to 8 must change the output, which shows the seed is used.
    EXPECT_NE(views({ "--now", "2010-08-11 09:30:00", "--seed", "8" }).out, first.out);
}

// Everything one pass over the sample profile shows, in the pass's order,
// against golden/sam-reyes-views.json. The time falls within the sample's
// year, a few weeks before its one-off entries.
TEST(ViewsGolden, TheSampleProfileGivesTheCommittedViews)
{
    const QString golden
        = QStringLiteral(CASHVANE_SOURCE_DIR "/tests/cli/golden/sam-reyes-views.json");
    // The actual output is passed to matchesGoldenText with this path under the build's actual
    // folder, separate from the committed golden file.
    const QString actual = QStringLiteral(CASHVANE_ACTUAL_DIR "/sam-reyes-views.actual.json");
    const test::CliRun run = test::runCli({ "views", QStringLiteral(CASHVANE_SAMPLE_PROFILE),
        "--now", "2026-12-09 09:30:00", "--seed", "7" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(test::matchesGoldenText(golden, run.out, actual));
}

TEST_F(ViewsCommand, RefusesMalformedOptionsWithOneLine)
{
    // Each case breaks one rule: missing seconds, an impossible day, hour 24, an unpadded month, a
    // leading space, a negative seed, a seed of 2^32, trailing letters, a missing value, and an
    // unknown option.
    const std::vector<QStringList> cases = {
        { "--now", "2010-08-11 09:30" },
        { "--now", "2010-02-30" },
        { "--now", "2010-02-30 09:30:00" },
        { "--now", "2010-08-11 24:00:00" },
        { "--now", "2010-8-11 09:30:00" },
        { "--now", " 2010-08-11 09:30:00" },
        { "--seed", "-1" },
        { "--seed", "4294967296" },
        { "--seed", "12a" },
        { "--seed" },
        { "--colour", "red" },
    };
    for (const QStringList& options : cases) {
        const test::CliRun run = views(options);
        EXPECT_EQ(run.status, 2) << options.join(u' ').toStdString();
        EXPECT_EQ(run.out, QByteArray());
        // Exactly one newline means the refusal is a single line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("cashvane-cli: ")) << run.err.toStdString();
    }
}

TEST_F(ViewsCommand, RefusesAMissingFile)
{
    const test::CliRun run = test::runCli(
        { "views", folder.filePath(QStringLiteral("absent.cfp")), "--now", "2010-08-11 09:30:00" });
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("absent.cfp")) << run.err.toStdString();
}

} // namespace
} // namespace cashvane

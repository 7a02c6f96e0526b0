/*
 * Runs the command line's chart command on session files saved into a temporary folder, and checks
 * what it writes. The written PNG is compared with what the engine draws directly from the same
 * profile. The fixture's saveExpenses adds expenses to profile_ and saves it. The tests check that
 * a seed fixes the pie's colours, that --kind balance draws the forecast chart, and that the
 * default kind is the expenses pie. The parameterised cases check that every bad command line
 * exits with status 2, prints a single line on stderr and writes no file.
 */
#include "engine/ChartInput.h"
#include "engine/chart/BalanceChart.h"
#include "engine/chart/PieChart.h"
#include "engine/forecast/DailyForecast.h"
#include "model/SessionFile.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::runCli;

class ChartCommandTest : public testing::Test {
protected:
    // Every file a test writes goes into folder_, which QTemporaryDir removes when the fixture is
    // destroyed.
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    // A session file of `count` expenses of growing amounts.
    QString saveExpenses(int count)
    {
        // Amounts grow as 10k + 0.5, so expense 1 is 10.50 and expense 13 is 130.50. The expenses
        // are appended to profile_, so anything a test added to it beforehand is saved too.
        for (int k = 1; k <= count; ++k) {
            Expense expense;
            expense.title = QStringLiteral("Expense %1").arg(k);
            expense.amount = 10.0f * static_cast<float>(k) + 0.5f;
            profile_.expenses.append(expense);
        }
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(saveSession(profile_, pathOf("profile.cfp")).ok());
        return pathOf("profile.cfp");
    }

    Profile profile_;
    QTemporaryDir folder_;
};

TEST_F(ChartCommandTest, WritesTheExpensesChartAsA300By220Png)
{
    const QString session = saveExpenses(13);
    const test::CliRun run = runCli({ "chart", session, "-o", pathOf("chart.png"), "--seed", "5" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());

    const QImage written(pathOf("chart.png"), "PNG");
    ASSERT_EQ(written.size(), QSize(300, 220));
    // The same seed of 5 the command was given, so the engine picks the same colours for the
    // slices as the command did.
    SeededRandom random(5);
    const QImage drawn = drawExpensesChart(chartSlices(profile_.expenses, random));
    // The PNG read back is brought to RGB32 so that it and the drawn picture are compared pixel
    // for pixel.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), drawn);
}

TEST_F(ChartCommandTest, TheSameSeedGivesTheSameColoursAndAnotherSeedOthers)
{
    const QString session = saveExpenses(12);
    // Each seed writes its own file, and the raw bytes are compared: seed 7 twice must give
    // identical files, and seed 8 different ones.
    const auto chartWithSeed = [&](const QString& seed) {
        const QString out = pathOf(QStringLiteral("seed-%1.png").arg(seed));
        const test::CliRun run = runCli({ "chart", session, "-o", out, "--seed", seed });
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return test::readBytes(out);
    };
    const QByteArray first = chartWithSeed(QStringLiteral("7"));
    EXPECT_EQ(chartWithSeed(QStringLiteral("7")), first);
    EXPECT_NE(chartWithSeed(QStringLiteral("8")), first);
}

TEST_F(ChartCommandTest, WritesTheBalanceChartWhenAskedAndThePieByDefault)
{
    // Added before saveExpenses, so the saved session holds this account alongside the three
    // expenses.
    profile_.accounts.append(
        test::account(QStringLiteral("Everyday"), QStringLiteral("Bank"), 80, 50));
    const QString session = saveExpenses(3);
    // --now pins the forecast's first day to the same Wednesday the expected chart below is drawn
    // from.
    const QStringList now = { "--now", "2010-08-11 09:30:15" };
    const test::CliRun run = runCli(
        QStringList { "chart", session, "-o", pathOf("balance.png"), "--kind", "balance" } + now);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage written(pathOf("balance.png"), "PNG");
    // A year ahead, as the Forecast page looks at first.
    const QImage drawn = drawBalanceChart(
        forecastDays(profile_, test::kWednesday11August2010, kDefaultForecastDays));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), drawn);

    for (const QStringList& kind : { QStringList(), QStringList { "--kind", "expenses" } }) {
        const QString out = pathOf(QStringLiteral("pie%1.png").arg(kind.size()));
        ASSERT_EQ(
            runCli(QStringList { "chart", session, "-o", out, "--seed", "5" } + kind).status, 0);
        EXPECT_EQ(QImage(out, "PNG").size(), QSize(kExpensesChartWidth, kExpensesChartHeight));
    }
    EXPECT_EQ(test::readBytes(pathOf("pie0.png")), test::readBytes(pathOf("pie2.png")));
}

// name becomes the test's name through CaseName, and reason is a piece of text the error line must
// contain.
struct FailureCase {
    const char* name;
    QStringList arguments; // "SESSION" and "OUT" stand for the files of the test
    const char* reason;
};

class ChartCommandFailureTest : public ChartCommandTest,
                                public testing::WithParamInterface<FailureCase> { };

TEST_P(ChartCommandFailureTest, ExitsWith2AndOneLineAndWritesNothing)
{
    const QString session = saveExpenses(2);
    QStringList arguments { QStringLiteral("chart") };
    // Placeholders are swapped for the fixture's real paths, and every other word is passed
    // through unchanged.
    for (const QString& word : GetParam().arguments) {
        arguments.push_back(word == u"SESSION" ? session
                : word == u"OUT"               ? pathOf("out.png")
                                               : word);
    }
    const test::CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith("cashvane-cli: ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().reason)) << run.err.toStdString();
    // Even a failure found after the arguments have been read must leave no output file behind.
    EXPECT_FALSE(QFileInfo::exists(pathOf("out.png")));
}

// 4294967296 is 2^32, one above the largest 32-bit unsigned value, and -1 is below zero; both are
// refused as --seed values.
INSTANTIATE_TEST_SUITE_P(Cases, ChartCommandFailureTest,
    testing::Values(FailureCase { "NoOutput", { "SESSION" }, "no -o OUT.png given" },
        FailureCase { "OutputWithoutName", { "SESSION", "-o" }, "-o needs a value" },
        FailureCase {
            "TwoFiles", { "SESSION", "SESSION", "-o", "OUT" }, "expected 1 file names, got 2" },
        FailureCase { "BadSeed", { "SESSION", "-o", "OUT", "--seed", "-1" }, "--seed" },
        FailureCase {
            "SeedTooLarge", { "SESSION", "-o", "OUT", "--seed", "4294967296" }, "--seed" },
        FailureCase { "UnknownKind", { "SESSION", "-o", "OUT", "--kind", "pie" },
            "--kind \"pie\" is not expenses or balance" },
        FailureCase {
            "KindWithoutName", { "SESSION", "-o", "OUT", "--kind" }, "--kind needs a value" },
        FailureCase { "MissingSession", { "nowhere.cfp", "-o", "OUT" }, "does not exist" },
        FailureCase { "OutputInAMissingFolder", { "SESSION", "-o", "/nonexistent-folder/out.png" },
            "cannot write \"/nonexistent-folder/out.png\"" }),
    test::CaseName());

} // namespace
} // namespace cashvane

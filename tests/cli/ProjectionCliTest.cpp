/*
 * Checks the projection command, which prints a week-by-week forecast of a saved profile as CSV or
 * JSON. Its rows are compared cell by cell with the rows views prints for the same profile and the
 * same --now, both for the bundled sample and for a random profile with every list full; the CSV
 * is parsed by a Python reader. Further tests cover --weeks, --format and -o, refusals that leave
 * an existing output file alone, and the quoting done by cli::csvRecord. A fixture holds the
 * temporary folder and the session path that every command reads.
 */
#include "TablesReadBack.h"
#include "cli/ProjectionTable.h"
#include "model/SessionFile.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace cashvane {
namespace {

using test::Date;
using test::texts;
using F = FrequencyCode;

// Every list full, with frequencies, dates and amounts drawn at random, so
// that entries start and stop in the middle of the year and the running
// balance crosses zero.
Profile randomFullProfile(std::uint32_t seed)
{
    // A fixed seed gives the same draws on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(seed);
    // Both bounds are included, e.g. pick(1, 28) can return 1 or 28.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Draws whole cents and scales them, e.g. a pick of 250000 gives 2500.00.
    const auto cents
        = [&pick](int low, int high) { return static_cast<float>(pick(low, high)) / 100.0f; };
    const F frequencies[]
        = { F::OneOff, F::Daily, F::Weekly, F::Fortnightly, F::Monthly, F::Yearly };
    const auto randomEntry = [&]() {
        const F frequency = frequencies[pick(0, 5)];
        // Days stop at 28, so the date exists in every month.
        const Date start { pick(1, 28), pick(1, 12), pick(2008, 2012) };
        // One entry in three, when pick returns 0 out of 0..2, has no end date.
        const std::optional<Date> end = pick(0, 2) == 0
            ? std::optional<Date>()
            : Date { pick(1, 28), pick(1, 12), pick(2010, 2013) };
        return test::entry(frequency, cents(-5'000, 250'000), start, end);
    };
    Profile profile;
    // Puts 100 items in each list, the most a list holds, as the refusal of 101 accounts elsewhere
    // shows.
    for (int k = 0; k < 100; ++k) {
        profile.incomes.append(randomEntry());
        profile.expenses.append(randomEntry());
        profile.accounts.append(test::account(
            QStringLiteral("Account %1").arg(k), QStringLiteral("Bank"), cents(-500'000, 500'000)));
    }
    return profile;
}

// A parse error fails the test but still returns an array, empty when nothing parsed, so the size
// checks that follow report the failure.
QJsonArray jsonArray(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // An object yields its "projection" member and anything else yields the top-level array, so
    // one reader serves both outputs compared below.
    return document.isObject() ? document.object().value(QStringLiteral("projection")).toArray()
                               : document.array();
}

class ProjectionCommand : public testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder.filePath(name); }

    test::CliRun projection(const QStringList& options) const
    {
        // Every run reads the fixture's session, with the options after the file name.
        return test::runCli(QStringList { QStringLiteral("projection"), session } + options);
    }

    QJsonArray readByPython(const QByteArray& csv) const
    {
        // The CSV is parsed outside this program; its rows come back as arrays of texts, the
        // header first.
        return test::readCsvByPython(csv, folder.path());
    }

    QTemporaryDir folder;
    // This initializer uses folder, which must stay declared first, because members are built in
    // declaration order.
    QString session = folder.filePath(QStringLiteral("profile.cfp"));
};

struct SameWeeksCase {
    const char* name;
    const char* now;

    // Gives gtest the case's name when it prints the parameter.
    friend void PrintTo(const SameWeeksCase& c, std::ostream* out) { *out << c.name; }
};

class SameWeeksAsViews : public ProjectionCommand,
                         public testing::WithParamInterface<SameWeeksCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The sample goes through the import command, so its JSON must also import cleanly; the
        // other case saves the random profile drawn from seed 15.
        if (QByteArray(GetParam().name) == "sample") {
            const test::CliRun imported = test::runCli({ "import",
                QStringLiteral(CASHVANE_SOURCE_DIR "/samples/Sam_Reyes.json"), session });
            ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
        } else {
            Profile profile = randomFullProfile(15);
            ASSERT_TRUE(saveSession(profile, session).ok());
        }
    }
};

// The label "dd / mm / yy" and the ISO date name the same day.
QString labelOf(const QString& isoDate)
{
    // Reorders an ISO date, e.g. "2010-08-21" gives "21 / 08 / 10".
    return isoDate.mid(8, 2) + " / " + isoDate.mid(5, 2) + " / " + isoDate.mid(2, 2);
}

TEST_P(SameWeeksAsViews, InCsvAndJson)
{
    const QStringList now = { "--now", GetParam().now };
    const test::CliRun views = test::runCli(QStringList { "views", session } + now);
    const test::CliRun csv = projection(now);
    const test::CliRun json = projection(now + QStringList { "--format", "json" });
    for (const test::CliRun* run : { &views, &csv, &json })
        ASSERT_EQ(run->status, 0) << run->err.toStdString();

    const QJsonArray viewRows = jsonArray(views.out);
    const QJsonArray csvRows = readByPython(csv.out);
    const QJsonArray jsonRows = jsonArray(json.out);
    // Both outputs have 52 weekly rows; the CSV has one more for its header.
    ASSERT_EQ(viewRows.size(), 52);
    ASSERT_EQ(csvRows.size(), 53);
    ASSERT_EQ(jsonRows.size(), 52);
    const QStringList header = texts(csvRows[0].toArray());
    EXPECT_EQ(header,
        QStringList(
            { "week", "week_ending", "income", "expenditure", "balance", "accumulated_balance" }));
    for (qsizetype w = 0; w < 52; ++w) {
        const QStringList shown = texts(viewRows[w].toObject().value("cells").toArray());
        const QStringList record = texts(csvRows[w + 1].toArray());
        ASSERT_EQ(record.size(), 6) << w;
        // Column 0 is the week number in both outputs, column 1 differs only in how the date is
        // written, and the amounts must be the same texts.
        EXPECT_EQ(record[0], shown[0]);
        EXPECT_EQ(labelOf(record[1]), shown[1]) << record[1].toStdString();
        EXPECT_EQ(record.mid(2), shown.mid(2)) << "week " << w + 1;

        const QJsonObject object = jsonRows[w].toObject();
        // The keys must be exactly the six header names, and the week a JSON integer; toInt(-1)
        // turns a missing key or a text into -1, which fails.
        EXPECT_EQ(object.keys().size(), 6);
        EXPECT_EQ(object.value("week").toInt(-1), w + 1);
        // From column 1 on, every JSON value is a text equal to the CSV cell, amounts included.
        for (qsizetype c = 1; c < header.size(); ++c)
            EXPECT_EQ(object.value(header[c]).toString(), record[c]) << header[c].toStdString();
    }
}

// CaseName names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Profiles, SameWeeksAsViews,
    testing::Values(SameWeeksCase { "sample", "2010-08-11 09:30:00" },
        SameWeeksCase { "randomFull", "2011-12-28 23:59:59" }),
    test::CaseName());

class ProjectionOptions : public ProjectionCommand {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // One weekly income of 10.25 from 1 January 2010 and one account at -30.50, so the
        // accumulated balance crosses zero within the first two weeks.
        Profile profile = test::profileWith({ test::entry(F::Weekly, 10.25f, { 1, 1, 2010 }) }, {},
            { test::account("Main", "Bank", -30.5f) });
        ASSERT_TRUE(saveSession(profile, session).ok());
    }
};

TEST_F(ProjectionOptions, WeeksKeepsTheFirstWeeksAndOutWritesTheSameBytes)
{
    const QStringList now = { "--now", "2010-08-11 09:30:00" };
    const QByteArray header = "week,week_ending,income,expenditure,balance,accumulated_balance\r\n";
    // Week endings are seven days apart and every line ends in CR LF; the accumulated balance
    // grows by each week's balance, e.g. -10.00 + 10.25 = 0.25 in week 2.
    EXPECT_EQ(projection(now + QStringList { "--weeks", "2" }).out,
        header + "1,2010-08-21,10.25,0.00,10.25,-10.00\r\n2,2010-08-28,10.25,0.00,10.25,0.25\r\n");
    for (const QString format : { "csv", "json" }) {
        for (const QString weeks : { "1", "13", "52" }) {
            const QStringList options = now + QStringList { "--format", format, "--weeks", weeks };
            const test::CliRun shown = projection(options);
            const QString out = pathOf("out." + format);
            // With -o, standard output must stay empty and the file must hold exactly what would
            // otherwise have been printed.
            const test::CliRun written = projection(options + QStringList { "-o", out });
            ASSERT_EQ(written.status, 0) << written.err.toStdString();
            EXPECT_EQ(written.out, QByteArray());
            EXPECT_EQ(test::readBytes(out), shown.out);
            const qsizetype rows
                = format == "csv" ? shown.out.count("\r\n") - 1 : jsonArray(shown.out).size();
            EXPECT_EQ(rows, weeks.toInt()) << format.toStdString();
        }
    }
    // Without options the output equals 52 weeks of CSV, so those are the defaults.
    EXPECT_EQ(projection(now).out,
        projection(now + QStringList { "--weeks", "52", "--format", "csv" }).out);
}

TEST_F(ProjectionOptions, RefusesBadOptionsWithOneLineNamingTheOptionAndKeepsTheOldFile)
{
    const QString out = pathOf("kept.csv");
    test::writeBytes(out, "old\n");
    // Values just outside 1 to 52, texts that are not plain whole numbers, a format other than
    // lower-case csv or json, a date that does not exist, and an option projection does not take;
    // each message must name the option.
    const std::pair<QStringList, const char*> cases[] = {
        { { "--weeks", "0" }, "--weeks" },
        { { "--weeks", "53" }, "--weeks" },
        { { "--weeks", "x" }, "--weeks" },
        { { "--weeks", "-1" }, "--weeks" },
        { { "--weeks", "" }, "--weeks" },
        { { "--weeks", "1.5" }, "--weeks" },
        { { "--weeks", " 5" }, "--weeks" },
        { { "--weeks" }, "--weeks" },
        { { "--format", "xml" }, "--format" },
        { { "--format", "CSV" }, "--format" },
        { { "--format", "" }, "--format" },
        { { "--now", "2010-02-30 09:30:00" }, "--now" },
        { { "--seed", "7" }, "--seed" },
    };
    for (const auto& [options, named] : cases) {
        const test::CliRun run = projection(options + QStringList { "-o", out });
        EXPECT_EQ(run.status, 2) << options.join(u' ').toStdString();
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(named)) << run.err.toStdString();
    }
    // This is checked after every case has run, so no refused run replaced or truncated the file.
    EXPECT_EQ(test::readBytes(out), "old\n");
}

TEST_F(ProjectionOptions, RefusesAMissingFileAndAnOutputThatCannotBeWritten)
{
    // The message must name the file that could not be read or written.
    const std::pair<QStringList, QString> cases[] = {
        { { "projection", pathOf("absent.cfp") }, pathOf("absent.cfp") },
        { { "projection", session, "-o", pathOf("no/such/folder.csv") },
            pathOf("no/such/folder.csv") },
    };
    for (const auto& [arguments, named] : cases) {
        const test::CliRun run = test::runCli(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(named.toUtf8())) << run.err.toStdString();
    }
}

TEST(CsvRecord, QuotesOnlyTheFieldsThatNeedIt)
{
    // A field is quoted only when it holds a comma, a quote, a line feed or a carriage return, and
    // its inner quotes are doubled. Empty fields stay bare, text is written as UTF-8, and each
    // record ends in CR LF.
    const std::pair<QStringList, QByteArray> cases[] = {
        { { "1", "2010-08-21", "-3.50" }, "1,2010-08-21,-3.50\r\n" },
        { { "", "a,b", "" }, ",\"a,b\",\r\n" },
        { { "say \"hi\"", "two\nlines", "cr\r" },
            "\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\"\r\n" },
        { { QString::fromUtf8("£ €") }, "\xC2\xA3 \xE2\x82\xAC\r\n" },
    };
    for (const auto& [fields, record] : cases)
        EXPECT_EQ(cli::csvRecord(fields), record) << fields.join(u'|').toStdString();
}

} // namespace
} // namespace cashvane

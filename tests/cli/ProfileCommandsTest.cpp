/*
 * Runs the command-line program on files in a per-test temporary folder and checks its profile
 * commands: export turns a session file into JSON on standard output, import turns such JSON back
 * into a session file, and views and --help print to standard output. Round trips in both
 * directions must give the same bytes back, including texts that start with U+FEFF. Every refusal,
 * whether of bad JSON, bad usage, unusable files or a standard output that cannot be written, must
 * exit with status 2 and print exactly one line to standard error; a refused import must also
 * write no output file.
 */
#include "model/SessionFile.h"
#include "tests/support/SessionBytes.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::runCli;

class ProfileCommandsTest : public testing::Test {
protected:
    // Every file a test touches lies in its own fixture's folder, so tests cannot see each other's
    // files.
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    // Writes the bytes to the named file in the folder and returns its full path.
    QString writeJson(const QString& name, const QByteArray& json) const
    {
        test::writeBytes(pathOf(name), json);
        return pathOf(name);
    }

    // gtest builds a fresh fixture for each test, so each test gets a new folder, and
    // QTemporaryDir removes it with its files when the fixture is destroyed.
    QTemporaryDir folder_;
};

TEST_F(ProfileCommandsTest, ExportThenImportGivesBackTheSameBytes)
{
    Profile profile = test::richProfile();
    ASSERT_TRUE(saveSession(profile, pathOf("original.cfp")).ok());

    // The JSON comes from export's standard output; it is written to a file because import takes a
    // file name.
    const test::CliRun exported = runCli({ "export", pathOf("original.cfp") });
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    writeJson("profile.json", exported.out);
    const test::CliRun imported = runCli({ "import", pathOf("profile.json"), pathOf("copy.cfp") });
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();

    // Byte equality shows that going through JSON loses or changes no field of the rich profile.
    EXPECT_EQ(test::readBytes(pathOf("copy.cfp")), test::readBytes(pathOf("original.cfp")));
}

TEST_F(ProfileCommandsTest, ImportThenExportGivesBackTheSameJson)
{
    // Edge values the JSON must carry unchanged: non-ASCII text, escaped quotes, backslashes and
    // braces, both ends of the 32-bit range, a negative flag, 0.1, which single precision cannot
    // hold exactly, the largest float, and NaN and the infinities written as the texts "NaN",
    // "Infinity" and "-Infinity". The export is compared byte for byte with this input, so the
    // layout here (two-space indent, key order, one key per line) must be exactly the one export
    // writes.
    const QByteArray json = R"({
  "profileName": "Sam Reyes £€",
  "incomes": [
    {
      "title": "Wages / Salary",
      "useCustom": 1,
      "customTitle": "Büro \"quoted\" \\ {braces}",
      "frequency": 4,
      "startDay": 1,
      "startMonth": 1,
      "startYear": 1919,
      "endDay": 31,
      "endMonth": 2,
      "endYear": 2051,
      "noEndDate": -7,
      "bankIndex": 2147483647,
      "paidInCash": -2147483648,
      "amount": 0.1
    }
  ],
  "expenses": [
    {
      "title": "Rent/Mortgage",
      "useCustom": 0,
      "customTitle": "",
      "frequency": 3,
      "startDay": 0,
      "startMonth": 0,
      "startYear": 0,
      "endDay": 0,
      "endMonth": 0,
      "endYear": 0,
      "noEndDate": 0,
      "bankIndex": -1,
      "paidInCash": 1,
      "amount": "NaN"
    }
  ],
  "accounts": [
    {
      "accountName": "Main",
      "accountType": 1,
      "bankName": "Big Bank",
      "balance": 3.4028235e+38,
      "overdraftLimit": "-Infinity"
    },
    {
      "accountName": "",
      "accountType": 6,
      "bankName": "",
      "balance": -12.34,
      "overdraftLimit": "Infinity"
    }
  ],
  "history": [
)";
    // The history has 99 entries, one below the 100 that import refuses, and the export must give
    // every one back; only the first two carry a date and an action, the rest hold empty texts.
    QByteArray history;
    for (int k = 1; k <= 99; ++k) {
        const QByteArray action = k <= 2 ? "Add Expense: Rent/Mortgage" : "";
        // Each entry is laid out as export writes it, with a comma after every entry but the last;
        // entry 99 ends in a bare newline.
        history += "    {\n      \"dateText\": \"" + QByteArray(k <= 2 ? "05/03/2010" : "")
            + "\",\n      \"actionText\": \"" + action + "\"\n    }" + (k < 99 ? ",\n" : "\n");
    }
    // The closing bracket, brace and final newline must also match the export to the byte.
    const QByteArray document = json + history + "  ]\n}\n";
    writeJson("profile.json", document);

    ASSERT_EQ(runCli({ "import", pathOf("profile.json"), pathOf("sam.cfp") }).status, 0);
    const test::CliRun exported = runCli({ "export", pathOf("sam.cfp") });
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    // Comparing as std::string makes gtest print both texts when they differ.
    EXPECT_EQ(exported.out.toStdString(), document.toStdString());
}

// Each text of a profile, starting with U+FEFF: the character is the text's
// own, not a byte-order mark of the file, and every command keeps it.
TEST_F(ProfileCommandsTest, ATextStartingWithU_FEFFKeepsItThroughImportExportAndViews)
{
    // The three UTF-8 bytes of U+FEFF, looked for raw in the output.
    const QByteArray bom = "\xEF\xBB\xBF";
    const struct {
        const char* key;
        QByteArray json; // the profile, with the text in that key
        QByteArray viewed; // how views shows it, as JSON text
    } cases[] = {
        { "profileName", R"({"profileName": "\ufeffSam"})", "\"" + bom + "Sam\"" },
        { "title", R"({"expenses": [{"title": "\ufeffRent"}]})", "\"" + bom + "Rent\"" },
        { "customTitle", R"({"incomes": [{"useCustom": 1, "customTitle": "\ufeffPrize"}]})",
            "\"" + bom + "Prize\"" },
        { "accountName", R"({"accounts": [{"accountName": "\ufeffMain"}]})",
            "\"" + bom + "Main\"" },
        { "bankName", R"({"accounts": [{"bankName": "\ufeffBig Bank"}]})",
            "\"" + bom + "Big Bank" },
        { "dateText", R"({"history": [{"dateText": "\ufeff05/03/2010", "actionText": "Add"}]})",
            "\"" + bom + "05/03/2010\"" },
        { "actionText", R"({"history": [{"actionText": "\ufeffAdd Bank: Main"}]})",
            "\"" + bom + "Add Bank: Main\"" },
    };
    // Each case reuses the same file names, so every run overwrites what the previous case wrote.
    for (const auto& c : cases) {
        writeJson("bom.json", c.json);
        ASSERT_EQ(runCli({ "import", pathOf("bom.json"), pathOf("bom.cfp") }).status, 0) << c.key;
        const test::CliRun exported = runCli({ "export", pathOf("bom.cfp") });
        EXPECT_TRUE(exported.out.contains(bom)) << c.key << ": " << exported.out.toStdString();
        const test::CliRun viewed
            = runCli({ "views", pathOf("bom.cfp"), "--now", "2010-08-13 09:00:00" });
        EXPECT_TRUE(viewed.out.contains(c.viewed)) << c.key;

        // Exported and imported again, the session file is the same to the byte.
        writeJson("again.json", exported.out);
        ASSERT_EQ(runCli({ "import", pathOf("again.json"), pathOf("again.cfp") }).status, 0)
            << c.key;
        // A second import of the exported JSON must give the same session file byte for byte, so
        // the character also survives a second round trip.
        EXPECT_EQ(test::readBytes(pathOf("again.cfp")), test::readBytes(pathOf("bom.cfp")))
            << c.key;
    }
}

TEST_F(ProfileCommandsTest, ImportTakesMissingKeysAsEmptyAndZero)
{
    writeJson("short.json", R"({"profileName": "Short", "expenses": [{"title": "Taxes"}]})");
    // The output name has no extension, yet the load below opens short.cfp, so import appends
    // .cfp.
    ASSERT_EQ(runCli({ "import", pathOf("short.json"), pathOf("short") }).status, 0);

    Profile loaded;
    ASSERT_TRUE(loadSession(loaded, pathOf("short.cfp")).ok());
    EXPECT_EQ(loaded.profileName, "Short");
    ASSERT_EQ(loaded.expenseCount(), 1);
    // A default entry with only the title set: every key the JSON left out must come back as an
    // empty text or zero.
    RecurringEntry taxes;
    taxes.title = "Taxes";
    // Records are numbered from 1, so record 1 is the only expense.
    EXPECT_EQ(loaded.expenses.record(1), taxes);
    // With no history key, the log equals a default one.
    EXPECT_EQ(loaded.history, HistoryLog {});
}

TEST_F(ProfileCommandsTest, BadInputIsRefusedWithOneLineAndWritesNothing)
{
    // Builds 101 empty account objects, "{}" and then 100 of ",{}", one more than the 100 a list
    // may hold.
    QByteArray tooMany = R"({"accounts": [)";
    for (int k = 0; k < 101; ++k)
        tooMany += k == 0 ? "{}" : ",{}";
    tooMany += "]}";

    struct Case {
        const char* name;
        QByteArray json;
        const char* says;
    };
    // The expected texts name a place as a list with a zero-based index and then a dotted key,
    // e.g. accounts[0].bankName. The value 4294967296 (2^32) is one past the largest unsigned
    // 32-bit value, and 1e39 lies above the largest single-precision float. An unknown key is
    // quoted with JSON escapes, so a key holding \r\n or a NUL still fits the message on one line.
    // The history case joins 99 "{}," and a final "{}" into 100 items.
    const Case cases[] = {
        { "not JSON",
            "{\"profileName\": ", "is not a profile file: it stops being JSON at line 1" },
        { "line break in a text", R"({"profileName": "two\nlines"})",
            "profileName holds a line break" },
        { "NUL in a text", R"({"accounts": [{"bankName": "a\u0000b"}]})",
            "accounts[0].bankName holds" },
        { "101 accounts", tooMany, "accounts holds 101 items" },
        { "100 history entries", "{\"history\": [" + QByteArray("{},").repeated(99) + "{}]}",
            "history holds 100 items" },
        { "integer beyond 32 bits", R"({"incomes": [{"frequency": 4294967296}]})",
            "incomes[0].frequency does not fit in 32 bits" },
        { "fraction for an integer", R"({"incomes": [{"startDay": 1.5}]})",
            "is not a whole number" },
        { "text for an amount", R"({"expenses": [{"amount": "12"}]})",
            "expenses[0].amount is not a number" },
        { "amount beyond single precision", R"({"expenses": [{"amount": 1e39}]})",
            "number overflow" },
        { "unknown key", R"({"profileName": "x", "profileNmae": "y"})",
            "\"profileNmae\" is not a part of the profile" },
        { "unknown key with a line break", R"({"a\r\nb": 1})",
            "\"a\\r\\nb\" is not a part of the profile" },
        { "unknown key with a NUL", R"({"incomes": [{"a\u0000b": 1}]})",
            "\"a\\u0000b\" is not a part of incomes[0]" },
        { "list of the wrong kind", R"({"incomes": {}})", "incomes is not a list" },
        { "not an object", "[]", "the profile is not an object" },
    };
    for (const auto& c : cases) {
        writeJson("bad.json", c.json);
        const test::CliRun run = runCli({ "import", pathOf("bad.json"), pathOf("out.cfp") });
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_TRUE(run.err.contains(c.says)) << c.name << ": " << run.err.toStdString();
        // Exactly one newline: the whole refusal is a single line.
        EXPECT_EQ(run.err.count('\n'), 1) << c.name;
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
        // out.cfp never exists before a case, so its absence afterwards shows that no refused
        // import wrote anything.
        EXPECT_FALSE(QFile::exists(pathOf("out.cfp"))) << c.name;
    }
}

TEST_F(ProfileCommandsTest, FilesThatCannotBeUsedAndBadUsageExitWithTwo)
{
    // A session header that claims 101 income sources, one more than a list may hold, so export
    // must refuse it while reading.
    test::writeBytes(pathOf("bad.cfp"), test::header("Bad", 101, 0, 0));
    writeJson("ok.json", "{}");
    struct Case {
        QStringList arguments;
        const char* says;
    };
    // The expected texts show that a name given without an extension gets .cfp before the lookup,
    // and that export does not take --now. /dev/zero, which never ends, is refused by its size
    // rather than read to the end.
    const Case cases[] = {
        { {}, "no command" },
        { { "frobnicate" }, "unknown command \"frobnicate\"" },
        { { "export" }, "usage: export FILE.cfp" },
        { { "export", pathOf("a.cfp"), pathOf("b.cfp") }, "usage: export FILE.cfp" },
        { { "export", "--now", "x", pathOf("a.cfp") }, "unknown option --now" },
        { { "export", pathOf("missing") }, "missing.cfp\" does not exist" },
        { { "export", pathOf("bad.cfp") }, "claims 101 income sources" },
        { { "import", pathOf("missing.json"), pathOf("out.cfp") }, "cannot read" },
        { { "import", "/dev/zero", pathOf("out.cfp") }, "far larger than any profile" },
        { { "import", pathOf("ok.json"), pathOf("no folder/out.cfp") }, "no folder/out.cfp" },
    };
    for (const auto& c : cases) {
        const test::CliRun run = runCli(c.arguments);
        const std::string words = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 2) << words;
        // Every message starts with the program's name, whatever the failure.
        EXPECT_TRUE(run.err.startsWith("cashvane-cli: ")) << words;
        EXPECT_TRUE(run.err.contains(c.says)) << words << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << words;
    }
}

TEST_F(ProfileCommandsTest, OutputThatCannotBeWrittenExitsWithTwo)
{
    Profile profile = test::richProfile();
    ASSERT_TRUE(saveSession(profile, pathOf("profile.cfp")).ok());
    for (const QStringList& arguments : { QStringList { "export", pathOf("profile.cfp") },
             QStringList { "views", pathOf("profile.cfp") }, QStringList { "--help" } }) {
        // The second argument sends standard output to /dev/full, where every write fails, so even
        // --help must notice that its text was not written.
        const test::CliRun run = runCli(arguments, "/dev/full");
        const std::string words = arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_TRUE(run.err.contains("cannot write to standard output")) << words;
        EXPECT_EQ(run.err.count('\n'), 1) << words;
    }
}

// Help exits 0 and names export and import with their arguments.
TEST_F(ProfileCommandsTest, HelpListsTheCommands)
{
    const test::CliRun run = runCli({ "--help" });
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("export FILE.cfp"));
    EXPECT_TRUE(run.out.contains("import PROFILE.json OUT.cfp"));
}

} // namespace
} // namespace cashvane

/*
 * Tests the session file. writeSession and readSession convert between a Profile and bytes,
 * saveSession and loadSession move those bytes to and from a path and bind the profile to it, and
 * sessionFilePath chooses that path. The bytes are a header (the name line and three counts), then
 * each income, expense and account, then ninety-nine history date and action lines. Reading
 * accepts any kind of line end and files cut short, but refuses impossible counts and files it
 * cannot read. A refused load or save leaves the profile in memory unchanged. Texts are written as
 * UTF-8 with CR LF line ends.
 */
#include "model/SessionFile.h"
#include "model/SessionReader.h"
#include "model/SessionWriter.h"
#include "tests/support/SessionBytes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>

namespace cashvane {
namespace {

using test::emptyHistory;
using test::floatBytes;
using test::header;
using test::int32Bytes;
using test::line;

class SessionFileTest : public testing::Test {
protected:
    // A path inside the fixture's temporary folder, which QTemporaryDir removes when the fixture
    // is destroyed.
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    // A profile that is open before a load is tried, to see that a refusal keeps it.
    static Profile openProfile()
    {
        // Given a bound path and marked unsaved, so a load that touched it would show in the
        // comparison.
        Profile profile = test::richProfile();
        profile.sessionPath = "/somewhere/open.cfp";
        profile.profileSaved = false;
        return profile;
    }

    QTemporaryDir folder_;
};

TEST_F(SessionFileTest, AnEmptyProfileTakesFourHundredAndTenBytes)
{
    Profile profile;
    ASSERT_TRUE(saveSession(profile, pathOf("empty.cfp")).ok());
    const QByteArray bytes = test::readBytes(pathOf("empty.cfp"));
    // 410 bytes is the empty name line's CR LF (2), plus three four-byte counts (12), plus 99
    // empty date and action lines of 2 bytes each (396).
    EXPECT_EQ(bytes.size(), 410);
    EXPECT_EQ(bytes, header("", 0, 0, 0) + emptyHistory());
}

TEST_F(SessionFileTest, AnEntryIsTwoTextLinesAndFortyEightBytesWithTheEndDateLast)
{
    Profile profile;
    RecurringEntry pension;
    pension.title = "Pension";
    pension.useCustom = 0;
    pension.frequency = FrequencyCode::Monthly;
    pension.startDay = 2;
    pension.startMonth = 3;
    pension.startYear = 2010;
    pension.noEndDate = 1;
    pension.bankIndex = 1;
    pension.paidInCash = 0;
    pension.amount = 812.5f;
    pension.endDay = 4;
    pension.endMonth = 5;
    pension.endYear = 2012;
    profile.incomes.append(pension);

    // Twelve numbers of four bytes; the amount is the ninth, bytes 33 to 36.
    const QByteArray numbers = int32Bytes(0) + int32Bytes(4) + int32Bytes(2) + int32Bytes(3)
        + int32Bytes(2010) + int32Bytes(1) + int32Bytes(1) + int32Bytes(0) + floatBytes(812.5f)
        + int32Bytes(4) + int32Bytes(5) + int32Bytes(2012);
    // A title line, then an empty custom-title line, then the numbers in field order: useCustom,
    // the Monthly code 4, the start day, month and year, noEndDate, bankIndex, paidInCash, the
    // amount, then the end date.
    EXPECT_EQ(writeSession(profile),
        header("", 1, 0, 0) + "Pension\r\n" + "\r\n" + numbers + emptyHistory());
}

TEST_F(SessionFileTest, AnAccountIsNameTypeBankBalanceAndLimit)
{
    Profile profile;
    profile.profileName = "Sam";
    profile.accounts.append({ "Main", 2, "Big Bank", 1000.0f, 250.0f });
    // Entry 1 is written first; the 98 empty entries after it take two CR LF pairs each.
    profile.history.entry(1) = { "05/03/2010", "Add Bank: Main" };
    EXPECT_EQ(writeSession(profile),
        header("Sam", 0, 0, 1) + line("Main") + int32Bytes(2) + line("Big Bank")
            + floatBytes(1000.0f) + floatBytes(250.0f) + line("05/03/2010") + line("Add Bank: Main")
            + QByteArray("\r\n").repeated(98 * 2));
}

TEST_F(SessionFileTest, ASavedProfileLoadsBackFieldForField)
{
    Profile saved = test::richProfile();
    // Pads the expenses to the full hundred by repeating the first two incomes in turn, so the
    // longest list also goes through the round trip.
    for (int k = saved.expenseCount(); k < 100; ++k)
        saved.expenses.append(saved.incomes.record(1 + k % 2));
    ASSERT_TRUE(saveSession(saved, pathOf("rich.cfp")).ok());

    Profile loaded;
    const SessionResult result = loadSession(loaded, pathOf("rich.cfp"));
    ASSERT_TRUE(result.ok()) << result.failure().message().toStdString();
    EXPECT_EQ(loaded, saved);
    // This amount is NaN and keeps being NaN after the round trip.
    EXPECT_TRUE(std::isnan(loaded.incomes.record(2).amount));
    // A name outside ASCII comes back the same after UTF-8 writing and reading.
    EXPECT_EQ(loaded.profileName, QString::fromUtf8("Zoë's café £ € budget"));
    EXPECT_EQ(loaded.history.entry(5), HistoryEntry {});
}

TEST_F(SessionFileTest, LoadingBindsTheProfileAndCountsItAsSaved)
{
    Profile profile = test::richProfile();
    // Saving to a path with no extension writes to, and binds the profile to, that path with
    // ".cfp" added.
    ASSERT_TRUE(saveSession(profile, pathOf("bound")).ok());
    EXPECT_EQ(profile.sessionPath, pathOf("bound.cfp"));

    Profile loaded = openProfile();
    // Loading replaces the open profile's path and counts it as saved, though openProfile marked
    // it unsaved.
    ASSERT_TRUE(loadSession(loaded, pathOf("bound")).ok());
    EXPECT_EQ(loaded.sessionPath, pathOf("bound.cfp"));
    EXPECT_TRUE(loaded.profileSaved);
}

TEST_F(SessionFileTest, LineEndsOfEveryKindEndATextLine)
{
    // The same profile with CR LF, lone LF, lone CR and NUL line ends.
    const QByteArray body = int32Bytes(0) + int32Bytes(0) + int32Bytes(1);
    const QByteArray account = int32Bytes(3) + floatBytes(5.0f) + floatBytes(6.0f);
    const QByteArray endings[] = { "\r\n", "\n", "\r", QByteArray(1, '\0') };
    for (const QByteArray& end : endings) {
        // An account is a name line, the four-byte type, a bank-name line, then balance and limit:
        // account.left(4) is the type 3, and mid(4) is the two floats.
        QByteArray bytes
            = "Name" + end + body + "Main" + end + account.left(4) + "Bank" + end + account.mid(4);
        // Ninety-nine history entries, each a date line and an action line.
        for (int k = 0; k < 99; ++k)
            bytes += "01/01/2010" + end + "Action" + end;
        const Result<Profile> read = readSession(bytes);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().profileName, "Name");
        ASSERT_EQ(read.value().bankCount(), 1);
        EXPECT_EQ(read.value().accounts.record(1), (BankAccount { "Main", 3, "Bank", 5.0f, 6.0f }));
        EXPECT_EQ(read.value().history.entry(99), (HistoryEntry { "01/01/2010", "Action" }));
    }
}

TEST_F(SessionFileTest, ALoneCarriageReturnTakesAFollowingLineFeedByteIntoTheLineEnd)
{
    // The name ends in a lone CR and the income count is 10, whose first byte
    // is byte 10: it is read as part of the line end, and every number after
    // it starts one byte later.
    const QByteArray bytes = "A\r" + int32Bytes(10) + int32Bytes(0) + int32Bytes(0);
    const Result<Profile> read = readSession(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().profileName, "A");
    EXPECT_EQ(read.value().incomeCount(), 0);

    // Any other byte after a lone CR is left for the next field.
    const Result<Profile> other
        = readSession("A\r" + int32Bytes(1) + int32Bytes(0) + int32Bytes(0));
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.value().incomeCount(), 1);
}

TEST_F(SessionFileTest, AFileCutShortLoadsWithTheMissingFieldsEmpty)
{
    Profile full = test::richProfile();
    const QByteArray bytes = writeSession(full);
    // Cut inside the first income's useCustom, after two of its four bytes.
    const qsizetype cut = header(full.profileName.toUtf8(), 2, 6, 2).size()
        + QByteArray("Wages / Salary\r\n\r\n").size() + 2;
    QByteArray shortened = bytes.left(cut);
    // The two bytes kept are 0x01 then 0x02; with the missing bytes read as zero, useCustom
    // becomes 0x0201.
    shortened[cut - 2] = 0x01;
    shortened[cut - 1] = 0x02;

    // A cut file still reads as a success: fields past the cut keep their defaults, while the
    // counts already read keep their values.
    const Result<Profile> read = readSession(shortened);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.value().incomeCount(), 2);
    ASSERT_EQ(read.value().expenseCount(), 6);
    EXPECT_EQ(read.value().incomes.record(1).title, "Wages / Salary");
    EXPECT_EQ(read.value().incomes.record(1).useCustom, 0x0201); // low-order bytes only
    EXPECT_EQ(read.value().incomes.record(1).amount, 0.0f);
    EXPECT_EQ(read.value().incomes.record(2), RecurringEntry {});
    EXPECT_EQ(read.value().accounts.record(2), BankAccount {});
    EXPECT_EQ(read.value().history, HistoryLog {});
}

TEST_F(SessionFileTest, AHistoryCutOffAfterTenEntriesLeavesTheRestEmpty)
{
    Profile full;
    for (int k = 1; k <= 99; ++k)
        full.history.entry(k) = { "11/08/2010", QStringLiteral("Line %1").arg(k) };
    const QByteArray bytes = writeSession(full);
    const qsizetype afterTen
        = header("", 0, 0, 0).size() + 10 * QByteArray("11/08/2010\r\nLine 1\r\n").size() + 1;
    const Result<Profile> read = readSession(bytes.left(afterTen));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().history.entry(10).actionText, "Line 10");
    for (int k = 11; k <= 99; ++k)
        EXPECT_EQ(read.value().history.entry(k), HistoryEntry {}) << "entry " << k;
}

TEST_F(SessionFileTest, ASmallerProfileSavedOverALargerFileLeavesOnlyItself)
{
    Profile large = test::richProfile();
    ASSERT_TRUE(saveSession(large, pathOf("reuse.cfp")).ok());
    Profile small;
    small.profileName = "Small";
    ASSERT_TRUE(saveSession(small, pathOf("reuse.cfp")).ok());

    // 415 is the empty profile's 410 bytes plus 5 for "Small", so nothing of the larger old file
    // is left after the new bytes.
    EXPECT_EQ(QFile(pathOf("reuse.cfp")).size(), 415);
    Profile loaded;
    ASSERT_TRUE(loadSession(loaded, pathOf("reuse.cfp")).ok());
    // Makes the paths match, so the comparison covers only what the file stores.
    small.sessionPath = loaded.sessionPath;
    EXPECT_EQ(loaded, small);
}

TEST_F(SessionFileTest, ImpossibleCountsAreRefusedAndTheOpenProfileIsKept)
{
    // For each of the three lists, counts above 100, negative counts and the int32 extremes are
    // all refused.
    const std::int32_t counts[] = { 101, -1, std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min() };
    const char* lists[] = { "income sources", "expenses", "bank accounts" };
    for (int position = 0; position < 3; ++position) {
        for (std::int32_t count : counts) {
            int values[3] = { 0, 0, 0 };
            values[position] = count;
            // The file holds only a header, so the count alone has to cause the refusal.
            test::writeBytes(pathOf("bad.cfp"), header("Bad", values[0], values[1], values[2]));

            Profile profile = openProfile();
            const SessionResult result = loadSession(profile, pathOf("bad.cfp"));
            EXPECT_FALSE(result.ok());
            EXPECT_TRUE(result.failure().message().contains(pathOf("bad.cfp")));
            // The message names the file and, in words, the list and the count it claims.
            EXPECT_TRUE(result.failure().message().contains(
                QStringLiteral("it claims %1 %2, where").arg(count).arg(lists[position])))
                << result.failure().message().toStdString();
            EXPECT_EQ(profile, openProfile());
        }
    }
}

TEST_F(SessionFileTest, FilesThatCannotBeReadAreRefusedAndTheOpenProfileIsKept)
{
    // A directory, a 17 MiB file and a FIFO, each named like a session file; every load must fail
    // with the path in its message.
    QDir(folder_.path()).mkdir("folder.cfp");
    QFile huge(pathOf("huge.cfp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(17 * 1024 * 1024));
    huge.close();
    // A pipe would block the reader until something writes to it.
    ASSERT_EQ(mkfifo(pathOf("pipe.cfp").toLocal8Bit().constData(), 0600), 0);

    for (const char* name : { "folder.cfp", "huge.cfp", "pipe.cfp" }) {
        Profile profile = openProfile();
        const SessionResult result = loadSession(profile, pathOf(name));
        EXPECT_FALSE(result.ok()) << name;
        EXPECT_TRUE(result.failure().message().contains(pathOf(name)))
            << result.failure().message().toStdString();
        EXPECT_EQ(profile, openProfile()) << name;
    }
}

TEST_F(SessionFileTest, AMissingFileGivesAnEmptyProfileBoundToItAndCreatesNothing)
{
    Profile profile = openProfile();
    // A missing file counts as success: the profile becomes empty and bound to "new.cfp", and
    // nothing is written.
    const SessionResult result = loadSession(profile, pathOf("new"));
    EXPECT_TRUE(result.ok());
    Profile expected;
    expected.sessionPath = pathOf("new.cfp");
    EXPECT_EQ(profile, expected);
    EXPECT_FALSE(QFile::exists(pathOf("new.cfp")));
}

TEST_F(SessionFileTest, AReadOnlyFileOpens)
{
    Profile saved = test::richProfile();
    ASSERT_TRUE(saveSession(saved, pathOf("locked.cfp")).ok());
    // Only read permission is left, and loading still succeeds.
    QFile::setPermissions(pathOf("locked.cfp"), QFile::ReadOwner | QFile::ReadGroup);
    Profile loaded;
    EXPECT_TRUE(loadSession(loaded, pathOf("locked.cfp")).ok());
    EXPECT_EQ(loaded, saved);
}

TEST_F(SessionFileTest, AFailedSaveChangesNothingAboutTheProfile)
{
    Profile profile = openProfile();
    // The folder does not exist, so the file cannot be made.
    const SessionResult result = saveSession(profile, pathOf("no such folder/x.cfp"));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.failure().message().contains(pathOf("no such folder/x.cfp")));
    EXPECT_EQ(profile, openProfile());
}

TEST_F(SessionFileTest, ASaveTheDiskCannotTakeWholeFailsAndKeepsTheOldFile)
{
    Profile old;
    old.profileName = "Old";
    ASSERT_TRUE(saveSession(old, pathOf("full.cfp")).ok());
    const QByteArray oldBytes = test::readBytes(pathOf("full.cfp"));

    // openProfile holds 2 incomes, 6 expenses and 2 accounts, well over 500 bytes with the
    // 410-byte base, so the save cannot fit under the limit. The lambda returns 0 only if the save
    // failed and the profile stayed as it was.
    const int status = test::runWithFileSizeLimit(500, [&] {
        Profile profile = openProfile();
        const SessionResult result = saveSession(profile, pathOf("full.cfp"));
        return !result.ok() && profile == openProfile() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    // The old file is still whole and unchanged.
    EXPECT_EQ(test::readBytes(pathOf("full.cfp")), oldBytes);
}

TEST_F(SessionFileTest, AnEmptyPathSavesToTheBoundFileOrTmpInTheCurrentFolder)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    Profile profile;
    // With no given path and no bound path, the save writes "tmp.cfp" in the current folder and
    // returns that relative name. The current folder is restored straight after the save.
    const SessionResult first = saveSession(profile, "");
    QDir::setCurrent(before);
    EXPECT_TRUE(first.ok());
    EXPECT_EQ(first.value(), "tmp.cfp");
    EXPECT_TRUE(QFile::exists(pathOf("tmp.cfp")));

    profile.sessionPath = pathOf("bound.cfp");
    // With a bound path, an empty given path saves there and returns the bound path.
    EXPECT_EQ(saveSession(profile, "").value(), pathOf("bound.cfp"));
    EXPECT_TRUE(QFile::exists(pathOf("bound.cfp")));
}

TEST(SessionFilePath, AppendsTheExtensionUnlessThePathEndsInItExactly)
{
    struct Case {
        const char* given;
        const char* sessionPath;
        const char* path;
    };
    // A given path wins over the bound one. ".cfp" is added unless the path ends in exactly
    // ".cfp", case included; ".cfp" on its own counts as ending in it.
    const Case cases[] = {
        { "", "", "tmp.cfp" },
        { "", "/home/sam/budget.cfp", "/home/sam/budget.cfp" },
        { "/home/sam/budget", "", "/home/sam/budget.cfp" },
        { "/home/sam/budget.cfp", "/other.cfp", "/home/sam/budget.cfp" },
        { "/home/sam/budget.CFP", "", "/home/sam/budget.CFP.cfp" },
        { "budget.cfpx", "", "budget.cfpx.cfp" },
        { ".cfp", "", ".cfp" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(sessionFilePath(c.given, c.sessionPath).toStdString(), c.path) << c.given;
}

TEST(SessionTexts, ReadEightBitTextsAsWindows1252AndWriteUtf8)
{
    struct Case {
        QByteArray stored;
        const char* text; // UTF-8
    };
    // Bytes that are not valid UTF-8 are read as Windows-1252, so 0xA3 becomes £ and 0x80 becomes
    // €. Valid UTF-8 stays UTF-8.
    const Case cases[] = {
        { "\xA3"
          "5 caf\xE9",
            "£5 café" },
        { "\x80 \x85 \x9F", "€ … Ÿ" },
        { "\xC2\xA3"
          "5 caf\xC3\xA9",
            "£5 café" },
        { "plain", "plain" },
    };
    for (const auto& c : cases) {
        const Result<Profile> read = readSession(header(c.stored, 0, 0, 0));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().profileName, QString::fromUtf8(c.text));
        // Either way, the first line written is the name in UTF-8 followed by CR LF.
        EXPECT_EQ(writeSession(read.value()).left(QByteArray(c.text).size() + 2), line(c.text));
    }
}

TEST(SessionTexts, ALeadingByteOrderMarkIsKeptAsPartOfTheText)
{
    const Result<Profile> read = readSession(header("\xEF\xBB\xBF"
                                                    "bom",
        0, 0, 0));
    ASSERT_TRUE(read.ok());
    // The three byte-order-mark bytes are read as U+FEFF and written back as the same bytes: 3 +
    // "bom" + CR LF makes 8.
    EXPECT_EQ(read.value().profileName, QChar(0xFEFF) + QStringLiteral("bom"));
    EXPECT_EQ(writeSession(read.value()).left(8),
        line("\xEF\xBB\xBF"
             "bom"));
}

TEST(SessionTexts, ALineBreakInATextIsWrittenAsABlankSoTheFileKeepsItsShape)
{
    Profile profile;
    // Fifteen characters: "two", CR LF, "lines", a NUL, then "here". Each of CR, LF and NUL
    // becomes one blank, so the line keeps fifteen characters plus its CR LF, seventeen bytes in
    // all.
    profile.profileName = QString::fromLatin1("two\r\nlines\0here", 15);
    EXPECT_EQ(writeSession(profile).left(17), line("two  lines here"));
}

} // namespace
} // namespace cashvane

/*
 * Checks that readWholeFile returns a file's bytes or a ReadFailure saying why not, and that
 * writeWholeFile creates a file and reports its outcome. Each ReadCase holds a maker that builds
 * the path inside a fresh temporary folder, the file kinds the read accepts, and the expected
 * problem or bytes. For TooLarge it also holds the size the failure must carry. The parameterised
 * test runs every row against a 16-byte limit. Two plain tests cover one write that succeeds and
 * one whose path cannot be created.
 */
#include "model/WholeFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include <sys/stat.h>

namespace cashvane {

// gtest finds this by argument lookup in the enum's namespace and uses it to print a ReadProblem
// as its underlying number in failure messages.
void PrintTo(ReadProblem problem, std::ostream* out)
{
    *out << "ReadProblem " << static_cast<int>(problem);
}

namespace {

// The limit every read case passes: the 16-byte case sits exactly on it and the 17-byte case one
// past it.
constexpr qint64 kLimit = 16;

// What is at the path a case reads, made in a fresh folder.
using Make = QString (*)(const QDir& folder);

// Writes the bytes to a file named "file" in the folder and returns its path. The cases call it
// from lambdas because Make is a plain function pointer, which only a captureless lambda converts
// to.
QString regularFile(const QDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath("file");
    test::writeBytes(path, bytes);
    return path;
}

// One row of the read table: how to make the path, which kinds readWholeFile is told to accept,
// and what it must return.
struct ReadCase {
    const char* name;
    Make make;
    FileKinds kinds;
    std::optional<ReadProblem> problem; // none when the file is read
    QByteArray bytes; // read, when there is no problem
    qint64 sizeBeforeReading; // for TooLarge: -1 when only the reading found it
};

// The rows step across the limit: 16 bytes are read, while 17 are refused with size 17 known
// before reading. The other rows cover an empty file, absent and dangling paths, and a folder and
// a pipe under RegularOnly. With Any, a folder fails only on reading, and /dev/zero is endless, so
// only the reading finds it too large and its size stays -1.
const ReadCase kCases[] = {
    { "AtTheLimit", [](const QDir& f) { return regularFile(f, QByteArray(kLimit, 'x')); },
        FileKinds::RegularOnly, std::nullopt, QByteArray(kLimit, 'x'), -1 },
    { "Empty", [](const QDir& f) { return regularFile(f, {}); }, FileKinds::RegularOnly,
        std::nullopt, {}, -1 },
    { "OneByteOverTheLimit",
        [](const QDir& f) { return regularFile(f, QByteArray(kLimit + 1, 'x')); },
        FileKinds::RegularOnly, ReadProblem::TooLarge, {}, kLimit + 1 },
    { "Missing", [](const QDir& f) { return f.filePath("absent"); }, FileKinds::RegularOnly,
        ReadProblem::Missing, {}, -1 },
    { "LinkToNothing",
        [](const QDir& f) {
            // The link's target is never created, so the path is a link to nothing.
            QFile::link(f.filePath("absent"), f.filePath("link"));
            return f.filePath("link");
        },
        FileKinds::RegularOnly, ReadProblem::BrokenLink, {}, -1 },
    { "Folder",
        [](const QDir& f) {
            // Under RegularOnly a folder is refused before any read, as Folder.
            f.mkdir("folder");
            return f.filePath("folder");
        },
        FileKinds::RegularOnly, ReadProblem::Folder, {}, -1 },
    { "FolderWhenAnyKindIsRead",
        [](const QDir& f) {
            // The same folder, but with Any the kind check passes and the failure comes from
            // reading it, reported as Unreadable.
            f.mkdir("folder");
            return f.filePath("folder");
        },
        FileKinds::Any, ReadProblem::Unreadable, {}, -1 },
    // Opening a pipe with no writer would block: it must be refused unopened.
    { "Pipe",
        [](const QDir& f) {
            // Creates a named pipe for the owner; toLocal8Bit turns the path into the byte form
            // the system call takes.
            mkfifo(f.filePath("pipe").toLocal8Bit().constData(), 0600);
            return f.filePath("pipe");
        },
        FileKinds::RegularOnly, ReadProblem::NotRegular, {}, -1 },
    { "EndlessDeviceWhenAnyKindIsRead", [](const QDir&) { return QStringLiteral("/dev/zero"); },
        FileKinds::Any, ReadProblem::TooLarge, {}, -1 },
};

class ReadWholeFile : public testing::TestWithParam<ReadCase> { };

TEST_P(ReadWholeFile, ReadsTheBytesOrSaysWhyNot)
{
    const ReadCase& c = GetParam();
    // Each case gets its own folder, removed when dir goes out of scope, so rows using the same
    // names inside never meet.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The maker runs just before the read, so the path is in the state the row describes.
    const Result<QByteArray, ReadFailure> read
        = readWholeFile(c.make(QDir(dir.path())), kLimit, c.kinds);
    // A row with no problem must succeed; if it fails, its reason is printed.
    if (!c.problem) {
        ASSERT_TRUE(read.ok()) << read.reason().toStdString();
        EXPECT_EQ(read.value(), c.bytes);
        return;
    }
    ASSERT_FALSE(read.ok());
    const ReadFailure& failure = read.failure();
    EXPECT_EQ(failure.problem, *c.problem);
    // failedFor must agree with the problem field, so both ways of asking about a failure are
    // checked.
    EXPECT_TRUE(failedFor(read, *c.problem));
    // Only TooLarge carries a size: 17 for the file over the limit, -1 for /dev/zero, whose size
    // only the reading finds.
    if (c.problem == ReadProblem::TooLarge) {
        EXPECT_EQ(failure.size, c.sizeBeforeReading);
    }
    // Missing, BrokenLink and Unreadable come from the system and must carry its message. Folder,
    // NotRegular and TooLarge must leave the reason empty.
    const bool systemSaysWhy = c.problem == ReadProblem::Missing
        || c.problem == ReadProblem::BrokenLink || c.problem == ReadProblem::Unreadable;
    EXPECT_EQ(!failure.reason.isEmpty(), systemSaysWhy) << failure.reason.toStdString();
}

// ValuesIn turns each row of kCases into one test instance, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Files, ReadWholeFile, testing::ValuesIn(kCases), test::CaseName());

TEST(WriteWholeFile, AWrittenFileHoldsTheBytesAndReportsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("file");
    // Writes five bytes; reading them back under the same 16-byte limit closes the round trip.
    const Result<void, WriteFailure> written = writeWholeFile(path, "bytes");
    ASSERT_TRUE(written.ok()) << written.reason().toStdString();
    EXPECT_EQ(outcomeOf(written), WriteOutcome::Written);
    EXPECT_EQ(readWholeFile(path, kLimit).value(), "bytes");
}

TEST(WriteWholeFile, AFileThatCannotBeMadeIsNotCreatedWithTheSystemsWords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder "no such folder" is never made, so the file inside it cannot be created.
    const QString path = QDir(dir.path()).filePath("no such folder/file");
    const Result<void, WriteFailure> written = writeWholeFile(path, "bytes");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure().outcome, WriteOutcome::NotCreated);
    // outcomeOf on the whole result must agree with the outcome stored in the failure.
    EXPECT_EQ(outcomeOf(written), WriteOutcome::NotCreated);
    EXPECT_FALSE(written.reason().isEmpty());
    // A failed create must leave nothing at the path.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace cashvane

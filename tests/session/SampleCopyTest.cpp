/*
 * Tests copySample, which copies the shipped sample profile into a data folder and returns the
 * path of the copy. Each case builds a temporary tree with the sample under share/samples and
 * earlier files under data/cashvane. It then checks which name the copy takes and that the copy
 * holds the sample's bytes. It also checks that every earlier file and the shipped sample keep
 * their bytes. A second test checks that refusals name the file and the cause.
 */
#include "session/SampleCopy.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// The length 15 is passed because the bytes hold zeros; built from the literal alone, the array
// would end at the first zero, and a copy cut short there would still compare equal.
const QByteArray kSample("Sam Reyes\r\n\x01\x00\x00\x00", 15);

// A shipped sample, and the user's data folder as earlier copies left it.
struct CopyCase {
    const char* name;
    std::vector<std::pair<QString, QByteArray>> before; // files already in the data folder
    QString copiedTo; // empty when the copy is refused
};

// A name ending in '/' in before is made as a folder rather than written as a file, and its bytes
// are not compared afterwards; a folder holding the plain name pushes the copy to "-2" just as a
// changed file does.
const CopyCase kCases[] = {
    { "FirstCopy", {}, "Sam_Reyes.cfp" },
    { "AnUnchangedCopyIsMadeAfresh", { { "Sam_Reyes.cfp", kSample } }, "Sam_Reyes.cfp" },
    { "AChangedCopyIsKept", { { "Sam_Reyes.cfp", "changed" } }, "Sam_Reyes-2.cfp" },
    { "ALongerCopyIsKept", { { "Sam_Reyes.cfp", kSample + "more" } }, "Sam_Reyes-2.cfp" },
    { "EveryChangedCopyIsKept",
        { { "Sam_Reyes.cfp", "changed" }, { "Sam_Reyes-2.cfp", "changed too" } },
        "Sam_Reyes-3.cfp" },
    { "AFolderOfTheNameIsPassedBy", { { "Sam_Reyes.cfp/", {} } }, "Sam_Reyes-2.cfp" },
};

class SampleCopyTest : public testing::TestWithParam<CopyCase> {
protected:
    // Each case gets a fresh tree, removed with root_, holding the shipped sample and an empty
    // data folder.
    SampleCopyTest()
    {
        QDir(root_.path()).mkpath("share/samples");
        QDir(root_.path()).mkpath("data/cashvane");
        test::writeBytes(shipped(), kSample);
    }

    QString shipped() const { return root_.filePath("share/samples/Sam_Reyes.cfp"); }
    // Given an empty name, this returns the data folder itself with its trailing slash, which is
    // the folder handed to copySample.
    QString data(const QString& name) const { return root_.filePath("data/cashvane/") + name; }

    QTemporaryDir root_;
};

TEST_P(SampleCopyTest, CopiesTheSampleWithoutTouchingAnyEarlierCopy)
{
    for (const auto& [name, bytes] : GetParam().before) {
        if (name.endsWith('/'))
            ASSERT_TRUE(QDir().mkpath(data(name)));
        else
            test::writeBytes(data(name), bytes);
    }
    const Result<QString> copy = copySample(shipped(), data({}));
    ASSERT_TRUE(copy.ok()) << copy.reason().toStdString();
    EXPECT_EQ(copy.value(), data(GetParam().copiedTo));
    EXPECT_EQ(test::readBytes(copy.value()), kSample);
    for (const auto& [name, bytes] : GetParam().before) {
        if (!name.endsWith('/')) {
            EXPECT_EQ(test::readBytes(data(name)), bytes) << name.toStdString();
        }
    }
    EXPECT_EQ(test::readBytes(shipped()), kSample);
}

INSTANTIATE_TEST_SUITE_P(Copies, SampleCopyTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<CopyCase>& c) { return std::string(c.param.name); });

TEST(SampleCopyRefusal, NamesTheFileAndTheCause)
{
    QTemporaryDir root;
    const QString sample = root.filePath("Sam_Reyes.cfp");
    test::writeBytes(sample, kSample);
    const struct {
        QString shipped;
        QString dataDir;
        QString error;
    } cases[] = {
        { root.filePath("missing.cfp"), root.filePath("data/"),
            "The sample profile \"" + root.filePath("missing.cfp")
                + "\" cannot be read: it is missing." },
        { root.path(), root.filePath("data/"),
            "The sample profile \"" + root.path() + "\" cannot be read: " },
        // Not even root can make a folder there.
        { sample, "/proc/cashvane-test/",
            "The sample profile cannot be copied: the folder \"/proc/cashvane-test\" cannot be "
            "made." },
    };
    for (const auto& c : cases) {
        const Result<QString> copy = copySample(c.shipped, c.dataDir);
        ASSERT_FALSE(copy.ok());
        // Only the start of each reason is compared, because the second case, a folder given as
        // the sample, fixes no cause after the colon.
        EXPECT_TRUE(copy.reason().startsWith(c.error)) << copy.reason().toStdString();
    }
}

} // namespace
} // namespace cashvane

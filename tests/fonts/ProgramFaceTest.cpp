#include "engine/ProgramFace.h"
#include "engine/chart/ChartText.h"
#include "ui/controls/LayoutFont.h"

#include <QDir>
#include <QRawFont>
#include <QTemporaryDir>

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// The face each of the program's own fonts ends up in, told by its file: the
// 'head' table holds the file's checksum and revision, so two faces of the
// same family and style differ in it. ctest runs these cases under the
// suite's fonts and again under other machines' fonts (tests/fonts/
// CMakeLists.txt); the answer must not change.
struct FaceCase {
    const char* name;
    QFont (*font)();
    const char* file; // in the program's face folder
};

const FaceCase kFaceCases[] = {
    { "Window", layoutFont, "LiberationSans-Regular.ttf" },
    { "ChartTitle", chartTitleFont, "LiberationSans-Bold.ttf" },
    { "ChartLegend", chartLegendFont, "LiberationSans-Regular.ttf" },
};

class ProgramFaceTest : public testing::TestWithParam<FaceCase> { };

TEST_P(ProgramFaceTest, IsTheLiberationSans2File)
{
    const QFont font = GetParam().font();
    const QRawFont resolved = QRawFont::fromFont(font);
    const QRawFont expected(QDir(programFaceFolder()).filePath(QLatin1String(GetParam().file)),
        font.pixelSize(), font.hintingPreference());
    ASSERT_TRUE(expected.isValid()) << "the program's face is not installed";
    ASSERT_TRUE(resolved.isValid());
    EXPECT_EQ(resolved.familyName(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(resolved.fontTable("head"), expected.fontTable("head"))
        << "resolved to " << resolved.familyName().toStdString() << " "
        << resolved.styleName().toStdString() << " of another file";
}

INSTANTIATE_TEST_SUITE_P(Fonts, ProgramFaceTest, testing::ValuesIn(kFaceCases), test::CaseName());

TEST(ProgramFaceLoad, SaysWhenTheFilesAreMissing)
{
    const QTemporaryDir empty;
    EXPECT_EQ(loadProgramFace(empty.path()), FaceLoad::Missing);
}

} // namespace
} // namespace cashvane

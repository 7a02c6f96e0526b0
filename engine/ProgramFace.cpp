#include "ProgramFace.h"

#include <QDir>
#include <QFontDatabase>

namespace cashvane {

namespace {

// Regular and bold for the windows and the chart; the report's own "Arial"
// comes to this family through fontconfig's aliases, in any of the four.
constexpr const char* kFaceFiles[] = {
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.ttf",
    "LiberationSans-BoldItalic.ttf",
};

} // namespace

QString programFaceFamily()
{
    return QStringLiteral("Liberation Sans");
}

QFont programFace(int pixelSize, QFont::Weight weight)
{
    QFont font(programFaceFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QString programFaceFolder()
{
    return QStringLiteral(CASHVANE_FACE_FOLDER);
}

FaceLoad loadProgramFace()
{
    return loadProgramFace(programFaceFolder());
}

FaceLoad loadProgramFace(const QString& folder)
{
    const QDir dir(folder);
    FaceLoad outcome = FaceLoad::Loaded;
    for (const char* file : kFaceFiles) {
        if (QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(file))) < 0)
            outcome = FaceLoad::Missing;
    }
    return outcome;
}

} // namespace cashvane

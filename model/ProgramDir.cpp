/*
 * Picks the folder of the program's shipped data by looking for a reports/ folder, first beside
 * the executable and then in ../share/cashvane.
 */
#include "ProgramDir.h"

#include <QDir>
#include <QFileInfo>

namespace cashvane {

namespace {

bool holdsProgramData(const QDir& folder)
{
    return QFileInfo(folder.filePath(QStringLiteral("reports"))).isDir();
}

} // namespace

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString findProgramDir(const QString& executableDir)
{
    const QDir beside(executableDir);
    const QDir installed(beside.filePath(QStringLiteral("../share/cashvane")));
    // A build tree wins when both folders hold reports/, and the executable's folder is the answer
    // even when neither does.
    if (!holdsProgramData(beside) && holdsProgramData(installed))
        return withTrailingSlash(installed.canonicalPath());
    return withTrailingSlash(beside.absolutePath());
}

} // namespace cashvane

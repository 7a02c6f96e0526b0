/*
 * Builds the folders from the caller's paths, with both user folders ending in a slash.
 */
#include "ProgramFolders.h"

namespace cashvane {

ProgramFolders programFolders(
    const QString& executableDir, const QString& homePath, const QString& dataPath)
{
    return { findProgramDir(executableDir), withTrailingSlash(homePath),
        withTrailingSlash(dataPath), {} };
}

} // namespace cashvane

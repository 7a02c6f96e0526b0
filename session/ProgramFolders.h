#pragma once

#include "model/ProgramDir.h"

#include <QString>

// Where the program finds what ships beside it and where it keeps the one
// file of its own. Both folders end in '/', so relative paths are appended.
namespace cashvane {

struct ProgramFolders {
    QString programDir; // holds help/, samples/ and reports/ (findProgramDir)
    QString homeDir; // the user's home: the temporary session file, file dialogs
    QString dataDir; // the user's own data folder: the copy of the sample, the reminders told
    QString settingsFile; // the user's settings (QSettings): the reminders'
};

// Names no settings file: the program's is Qt's to place
// (reminders/ReminderSettingsFile.h).
ProgramFolders programFolders(
    const QString& executableDir, const QString& homePath, const QString& dataPath);

} // namespace cashvane

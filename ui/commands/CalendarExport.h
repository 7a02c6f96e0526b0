#pragma once

#include "model/Calendar.h"
#include "model/Profile.h"
#include "ui/prompts/Prompts.h"

#include <QString>

// The Export Calendar command: asks where to, and writes every entry's due
// dates there as an iCalendar file, as `cashvane-cli calendar` does; a file
// that cannot be written is said in one message.
namespace cashvane {

// The chosen name, with ".ics" added when it does not end in it.
QString calendarExportPath(const QString& chosen);

void exportCalendar(
    Prompts& prompts, const Profile& profile, CalendarTime now, const QString& homeDir);

} // namespace cashvane

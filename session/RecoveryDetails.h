#pragma once

#include "ProcessIdentity.h"

#include "model/Calendar.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What goes beside a recovery copy, as a small JSON object:
//
//   { "sessionFile": "/home/sam/Budget.cfp", "profileName": "Sam Reyes",
//     "changed": 1765574400, "pid": 4711, "started": 1234567 }
//
// "sessionFile" is empty for a profile bound to no file, "changed" is the
// calendar time of the change, and "pid" and "started" name the program that
// wrote the copy (ProcessIdentity.h).
namespace cashvane {

struct RecoveryDetails {
    QString sessionFile;
    QString profileName;
    CalendarTime changed = 0;
    ProcessStamp writer;

    bool operator==(const RecoveryDetails&) const = default;
};

QByteArray recoveryDetailsJson(const RecoveryDetails& details);
// Nothing for bytes that are not such an object.
std::optional<RecoveryDetails> parseRecoveryDetails(const QByteArray& json);

// A copy's file names are its writer's: "<pid>-<started>.cfp" and ".json".
QString recoveryBaseName(const ProcessStamp& writer);

} // namespace cashvane

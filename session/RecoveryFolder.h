#pragma once

#include "RecoveryDetails.h"

#include <QString>

#include <vector>

// The recovery copies other programs left behind: a program that ended
// without closing properly (a crash, a kill, a power cut) leaves its copy in
// the recovery folder, and the next start offers it back. A copy whose
// program still runs is that program's and is never offered.
namespace cashvane {

struct AbandonedCopy {
    QString copyPath;
    QString detailsPath; // may not exist: a program killed between the two writes
    RecoveryDetails details; // from the details, or from the copy and its file name
};

// The copies whose program no longer runs, the newest change first.
std::vector<AbandonedCopy> abandonedCopies(const QString& folder);

// Removes the copy and its details.
void discardCopy(const AbandonedCopy& copy);

// Renames a copy that cannot be read, and its details, so that it is neither
// lost nor offered again; the new path of the copy, or empty when the rename
// failed.
QString moveAside(const AbandonedCopy& copy);

// Makes the copy this program's own (RecoveryCopy's names), which the
// program then keeps up to date; false when the rename failed.
bool adoptCopy(const AbandonedCopy& copy, const QString& copyPath, const QString& detailsPath);

} // namespace cashvane

#pragma once

#include <QString>

#include <optional>

// The last session: a one-line file in the user's home folder
// ("cfp_tmp.dat") naming the session file the profile was bound to when the
// program was last left, which the next start reopens. Only the way out
// writes it, and only for a bound profile.
namespace cashvane {

QString lastSessionFilePath(const QString& homeDir);

// Replaces the file with `sessionPath` and CR LF, encoded as the session
// file's texts are. A file that cannot be written whole is left as it was,
// and false comes back; the caller goes on without it.
bool recordLastSession(const QString& homeDir, const QString& sessionPath);

// The first line of the file, up to its first CR or LF; nothing when the file
// cannot be read, which marks a first session.
std::optional<QString> readLastSession(const QString& homeDir);

} // namespace cashvane

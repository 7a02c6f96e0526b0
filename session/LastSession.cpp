/*
 * Keeps the last session's path as one encoded line in a fixed file in the home folder, written
 * whole and read back under a size cap.
 */
#include "LastSession.h"

#include "SessionFileName.h"
#include "model/TextCodec.h"
#include "model/WholeFile.h"

#include <algorithm>

namespace cashvane {

namespace {

// The line names one path; a longer file is not one the program wrote.
constexpr qint64 kMaxFileBytes = 64 * 1024;

} // namespace

QString lastSessionFilePath(const QString& homeDir)
{
    return inFolder(homeDir, QStringLiteral("cfp_tmp.dat"));
}

bool recordLastSession(const QString& homeDir, const QString& sessionPath)
{
    // The CR LF ends the line that readLastSession later cuts at.
    const QByteArray line = encodeSessionText(sessionPath) + "\r\n";
    return writeWholeFile(lastSessionFilePath(homeDir), line).ok();
}

std::optional<QString> readLastSession(const QString& homeDir)
{
    Result<QByteArray, ReadFailure> file
        = readWholeFile(lastSessionFilePath(homeDir), kMaxFileBytes);
    if (!file.ok())
        return std::nullopt;
    QByteArray& line = file.value();
    // Only the bytes before the first CR or LF count, so "a\r\nb" reads as "a"; a file holding
    // neither is taken whole.
    const auto end
        = std::find_if(line.cbegin(), line.cend(), [](char c) { return c == '\r' || c == '\n'; });
    line.truncate(end - line.cbegin());
    return decodeSessionText(line);
}

} // namespace cashvane

#pragma once

#include <QString>

// A refusal is shown as one line of a message box or of the command line's
// error output, so it must say something and must not break that line.
inline bool isOneLineReason(const QString& reason)
{
    return !reason.isEmpty() && !reason.contains(u'\n') && !reason.contains(u'\r');
}

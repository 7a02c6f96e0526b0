#pragma once

#include "model/Result.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What the command line asks of the program: a window, with a session file
// to open or without, the help or the version. Anything else is refused with
// a reason, before any window or connection to the display is made. Qt's own
// options (-platform NAME and the like) are passed over here; QApplication
// takes them out of the arguments itself.
namespace cashvane {

struct StartRequest {
    enum class Action { Start, Help, Version };

    Action action = Action::Start;
    QString file; // Start: the session file to open, as an absolute path; empty for none
};

// `arguments` are the program's arguments after its name, as given. A refusal
// says why in one line.
Result<StartRequest> parseStartArguments(const std::vector<QByteArray>& arguments);

// The text of --help and of --version.
QString startUsage();
QString startVersion();

} // namespace cashvane

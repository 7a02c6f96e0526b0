#pragma once

#include <QString>
#include <QtGlobal>

// Telling a running program from one that ended and left its process id to
// another. Process ids are reused, so an id alone cannot say that the
// program that wrote it still runs: a process is known by its id together
// with the moment it started, which no later process with that id shares,
// or by its id and the program it runs. Linux's /proc answers both.
namespace cashvane {

struct ProcessStamp {
    qint64 pid = 0;
    quint64 started = 0; // clock ticks after boot, as /proc/<pid>/stat gives it

    bool operator==(const ProcessStamp&) const = default;
};

ProcessStamp thisProcess();

// Whether the process the stamp names is still running.
bool isRunning(const ProcessStamp& stamp);

// Whether process `pid` is running the program whose executable is named
// `program` ("cashvane").
bool runsProgram(qint64 pid, const QString& program);

} // namespace cashvane

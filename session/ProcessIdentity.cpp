#include "ProcessIdentity.h"

#include <QByteArray>
#include <QFile>

#include <optional>

#include <unistd.h>

namespace cashvane {

namespace {

// Field 22 of /proc/<pid>/stat, counted after the command's closing
// parenthesis, since the command itself may hold blanks and parentheses.
std::optional<quint64> startTimeOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.read(4096);
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0)
        return std::nullopt;
    // After ") " come field 3 (the state) and onwards; the start time is
    // field 22, the twentieth of them.
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    constexpr int kStartTimeField = 22 - 3;
    if (fields.size() <= kStartTimeField)
        return std::nullopt;
    bool ok = false;
    const quint64 started = fields[kStartTimeField].toULongLong(&ok);
    return ok ? std::optional<quint64>(started) : std::nullopt;
}

} // namespace

ProcessStamp thisProcess()
{
    const qint64 pid = ::getpid();
    return { pid, startTimeOf(pid).value_or(0) };
}

bool isRunning(const ProcessStamp& stamp)
{
    const std::optional<quint64> started = startTimeOf(stamp.pid);
    return stamp.pid > 0 && started && *started == stamp.started;
}

bool runsProgram(qint64 pid, const QString& program)
{
    // The command name, unlike the executable's path, can be read for
    // another user's process too; the kernel keeps its first 15 bytes.
    constexpr int kCommandBytes = 15;
    QFile command(QStringLiteral("/proc/%1/comm").arg(pid));
    if (pid <= 0 || !command.open(QIODevice::ReadOnly))
        return false;
    const QByteArray name = command.readAll().trimmed();
    return !name.isEmpty() && name == QFile::encodeName(program).left(kCommandBytes);
}

} // namespace cashvane

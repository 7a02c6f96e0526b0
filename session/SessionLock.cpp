#include "SessionLock.h"

#include "ProcessIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace cashvane {

namespace {

// A lock is held as long as its session file stays open, however long that
// is: it goes stale only when the process it names has ended.
std::unique_ptr<QLockFile> lockFor(const QString& sessionFile)
{
    auto lock = std::make_unique<QLockFile>(sessionLockPath(sessionFile));
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

QString sessionLockPath(const QString& sessionFile)
{
    const QFileInfo file(sessionFile);
    return file.dir().filePath(QStringLiteral(".%1.lock").arg(file.fileName()));
}

void SessionLock::hold(const QString& sessionFile)
{
    if (sessionFile == file_)
        return;
    lock_.reset();
    file_ = sessionFile;
    if (sessionFile.isEmpty())
        return;
    std::unique_ptr<QLockFile> lock = lockFor(sessionFile);
    // Qt takes over a stale lock only from a program of its own name; any
    // lock naming a process that has ended is ours to take.
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError
        && !heldElsewhere(sessionFile) && lock->removeStaleLockFile())
        lock->tryLock(0);
    if (lock->isLocked())
        lock_ = std::move(lock);
}

// The lock file is only read: looking must not take a lock another program
// is about to take, nor need a folder that can be written.
bool SessionLock::heldElsewhere(const QString& sessionFile) const
{
    if (lock_ && sessionFile == file_)
        return false;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lockFor(sessionFile)->getLockInfo(&pid, &host, &application))
        return false;
    if (host != QSysInfo::machineHostName())
        return true; // a program on another machine, sharing the folder
    // A process id alone is no proof: the program that took the lock may have
    // ended and left its id to another program.
    return pid != QCoreApplication::applicationPid() && runsProgram(pid, application);
}

} // namespace cashvane

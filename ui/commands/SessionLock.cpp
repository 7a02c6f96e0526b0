#include "SessionLock.h"

#include <QDir>
#include <QFileInfo>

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

void SessionLock::follow(const QString& sessionFile)
{
    if (sessionFile == file_)
        return;
    lock_.reset();
    file_ = sessionFile;
    if (sessionFile.isEmpty())
        return;
    std::unique_ptr<QLockFile> lock = lockFor(sessionFile);
    if (lock->tryLock(0))
        lock_ = std::move(lock);
}

bool SessionLock::heldElsewhere(const QString& sessionFile) const
{
    if (lock_ && sessionFile == file_)
        return false;
    const std::unique_ptr<QLockFile> probe = lockFor(sessionFile);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    return probe->error() == QLockFile::LockFailedError;
}

} // namespace cashvane

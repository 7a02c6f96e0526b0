#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// While a profile is bound to a session file, the program holds a lock file
// beside it (".Budget.cfp.lock" for "Budget.cfp"), naming this process. A
// second program about to open the same file can then ask first, instead of
// one window's save silently overwriting the other's. A lock left behind by
// a program that crashed names a process that is gone, and is taken over. A
// folder where no lock can be made (read-only) stops nothing: the file is
// just not guarded.
namespace cashvane {

QString sessionLockPath(const QString& sessionFile);

class SessionLock {
public:
    // Holds the lock of that session file, releasing the one held before;
    // an empty path holds none.
    void hold(const QString& sessionFile);

    // Whether another running program holds the lock of that session file.
    bool heldElsewhere(const QString& sessionFile) const;

    // The session file whose lock this program holds; empty for none.
    QString held() const { return lock_ ? file_ : QString(); }

private:
    QString file_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace cashvane

#pragma once

#include "ProcessIdentity.h"

#include "model/Calendar.h"
#include "model/Profile.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// This program's recovery copy: while the profile holds changes no file has,
// the whole profile is kept as a session file in the recovery folder, so a
// crash, a kill or a power cut loses nothing. Beside the copy goes what the
// next start needs to offer it back: the session file the profile belongs to,
// its name, the time of the change and the program that wrote it
// (RecoveryFolder.h reads them).
//
// Writing goes through the safe whole-file writer on a thread of its own, so
// a change does not wait for the disk. At most one write is under way: the
// copy on disk is the state of the last change or of the one before it, and
// once the writer is idle, the last. A copy that cannot be written is said,
// once until a write works again, and tried again at the next change.
namespace cashvane {

class RecoveryCopy {
public:
    // Told on the writer's thread why the copy could not be written: when a
    // write first fails, and again only after one has worked since.
    using FailureReport = std::function<void(const QString& reason)>;

    // REQUIRES: `folder` ends in a slash; it is made, with mode 0700, when
    // first written to.
    explicit RecoveryCopy(QString folder, FailureReport report = {});
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Keeps the copy in step with the profile: written when the profile has
    // unsaved changes that differ from the copy's, removed once it counts as
    // saved. `now` dates a change.
    void keepUpWith(const Profile& profile, CalendarTime now);
    // The changes were saved or discarded: the copy goes.
    void remove();
    // Returns once everything handed to the writer is on disk.
    void flush();

    QString folder() const { return folder_; }
    // Where this program's copy and its details are.
    QString copyPath() const;
    QString detailsPath() const;

private:
    struct Job {
        QByteArray session;
        QByteArray details;
        QString permissionsFrom; // the session file whose permissions the copy takes
        bool remove = false;
    };

    void post(Job job);
    void work();
    // Why the job could not be done; empty when it was.
    QString carryOut(const Job& job) const;
    void tell(const QString& problem);

    QString folder_;
    FailureReport report_;
    ProcessStamp self_;
    QByteArray lastSession_;
    QString lastBinding_;
    QString lastName_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    bool failing_ = false; // the writer's own: the last write failed and was said
    std::atomic<bool> lastWriteFailed_ = false;
    std::thread writer_;
};

} // namespace cashvane

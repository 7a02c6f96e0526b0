#include "RecoveryCopy.h"

#include "RecoveryDetails.h"

#include "model/SessionWriter.h"
#include "model/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cashvane {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The copy holds a person's finances: no one may read it whom the session
// file would not let, and no one at all but its owner when there is none.
QFileDevice::Permissions permissionsFor(const QString& sessionFile)
{
    if (sessionFile.isEmpty() || !QFileInfo::exists(sessionFile))
        return kOwnerOnly;
    return QFile::permissions(sessionFile)
        & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
}

// Why the folder cannot hold the copy; empty when it can.
QString makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder cannot be made");
    if (!QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return QStringLiteral("the folder's permissions cannot be set");
    return {};
}

} // namespace

RecoveryCopy::RecoveryCopy(QString folder, FailureReport report)
    : folder_(std::move(folder))
    , report_(std::move(report))
    , self_(thisProcess())
    , writer_([this] { work(); })
{
}

RecoveryCopy::~RecoveryCopy()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

QString RecoveryCopy::copyPath() const
{
    return folder_ + recoveryBaseName(self_) + QStringLiteral(".cfp");
}

QString RecoveryCopy::detailsPath() const
{
    return folder_ + recoveryBaseName(self_) + QStringLiteral(".json");
}

void RecoveryCopy::keepUpWith(const Profile& profile, CalendarTime now)
{
    if (profile.profileSaved) {
        remove();
        return;
    }
    QByteArray session = writeSession(profile);
    if (session == lastSession_ && profile.sessionPath == lastBinding_
        && profile.profileName == lastName_ && !lastWriteFailed_)
        return;
    lastSession_ = session;
    lastBinding_ = profile.sessionPath;
    lastName_ = profile.profileName;
    const RecoveryDetails details { profile.sessionPath, profile.profileName, now, self_ };
    post({ std::move(session), recoveryDetailsJson(details), profile.sessionPath, false });
}

void RecoveryCopy::remove()
{
    if (lastSession_.isNull())
        return;
    lastSession_ = QByteArray();
    lastBinding_.clear();
    lastName_.clear();
    post({ {}, {}, {}, true });
}

void RecoveryCopy::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

// One write at a time: a change waits until the write of the change before
// it is done, so the copy on disk is never more than one change behind, even
// when changes come faster than the disk takes them. A person never waits:
// no one makes changes that fast.
void RecoveryCopy::post(Job job)
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
    pending_ = std::move(job);
    lock.unlock();
    wake_.notify_one();
}

void RecoveryCopy::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_)
            return;
        const Job job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        tell(carryOut(job));
        lock.lock();
        busy_ = false;
        if (!pending_)
            idle_.notify_all();
    }
}

// The copy is written before its details, so details never describe a copy
// that is not there; a copy without details is still offered back.
QString RecoveryCopy::carryOut(const Job& job) const
{
    if (job.remove) {
        QFile::remove(detailsPath());
        QFile::remove(copyPath());
        return {};
    }
    if (QString problem = makeFolder(folder_); !problem.isEmpty())
        return problem;
    const auto copy = writeWholeFile(copyPath(), job.session);
    if (!copy.ok())
        return copy.reason();
    QFile::setPermissions(copyPath(), permissionsFor(job.permissionsFrom));
    // Without its details the copy is still offered back: not worth a word.
    if (writeWholeFile(detailsPath(), job.details).ok())
        QFile::setPermissions(detailsPath(), kOwnerOnly);
    return {};
}

// A disk that stays full fails every write: the user hears of it once, and
// again only once a write has worked in between.
void RecoveryCopy::tell(const QString& problem)
{
    lastWriteFailed_ = !problem.isEmpty();
    if (problem.isEmpty()) {
        failing_ = false;
        return;
    }
    if (!failing_ && report_)
        report_(problem);
    failing_ = true;
}

} // namespace cashvane

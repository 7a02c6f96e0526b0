/*
 * Sends each reminder as an asynchronous Notify call and counts calls still outstanding in
 * waiting_. When a call finishes or times out, its watcher passes success to the caller's Answer
 * and lowers the count. waitForAnswers runs a local event loop that answered() quits once the
 * count reaches zero.
 */
#include "DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QVariantMap>

namespace cashvane {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kApplication = QStringLiteral("Orbelin Cashvane");
const QString kIcon = QStringLiteral("cashvane");

// The service's own default: how long a notification stays is the
// desktop's choice.
constexpr int kDesktopsTimeout = -1;

QDBusMessage notifyCall(const Reminder& reminder)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Lets the desktop group the notifications under the program's launcher.
    const QVariantMap hints {
        { QStringLiteral("desktop-entry"), QStringLiteral("example.orbelin.Cashvane") },
    };
    // Notify's arguments in order: application name, id to replace (0 for a new one), icon,
    // summary, body, actions, hints, expiry.
    call << kApplication << 0u << kIcon << reminder.summary << reminder.body << QStringList()
         << hints << kDesktopsTimeout;
    return call;
}

} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, std::chrono::milliseconds timeout)
    : bus_(std::move(bus))
    , timeout_(timeout)
{
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::notify(const Reminder& reminder, Answer answer)
{
    if (!bus_.isConnected()) {
        // With no connection the answer is given at once and nothing is counted.
        answer(false);
        return;
    }
    ++waiting_;
    // Owned by calls_, so watchers still waiting are deleted along with this object, and their
    // lambdas, whose context is calls_, never run afterwards.
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(notifyCall(reminder), static_cast<int>(timeout_.count())), &calls_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
        [this, watcher, answer = std::move(answer)] {
            // deleteLater, because the watcher is still emitting this signal.
            watcher->deleteLater();
            // A timed-out call finishes as an error, so it counts as not shown.
            answer(!watcher->isError());
            answered();
        });
}

void DesktopNotifications::answered()
{
    --waiting_;
    if (waiting_ == 0 && loop_)
        loop_->quit();
}

void DesktopNotifications::waitForAnswers()
{
    // Without this check, a loop with no pending call would have nothing to quit it.
    if (waiting_ == 0)
        return;
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

} // namespace cashvane

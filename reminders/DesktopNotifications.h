#pragma once

#include "Notifier.h"

#include <QDBusConnection>
#include <QObject>

#include <chrono>

class QEventLoop;

// Reminders as the desktop's notifications: the freedesktop Notifications
// service on a D-Bus connection, the session bus for the program. Every call
// is made without waiting, and one the service does not answer in time
// counts as not shown, so no caller ever hangs on a desktop without the
// service: there, nothing is shown and nothing is said.
namespace cashvane {

class DesktopNotifications final : public Notifier {
public:
    explicit DesktopNotifications(
        QDBusConnection bus, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void notify(const Reminder& reminder, Answer answer) override;

    // Runs the event loop until every notification sent has its answer.
    void waitForAnswers();

private:
    void answered();

    QDBusConnection bus_;
    std::chrono::milliseconds timeout_;
    QObject calls_; // parent of the calls still waiting for their answers
    int waiting_ = 0;
    QEventLoop* loop_ = nullptr;
};

} // namespace cashvane

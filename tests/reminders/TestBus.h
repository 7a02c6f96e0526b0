#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <vector>

// A session bus of the test's own, and the desktop's notification service
// as a test plays it: it records every notification it is sent. The bus
// starts no service of itself, so a test without the recording service
// sees a desktop that has none.
namespace cashvane::test {

class TestBus {
public:
    TestBus();
    ~TestBus();
    TestBus(const TestBus&) = delete;
    TestBus& operator=(const TestBus&) = delete;

    bool isRunning() const { return !address_.isEmpty(); }
    QString address() const { return address_; }

    // A new connection to the bus, as a program makes one at start.
    QDBusConnection connect();

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    std::vector<QString> connections_;
};

struct Notification {
    QString application;
    QString summary;
    QString body;
};

class RecordingNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Serves on its own connection to the bus; whether the name was taken.
    bool serve(TestBus& bus);

    const std::vector<Notification>& received() const { return received_; }

public Q_SLOTS:
    uint Notify(const QString& application, uint replaces, const QString& icon,
        const QString& summary, const QString& body, const QStringList& actions,
        const QVariantMap& hints, int timeout);

private:
    std::vector<Notification> received_;
};

} // namespace cashvane::test

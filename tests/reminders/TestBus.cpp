/*
 * Starts a private dbus-daemon for the tests and plays the desktop's notification service on it.
 * The constructor writes a bus config into its own temporary folder, starts the daemon with it and
 * reads the address the daemon prints. connect() hands out named connections to that address, and
 * the destructor closes them all before killing the daemon. RecordingNotifications registers
 * itself on one such connection under the org.freedesktop.Notifications name and keeps each Notify
 * call it gets.
 */
#include "TestBus.h"

#include <QFile>

namespace cashvane::test {

namespace {

// A session bus listening in the test's folder, with no folder of services
// to start on demand.
QByteArray busConfig(const QString& folder)
{
    // The policy lets any connection own any name and send anywhere, so the test's service can
    // claim the notifications name.
    return QByteArrayLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                             "Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n  <type>session</type>\n  <listen>unix:dir=")
        + folder.toUtf8()
        + QByteArrayLiteral("</listen>\n  <policy context=\"default\">\n"
                            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                            "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
                            "  </policy>\n</busconfig>\n");
}

} // namespace

TestBus::TestBus()
{
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    // When the config cannot be written, the daemon is never started and the address stays empty.
    if (!file.open(QIODevice::WriteOnly) || file.write(busConfig(folder_.path())) < 0)
        return;
    file.close();
    // --nofork keeps the daemon a child of daemon_, so kill() reaches it; --print-address=1 writes
    // the address to stdout.
    daemon_.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") });
    // The daemon prints its address once it listens.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(30'000)) { }
    // The trailing newline is trimmed; if no line came within 30 seconds, the address is empty.
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

TestBus::~TestBus()
{
    // Named connections are closed before the daemon dies.
    for (const QString& name : connections_)
        QDBusConnection::disconnectFromBus(name);
    daemon_.kill();
    daemon_.waitForFinished();
}

QDBusConnection TestBus::connect()
{
    // Names are numbered by count, so each call opens a fresh connection instead of getting back
    // one already open under that name.
    const QString name = QStringLiteral("test-bus-%1").arg(connections_.size());
    connections_.push_back(name);
    return QDBusConnection::connectToBus(address_, name);
}

bool RecordingNotifications::serve(TestBus& bus)
{
    QDBusConnection connection = bus.connect();
    // A Notify call reaches this object only when both the object path and the service name are in
    // place; either failing makes serve() return false.
    return connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
               QDBusConnection::ExportAllSlots)
        && connection.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

uint RecordingNotifications::Notify(const QString& application, uint, const QString&,
    const QString& summary, const QString& body, const QStringList&, const QVariantMap&, int)
{
    received_.push_back({ application, summary, body });
    // The id returned is the count so far, 1 for the first call; the icon, replaced id, actions,
    // hints and timeout are ignored.
    return static_cast<uint>(received_.size());
}

} // namespace cashvane::test

/*
 * Turns recovery details into one compact JSON line and back, and builds a copy's file base name
 * from the stamp of its writing process.
 */
#include "RecoveryDetails.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace cashvane {

QByteArray recoveryDetailsJson(const RecoveryDetails& details)
{
    // "started" is written as a decimal string because a quint64 can exceed what a JSON double
    // holds exactly; the parser reads it back with toULongLong.
    const QJsonObject object {
        { QStringLiteral("sessionFile"), details.sessionFile },
        { QStringLiteral("profileName"), details.profileName },
        { QStringLiteral("changed"), static_cast<qint64>(details.changed) },
        { QStringLiteral("pid"), details.writer.pid },
        { QStringLiteral("started"), QString::number(details.writer.started) },
    };
    // Compact output plus a newline keeps the whole object on one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + "\n";
}

std::optional<RecoveryDetails> parseRecoveryDetails(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue sessionFile = object.value(QStringLiteral("sessionFile"));
    const QJsonValue profileName = object.value(QStringLiteral("profileName"));
    const QJsonValue changed = object.value(QStringLiteral("changed"));
    const QJsonValue pid = object.value(QStringLiteral("pid"));
    bool startedOk = false;
    const quint64 started
        = object.value(QStringLiteral("started")).toString().toULongLong(&startedOk);
    // Every field must be present with its JSON type; a missing key yields an undefined value that
    // fails its check, so a partial object yields nothing.
    if (!sessionFile.isString() || !profileName.isString() || !changed.isDouble() || !pid.isDouble()
        || !startedOk)
        return std::nullopt;
    return RecoveryDetails { sessionFile.toString(), profileName.toString(), changed.toInteger(),
        { pid.toInteger(), started } };
}

QString recoveryBaseName(const ProcessStamp& writer)
{
    // Writer pid 4711, started 1234567, gives "4711-1234567".
    return QStringLiteral("%1-%2").arg(writer.pid).arg(writer.started);
}

} // namespace cashvane

#include "EventIds.h"

#include "model/ListKindNames.h"

#include <QCryptographicHash>

#include <map>

namespace cashvane {

namespace {

// Fixed words rather than the enum's numbers, so that the UIDs do not hang on
// the order the enum happens to list them in.
QString rhythmKey(Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Once:
        return QStringLiteral("once");
    case Rhythm::Daily:
        return QStringLiteral("daily");
    case Rhythm::Weekly:
        return QStringLiteral("weekly");
    case Rhythm::Fortnightly:
        return QStringLiteral("fortnightly");
    case Rhythm::Monthly:
        return QStringLiteral("monthly");
    case Rhythm::Yearly:
        return QStringLiteral("yearly");
    }
    return {};
}

QByteArray identityOf(const DueEntry& entry)
{
    // The unit separator cannot be typed into a name, so no two identities
    // run together into the same bytes.
    const QChar separator(0x1f);
    return (QString(namesOf(entry.payment.list).key) + separator + entry.payment.name + separator
        + rhythmKey(entry.schedule.rhythm) + separator + entry.schedule.start.toString(Qt::ISODate)
        + separator)
        .toUtf8();
}

} // namespace

std::vector<QString> eventUids(const DuePlan& plan)
{
    std::vector<QString> uids;
    uids.reserve(plan.entries.size());
    std::map<QByteArray, int> seen;
    for (const DueEntry& entry : plan.entries) {
        QByteArray identity = identityOf(entry);
        const int alike = seen[identity]++;
        identity += QByteArray::number(alike);
        const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256);
        uids.push_back(QString::fromLatin1(hash.toHex().left(32)) + QStringLiteral("@cashvane"));
    }
    return uids;
}

} // namespace cashvane

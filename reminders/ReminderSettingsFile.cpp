#include "ReminderSettingsFile.h"

#include <QSettings>

namespace cashvane {

namespace {

const QString kBillDays = QStringLiteral("reminders/billDays");
const QString kOverLimit = QStringLiteral("reminders/overLimit");

} // namespace

QString programSettingsFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orbelin"),
        QStringLiteral("cashvane"))
        .fileName();
}

ReminderSettings readReminderSettings(const QString& file)
{
    const QSettings store(file, QSettings::NativeFormat);
    const ReminderSettings defaults;
    bool number = false;
    const int days = store.value(kBillDays).toInt(&number);
    return withinLimits({ number ? days : defaults.billDays,
        store.value(kOverLimit, defaults.overLimit).toBool() });
}

bool writeReminderSettings(const QString& file, const ReminderSettings& settings)
{
    QSettings store(file, QSettings::NativeFormat);
    store.setValue(kBillDays, settings.billDays);
    store.setValue(kOverLimit, settings.overLimit);
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace cashvane

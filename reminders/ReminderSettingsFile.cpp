/*
 * Stores the reminder settings and the forecast horizon in one native-format QSettings file. Each
 * function opens the file afresh, so a write from one process is seen by the next read in another.
 * Missing or malformed values fall back to the defaults, and the horizon is kept as a short word
 * rather than the enum's number.
 */
#include "ReminderSettingsFile.h"

#include <QSettings>

#include <array>

namespace cashvane {

namespace {

// The keys are group/name paths inside the file; renaming one strands every value already written
// under the old name.
const QString kBillDays = QStringLiteral("reminders/billDays");
const QString kOverLimit = QStringLiteral("reminders/overLimit");
const QString kHorizon = QStringLiteral("forecast/horizon");

// The words the file keeps each horizon by, so that an edited or older file
// reads as what it says.
struct HorizonWord {
    Horizon horizon;
    QLatin1StringView word;
};

constexpr std::array kHorizonWords { HorizonWord { Horizon::ThreeMonths, QLatin1StringView("3m") },
    HorizonWord { Horizon::SixMonths, QLatin1StringView("6m") },
    HorizonWord { Horizon::OneYear, QLatin1StringView("1y") },
    HorizonWord { Horizon::TwoYears, QLatin1StringView("2y") },
    HorizonWord { Horizon::FiveYears, QLatin1StringView("5y") } };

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
    // The ok flag tells a stored number from a missing or non-numeric value: a missing key gives
    // an invalid variant whose conversion fails, so "abc" or no entry at all yields
    // defaults.billDays, while a stored 0 is kept and then passed to withinLimits.
    const int days = store.value(kBillDays).toInt(&number);
    return withinLimits({ number ? days : defaults.billDays,
        store.value(kOverLimit, defaults.overLimit).toBool() });
}

bool writeReminderSettings(const QString& file, const ReminderSettings& settings)
{
    QSettings store(file, QSettings::NativeFormat);
    store.setValue(kBillDays, settings.billDays);
    store.setValue(kOverLimit, settings.overLimit);
    // sync() forces the write now, so status() reports a failure to the caller instead of it
    // surfacing later or never.
    store.sync();
    return store.status() == QSettings::NoError;
}

Horizon readForecastHorizon(const QString& file)
{
    const QString word = QSettings(file, QSettings::NativeFormat).value(kHorizon).toString();
    // A word not in the table, such as "4y", matches nothing and falls through to the default.
    for (const HorizonWord& known : kHorizonWords) {
        if (word == known.word)
            return known.horizon;
    }
    return kDefaultHorizon;
}

bool writeForecastHorizon(const QString& file, Horizon horizon)
{
    QSettings store(file, QSettings::NativeFormat);
    // A horizon missing from the table sets nothing, and the file keeps its previous word.
    for (const HorizonWord& known : kHorizonWords) {
        if (known.horizon == horizon)
            store.setValue(kHorizon, QString(known.word));
    }
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace cashvane

#pragma once

#include "engine/due/Reminders.h"
#include "engine/forecast/DailyForecast.h"

#include <QString>

// The reminder settings, kept with QSettings under the program's maker's
// name ("Orbelin"), so the window and the command line share them.
namespace cashvane {

// ~/.config/Orbelin/cashvane.conf, as QSettings places the user's settings.
// The program names no organisation for itself: that would move its data
// folder, which holds the user's copy of the sample.
QString programSettingsFile();

// The settings in the file, the defaults for what it does not hold, within
// their limits.
ReminderSettings readReminderSettings(const QString& file);

// Whether they were written.
bool writeReminderSettings(const QString& file, const ReminderSettings& settings);

// How far the Forecast page, What If and Import Statement look ahead, kept
// beside the reminders' settings; the default where the file holds none or
// one this program does not know.
Horizon readForecastHorizon(const QString& file);

// Whether it was written.
bool writeForecastHorizon(const QString& file, Horizon horizon);

} // namespace cashvane

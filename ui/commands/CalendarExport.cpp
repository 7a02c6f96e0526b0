/*
 * Runs the Export Calendar command: it asks for a target file, adds the ".ics" extension when
 * needed, and writes the profile's due plan as one whole iCalendar file. The file is stamped with
 * the profile name and the current local time converted to UTC. Cancelling the dialog writes
 * nothing, success shows no message, and a failed write is reported with its path and reason.
 */
#include "CalendarExport.h"

#include "engine/due/CalendarFile.h"
#include "model/WholeFile.h"
#include "session/SessionFileName.h"

#include <QDateTime>

namespace cashvane {

namespace {

const QString kTitle = QStringLiteral("Export Calendar..");

// The program's clock counts local time.
QDateTime utcOf(CalendarTime time)
{
    // Splits the time into its calendar day and the seconds since that day's local midnight; for
    // 09:30 this is 34200 seconds, so QTime(0,0).addSecs gives 09:30 on that date, and this local
    // time is then converted to UTC.
    const CalendarDate date = dateOf(time);
    const CalendarTime second = time - calendarTime(date.year, date.month, date.day, 0, 0, 0);
    return QDateTime(QDate(date.year, date.month, date.day),
        QTime(0, 0).addSecs(static_cast<int>(second)), Qt::LocalTime)
        .toUTC();
}

QString proposedPath(const Profile& profile, const QString& homeDir)
{
    // When no file name can be proposed from the profile name, the dialog opens in the home folder
    // itself instead of on a file there.
    const QString name = proposedFileName(profile.profileName);
    return name.isEmpty() ? homeDir : inFolder(homeDir, name + QStringLiteral(".ics"));
}

} // namespace

QString calendarExportPath(const QString& chosen)
{
    // The check ignores case, so "plan.ICS" is kept as it is while "plan" becomes "plan.ics".
    if (chosen.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".ics");
}

void exportCalendar(
    Prompts& prompts, const Profile& profile, CalendarTime now, const QString& homeDir)
{
    const QString chosen = prompts.saveFileName(
        kTitle, proposedPath(profile, homeDir), QStringLiteral("iCalendar | *.ics"));
    // An empty answer means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    const QString path = calendarExportPath(chosen);
    const CalendarFileOptions options { profile.profileName, utcOf(now), std::nullopt };
    const auto written = writeWholeFile(path, calendarFile(duePlan(profile), options));
    if (written.ok())
        return;
    prompts.message(Tone::Error, QStringLiteral("Error"),
        QStringLiteral("The calendar could not be written to...\n%1\n%2")
            .arg(path, written.failure().reason),
        Buttons::Ok);
}

} // namespace cashvane

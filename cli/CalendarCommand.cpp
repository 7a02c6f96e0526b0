#include "CountOption.h"
#include "Output.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "engine/due/CalendarFile.h"
#include "model/SessionFile.h"

#include <QFileInfo>

namespace cashvane::cli {

namespace {

const QString kCalendarCommand = QStringLiteral("calendar");

// Up to a year's notice; 0 alarms at the start of the day itself.
constexpr CountRange kAlarmDays { 0, 0, 366 };

// Whether -o names the session file itself, which the calendar would replace.
bool sameFile(const QString& out, const QString& session)
{
    const QFileInfo outInfo(out);
    const QFileInfo sessionInfo(session);
    if (outInfo.exists())
        return outInfo.canonicalFilePath() == sessionInfo.canonicalFilePath();
    return outInfo.absoluteFilePath() == sessionInfo.absoluteFilePath();
}

} // namespace

int writeCalendar(const QStringList& words)
{
    const std::optional<SessionInput> input = readSessionInput(
        { kCalendarCommand, QStringLiteral("calendar FILE.cfp -o OUT.ics [--alarm-days N]"),
            { QStringLiteral("-o"), QStringLiteral("--alarm-days") }, QStringLiteral("OUT.ics") },
        words);
    if (!input)
        return kFailure;
    const QString session = sessionFilePath(input->arguments.positional[0], {});
    if (sameFile(*input->out, session))
        return fail(QStringLiteral("%1: -o \"%2\" is the session file itself")
                        .arg(kCalendarCommand, *input->out));
    CalendarFileOptions options;
    if (input->arguments.option(QStringLiteral("--alarm-days"))) {
        const std::optional<int> days = countOption(
            input->arguments, kCalendarCommand, QStringLiteral("--alarm-days"), kAlarmDays);
        if (!days)
            return kFailure;
        options.alarmDaysBefore = *days;
    }
    options.calendarName = input->profile.profileName;
    // The events say when they were last changed: when the session file was,
    // so the same file always gives the same calendar.
    options.stamp = QFileInfo(session).lastModified().toUTC();
    return writeResult(input->out, calendarFile(duePlan(input->profile), options));
}

} // namespace cashvane::cli

#include "Output.h"
#include "SessionInput.h"
#include "Subcommands.h"

#include "reminders/DesktopNotifications.h"
#include "reminders/ReminderRound.h"
#include "reminders/ReminderSettingsFile.h"
#include "session/LastSession.h"
#include "session/ReminderRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace cashvane::cli {

namespace {

const QString kUsage = QStringLiteral("due --notify [FILE.cfp] [--now T]");

// The folder the program keeps its own data in (~/.local/share/cashvane),
// which it names after itself.
QString programDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/cashvane/");
}

// The words with the last session's file put first when they name no file;
// nothing when there is no last session.
std::optional<QStringList> withSessionFile(const QStringList& words)
{
    const Result<Arguments> parsed = parseArguments(words, { QStringLiteral("--now") }, 0);
    if (!parsed.ok())
        return words; // reading them again says what is wrong
    const std::optional<QString> last = readLastSession(QDir::homePath());
    if (!last || last->isEmpty())
        return std::nullopt;
    return QStringList { *last } + words;
}

QtMessageHandler qtsOwnHandler = nullptr;

// Qt's own warnings about the session bus, such as a reply that arrives while
// the program ends, are no business of a daily timer's: it says nothing
// unless something fails. Critical messages still go where Qt sends them.
void withoutQtWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtsOwnHandler)
        qtsOwnHandler(type, context, message);
}

} // namespace

int notifyDue(const QStringList& words)
{
    const std::optional<QStringList> withFile = withSessionFile(words);
    // Nothing was ever open: there is nothing to remind of, and a daily
    // timer has nothing to fail at.
    if (!withFile)
        return kSuccess;
    const std::optional<SessionInput> input = readSessionInput(
        { QStringLiteral("due --notify"), kUsage, { QStringLiteral("--now") }, {} }, *withFile);
    if (!input)
        return kFailure;
    int argumentCount = 1;
    char name[] = "cashvane-cli";
    char* arguments[] = { name, nullptr };
    qtsOwnHandler = qInstallMessageHandler(withoutQtWarnings);
    const QCoreApplication application(argumentCount, arguments);
    DesktopNotifications notifications(QDBusConnection::sessionBus());
    sendReminders(input->profile, input->now,
        { programSettingsFile(), reminderRecordPath(programDataDir()) }, notifications);
    notifications.waitForAnswers();
    return kSuccess;
}

} // namespace cashvane::cli

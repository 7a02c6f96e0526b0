// cashvane [FILE]: the desktop program. Its own files are the temporary
// session file in the home folder, a lock beside the open session file, the
// reminder settings (ReminderSettingsFile.h) and, in the user's data folder,
// the record of the reminders told and, once the user takes the sample, a
// copy of it.
#include "EndingSignals.h"
#include "Program.h"
#include "StartArguments.h"
#include "engine/ProgramFace.h"
#include "engine/WorkingMemory.h"
#include "reminders/DesktopNotifications.h"
#include "reminders/ReminderSettingsFile.h"
#include "ui/controls/ProgramStyle.h"
#include "ui/prompts/QtPrompts.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <QStandardPaths>

#include <cstdio>
#include <random>

namespace {

constexpr int kBadArguments = 2;

int print(std::FILE* stream, const QString& text, int status)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written
        = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream)
            == static_cast<std::size_t>(bytes.size())
        && std::fflush(stream) == 0;
    return written ? status : kBadArguments;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<QByteArray> arguments(argv + 1, argv + argc);
    const cashvane::Result<cashvane::StartRequest> parsed
        = cashvane::parseStartArguments(arguments);
    if (!parsed.ok())
        return print(stderr, QStringLiteral("cashvane: %1\n").arg(parsed.reason()), kBadArguments);
    const cashvane::StartRequest& request = parsed.value();
    switch (request.action) {
    case cashvane::StartRequest::Action::Start:
        break;
    case cashvane::StartRequest::Action::Help:
        return print(stdout, cashvane::startUsage(), 0);
    case cashvane::StartRequest::Action::Version:
        return print(stdout, cashvane::startVersion(), 0);
    }

    // The window's fixed layout counts its own menu bar: moved into a
    // desktop-wide one, it would leave a blank strip under the controls. Not
    // looking for a desktop-wide menu bar also spares the start a question to
    // the session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    cashvane::keepMemoryBetweenPasses();
    QApplication application(argc, argv);
    // Names the user's data folder (~/.local/share/cashvane), whatever the
    // executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("cashvane"));
    // Lets the desktop match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orbelin.Cashvane"));
    // Before the window measures any text: its layout is made for this face.
    cashvane::loadProgramFace();
    cashvane::installProgramStyle(application);
    cashvane::QtPrompts prompts;
    cashvane::ProgramFolders folders
        = cashvane::programFolders(QCoreApplication::applicationDirPath(), QDir::homePath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    folders.settingsFile = cashvane::programSettingsFile();
    // Before the program, which sends through it until it ends.
    cashvane::DesktopNotifications notifications(QDBusConnection::sessionBus());
    cashvane::Program program(std::move(folders), prompts, cashvane::realDesktop(), cashvane::now(),
        cashvane::now, std::make_unique<cashvane::SeededRandom>(std::random_device {}()));
    prompts.setParent(&program.window());
    // Ended by the system or the desktop, the program leaves as its close
    // button does, without asking.
    cashvane::EndingSignals endingSignals;
    endingSignals.onSignal(&program.window(), [&program] { program.endWithoutQuestions(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &program.window(),
        [&program](QSessionManager&) { program.endWithoutQuestions(); });
    program.startUp(request.file);
    program.startReminders(notifications);
    return QApplication::exec();
}

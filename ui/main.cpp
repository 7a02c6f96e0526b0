// cashvane: the desktop program. It takes no arguments and keeps no settings;
// its own files are the temporary session file in the home folder and, once
// the user takes the sample, a copy of it in the user's data folder.
#include "Program.h"
#include "ui/prompts/QtPrompts.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>

#include <random>
#include <thread>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Names the user's data folder (~/.local/share/cashvane), whatever the
    // executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("cashvane"));
    // Reading the system's font configuration costs some milliseconds, and
    // the window's first text needs it. Building the window meanwhile waits
    // for the session bus and decodes pictures, so the two go side by side;
    // fontconfig keeps one configuration for the process, and Qt takes the
    // one already read. It starts after QApplication, which may change the
    // environment that fontconfig reads.
    std::thread fontConfiguration([] { FcInit(); });
    cashvane::QtPrompts prompts;
    cashvane::Program program(
        cashvane::programFolders(QCoreApplication::applicationDirPath(), QDir::homePath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        prompts,
        cashvane::realDesktop(), cashvane::now(), cashvane::now,
        std::make_unique<cashvane::SeededRandom>(std::random_device {}()));
    fontConfiguration.join();
    prompts.setParent(&program.window());
    program.startUp();
    return QApplication::exec();
}

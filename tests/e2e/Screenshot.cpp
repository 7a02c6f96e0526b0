// cashvane_screenshot OUT.png [DIALOG.png]: the main window with the sample
// profile open, as docs/screenshot.png shows it, and if asked the Edit
// Expense window of its first expense. Built on request:
//   cmake --build build --target cashvane_screenshot
//   build/tests/e2e/cashvane_screenshot docs/screenshot.png
#include "engine/ProgramFace.h"
#include "ui/Program.h"
#include "ui/commands/LastSession.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/ProgramStyle.h"
#include "ui/prompts/QtPrompts.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: cashvane_screenshot OUT.png [DIALOG.png]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir home;
    setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 0);
    QApplication application(argc, argv);
    cashvane::loadProgramFace();
    cashvane::installProgramStyle(application);

    const cashvane::ProgramFolders folders
        = cashvane::programFolders(QStringLiteral(CASHVANE_BUILD_DIR), home.path(), home.path());
    // The sample as the last session, so the program opens it at once.
    if (!cashvane::recordLastSession(folders.homeDir, folders.programDir + "samples/Sam_Reyes.cfp"))
        return 1;

    cashvane::QtPrompts prompts;
    const cashvane::CalendarTime shown = cashvane::calendarTime(2026, 12, 11, 10, 0, 0);
    cashvane::Program program(
        folders, prompts, cashvane::realDesktop(), shown, [shown] { return shown; },
        std::make_unique<cashvane::SeededRandom>(1));
    program.startUp();
    QApplication::processEvents();
    if (!program.window().grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc == 2)
        return 0;
    program.window().control<QTableWidget>(cashvane::control::kExpenseList)->selectRow(0);
    program.menuCommand(cashvane::menu::kEditExpense);
    QApplication::processEvents();
    QWidget* dialog = QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("window-2"))
            dialog = window;
    }
    return dialog && dialog->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

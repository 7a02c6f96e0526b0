#include "engine/ProgramFace.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#ifdef CASHVANE_TEST_WIDGETS
#include "ui/controls/ProgramStyle.h"

#include <QApplication>
using TestApplication = QApplication;
#else
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

#include <cstdlib>

// Tests that draw text or pictures need a QGuiApplication, tests of widgets a
// QApplication (the widgets variant of this main); they run on the
// offscreen platform unless the caller chose another, with a private runtime
// folder so that Qt does not complain about a shared one.
//
// Their text is set in the fonts the suite chose (tests/fonts), never in what
// the machine or the caller's FONTCONFIG_FILE holds. The font tests play
// other machines by naming another set-up in CASHVANE_TEST_FONTCONFIG. Then,
// as the program does, the program's own face is loaded and, for widgets,
// its style installed.
int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* machineFonts = std::getenv("CASHVANE_TEST_FONTCONFIG");
    setenv("FONTCONFIG_FILE", machineFonts ? machineFonts : CASHVANE_TEST_FONTCONFIG, 1);
    QTemporaryDir runtimeDir;
    if (runtimeDir.isValid())
        setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 0);
    TestApplication application(argc, argv);
    cashvane::loadProgramFace();
#ifdef CASHVANE_TEST_WIDGETS
    cashvane::installProgramStyle(application);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

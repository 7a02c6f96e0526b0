// The program's main window with its menus and controls but nothing in them:
// no profile, blank pictures, no report and no chart. Started beside the
// program and the minimal window, it parts the program's start-up into what
// the widgets of the window cost and what the profile and the figures add.
#include "engine/ProgramFace.h"
#include "ui/controls/ProgramStyle.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QImage>

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    cashvane::loadProgramFace();
    cashvane::installProgramStyle(application);
    QImage banner(560, 50, QImage::Format_RGB32);
    banner.fill(Qt::white);
    cashvane::NoWindowEvents events;
    cashvane::MainWindow window(
        banner,
        [] {
            QImage chart(300, 220, QImage::Format_RGB32);
            chart.fill(Qt::white);
            return chart;
        },
        QString(), QString(), events);
    window.showCentred();
    return application.exec();
}

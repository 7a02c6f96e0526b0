// The yardstick for the settled start: the least a Qt Widgets program does to
// put an 800 x 600 window with one line of text on screen. The text matters:
// the first text drawn loads and shapes a font, which any real window pays
// for and an empty one does not.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Minimal Qt window"));
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(800, 600);
    window.show();
    return application.exec();
}

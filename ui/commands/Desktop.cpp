#include "Desktop.h"

#include <QDesktopServices>
#include <QThread>

namespace cashvane {

namespace {

constexpr unsigned long kPageHoldMilliseconds = 100;

} // namespace

Desktop realDesktop()
{
    return { [](const QUrl& url) { QDesktopServices::openUrl(url); },
        [] { QThread::msleep(kPageHoldMilliseconds); } };
}

} // namespace cashvane

#include "Desktop.h"

#include <QDesktopServices>

namespace cashvane {

Desktop realDesktop()
{
    return { [](const QUrl& url) { QDesktopServices::openUrl(url); } };
}

} // namespace cashvane

/*
 * Wraps QDesktopServices::openUrl and passes back its success flag unchanged.
 */
#include "Desktop.h"

#include <QDesktopServices>

namespace cashvane {

Desktop realDesktop()
{
    return { [](const QUrl& url) { return QDesktopServices::openUrl(url); } };
}

} // namespace cashvane

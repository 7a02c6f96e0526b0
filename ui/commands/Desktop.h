#pragma once

#include <QUrl>

#include <functional>

// What the program hands to the desktop, so a test can take its place.
namespace cashvane {

struct Desktop {
    // Opens a help page or web address with the desktop's default
    // application; false when no application could show it.
    std::function<bool(const QUrl&)> openUrl;
};

Desktop realDesktop();

} // namespace cashvane

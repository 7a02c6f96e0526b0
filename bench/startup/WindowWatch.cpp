#include "WindowWatch.h"

#include "MonotonicClock.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <cstring>
#include <stdexcept>

namespace {

std::string windowTitle(Display* display, Window window)
{
    // _NET_WM_NAME (UTF-8) first, as Qt sets both; WM_NAME as a fallback.
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(
            display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

bool isViewable(Display* display, Window window)
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// How long one poll of the connection may sleep: the probe also has to see
// the program end and the quiet run out while no event comes.
constexpr int kPollMs = 20;

} // namespace

WindowWatch::WindowWatch(bool watchDrawing)
{
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        throw std::runtime_error("cannot open the display");
    // A window may vanish between its event and our questions about it.
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display_);
    // With no window manager, top-level windows are children of the root, so
    // their maps and moves arrive here. Both watches start before the program
    // does, and XSync makes sure the server has them: no race.
    XSelectInput(display_, root, SubstructureNotifyMask);
    if (watchDrawing) {
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
            XCloseDisplay(display_);
            throw std::runtime_error("the X server has no Damage extension");
        }
        // A rectangle for every drawing, each with its own event: the probe
        // needs when the last one happened, not the damaged region, and so
        // never has to repair anything.
        XDamageCreate(display_, root, XDamageReportRawRectangles);
    }
    XSync(display_, False);
}

WindowWatch::~WindowWatch()
{
    XCloseDisplay(display_);
}

WindowWatch::End WindowWatch::waitForMap(const std::string& title, const Limits& limits)
{
    title_ = title;
    return pump(limits, [this] { return window_ != None; });
}

WindowWatch::End WindowWatch::waitForStill(double quietMs, const Limits& limits)
{
    return pump(
        limits, [this, quietMs] { return lastDrawnAt_ && nowMs() >= *lastDrawnAt_ + quietMs; });
}

WindowWatch::End WindowWatch::pump(const Limits& limits, const std::function<bool()>& reached)
{
    for (;;) {
        // Everything that has arrived is taken in before deciding, so a quiet
        // spell is never read from events still waiting in the connection.
        while (XPending(display_) > 0) {
            XEvent event {};
            XNextEvent(display_, &event);
            handle(event);
        }
        if (reached())
            return End::Reached;
        if (!limits.programRunning())
            return End::ProgramEnded;
        if (nowMs() > limits.deadline)
            return End::TimedOut;
        pollfd wait { ConnectionNumber(display_), POLLIN, 0 };
        poll(&wait, 1, kPollMs);
    }
}

void WindowWatch::handle(const XEvent& event)
{
    if (event.type == MapNotify) {
        onMap(event.xmap.window);
    } else if (event.type == ConfigureNotify) {
        if (window_ != None && event.xconfigure.window == window_)
            updateArea();
    } else if (damageEventBase_ != 0 && event.type == damageEventBase_ + XDamageNotify) {
        // Not a member of XEvent's union, so copied out rather than cast.
        XDamageNotifyEvent damage {};
        static_assert(sizeof damage <= sizeof event);
        std::memcpy(&damage, &event, sizeof damage);
        // Nothing drawn before the map can be on the window: unmapped, it has
        // no place on the screen.
        if (window_ != None && overlapsWindow(damage.area))
            lastDrawnAt_ = nowMs();
    }
}

void WindowWatch::onMap(Window mapped)
{
    if (window_ != None || title_.empty())
        return;
    if (windowTitle(display_, mapped) != title_ || !isViewable(display_, mapped))
        return;
    mappedAt_ = nowMs();
    window_ = mapped;
    updateArea();
}

void WindowWatch::updateArea()
{
    XWindowAttributes attributes {};
    Window child = None;
    int x = 0;
    int y = 0;
    if (!XGetWindowAttributes(display_, window_, &attributes)
        || !XTranslateCoordinates(
            display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return;
    const int border = attributes.border_width;
    area_.x = static_cast<short>(x - border);
    area_.y = static_cast<short>(y - border);
    area_.width = static_cast<unsigned short>(attributes.width + 2 * border);
    area_.height = static_cast<unsigned short>(attributes.height + 2 * border);
}

bool WindowWatch::overlapsWindow(const XRectangle& area) const
{
    return area.x < area_.x + area_.width && area_.x < area.x + area.width
        && area.y < area_.y + area_.height && area_.y < area.y + area.height;
}

#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <string>

// What the probe sees of the program on the X server: the moment its window
// is mapped and, when drawing is watched, the moment of each drawing on it.
//
// Drawing is watched through an X Damage object on the root window, made
// before the program starts. On a screen without compositing every window
// draws into the screen's own pixmap, and the server reports each drawing to
// every damage object whose window's visible area it touches, inferiors
// included; the root covers the whole screen, so no drawing of the program,
// not even the first frame, can come before the probe is listening. A
// drawing is the program window's when it overlaps the window's area on the
// screen, which takes in its subwindows and anything drawn over it.
class WindowWatch {
public:
    // Opens the display named by DISPLAY and starts watching its top-level
    // windows and, if asked, all drawing. Throws std::runtime_error when the
    // display or the Damage extension is missing.
    explicit WindowWatch(bool watchDrawing);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // How a wait ended; only Reached lets the probe go on.
    enum class End { Reached, ProgramEnded, TimedOut };

    struct Limits {
        std::function<bool()> programRunning;
        double deadline = 0.0; // on nowMs()'s clock
    };

    // Waits until a window titled `title` is mapped and viewable.
    End waitForMap(const std::string& title, const Limits& limits);

    // Waits until something has been drawn on the window and then nothing
    // more for `quietMs`. The quiet only starts with the first drawing, so a
    // window that is mapped long before it is painted is not taken as done.
    End waitForStill(double quietMs, const Limits& limits);

    Window window() const { return window_; }
    double mappedAt() const { return mappedAt_; }
    // When the last drawing on the window reached the probe.
    std::optional<double> lastDrawnAt() const { return lastDrawnAt_; }

private:
    End pump(const Limits& limits, const std::function<bool()>& reached);
    void handle(const XEvent& event);
    void onMap(Window mapped);
    void updateArea();
    bool overlapsWindow(const XRectangle& area) const;

    Display* display_ = nullptr;
    int damageEventBase_ = 0;
    std::string title_;
    Window window_ = None;
    double mappedAt_ = 0.0;
    XRectangle area_ {}; // the window with its border, in root coordinates
    std::optional<double> lastDrawnAt_;
};

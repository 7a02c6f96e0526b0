#pragma once

#include <QString>

// What the main window hands on: a menu item chosen, a button pressed, the
// close button. The program takes them; the window only names them by id.
namespace cashvane {

class WindowEvents {
public:
    virtual void menuCommand(int id) = 0;
    virtual void controlEvent(int id) = 0;
    // Whether the window may close now; when it may, the program is ending.
    virtual bool closeRequested() = 0;
    // A file dropped on the window, by its local path.
    virtual void fileDropped(const QString& path) = 0;

protected:
    ~WindowEvents() = default;
};

// For a window shown on its own, as the benchmarks and tests show one: its
// menus and buttons do nothing, and its close button closes it.
class NoWindowEvents final : public WindowEvents {
public:
    void menuCommand(int) override { }
    void controlEvent(int) override { }
    bool closeRequested() override { return true; }
    void fileDropped(const QString&) override { }
};

} // namespace cashvane

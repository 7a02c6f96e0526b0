#pragma once

#include "ui/commands/Commands.h"
#include "ui/commands/Desktop.h"
#include "ui/commands/ProgramFolders.h"
#include "ui/prompts/Prompts.h"
#include "ui/window/MainWindow.h"

#include "engine/RandomSource.h"
#include "model/Calendar.h"
#include "model/Profile.h"

#include <functional>
#include <memory>

// The running program: the one profile, the main window that shows it, and
// the commands its menu items and buttons run. It starts up by reopening the
// last session or offering the sample, and after every change shows the
// engine's figures afresh.
namespace cashvane {

class Program {
public:
    // `startTime` dates the window's date label and the report. The clock
    // and the random source feed every recalculation.
    Program(ProgramFolders folders, Prompts& prompts, Desktop desktop, CalendarTime startTime,
        std::function<CalendarTime()> clock, std::unique_ptr<RandomSource> random);

    // Shows the window, opens `file` as Open Session would or, without one
    // or when it does not open, reopens the session of the last run or, on a
    // first start, offers the sample profile; then shows the figures.
    void startUp(const QString& file = {});

    // Works out every figure from the profile and shows them.
    void recalculate();

    // Runs the menu command or control event with that id; an id the tables
    // do not hold does nothing.
    void runMenuCommand(int id);
    void runControlEvent(int id);

    // Whether the main window may close now; when it may, the program is
    // shutting down.
    bool closeRequested();

    // Opens a session file as the current profile, as Open Session does once
    // the file is chosen; a refused file is reported and leaves the profile
    // as it was.
    void openSessionFile(const QString& path);

    Profile& profile() { return profile_; }
    MainWindow& window() { return window_; }
    const Commands& commands() const { return commands_; }

private:
    void reopenLastSession();
    void openSample();

    ProgramFolders folders_;
    Prompts& prompts_;
    CalendarTime startTime_;
    std::function<CalendarTime()> clock_;
    std::unique_ptr<RandomSource> random_;
    Profile profile_;
    MainWindow window_;
    Commands commands_;
};

} // namespace cashvane

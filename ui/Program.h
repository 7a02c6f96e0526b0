#pragma once

#include "session/ProfileDocument.h"
#include "session/ProgramFolders.h"
#include "ui/commands/Desktop.h"
#include "ui/commands/WindowCommands.h"
#include "ui/prompts/Prompts.h"
#include "ui/window/WindowEvents.h"
#include "ui/window/WindowView.h"

#include "engine/RandomSource.h"
#include "model/Calendar.h"
#include "model/Profile.h"
#include "reminders/DailyReminders.h"

#include <chrono>
#include <memory>

// The running program: the one profile as a document, the view of the main
// window that follows it, and the commands its menu items and buttons run. It
// starts up by reopening the last session or offering the sample; every
// change after that, the document announces to those who show it.
namespace cashvane {

class Program final : private WindowEvents {
public:
    // `startTime` dates the window's date label and the report. The clock
    // and the random source feed every recalculation. Refresh Report keeps
    // each page on screen for `pagePause`.
    Program(ProgramFolders folders, Prompts& prompts, Desktop desktop, CalendarTime startTime,
        WindowView::Clock clock, std::unique_ptr<RandomSource> random,
        std::chrono::milliseconds pagePause = std::chrono::milliseconds(100));

    // Shows the window and offers back the changes a program that did not
    // close properly left; without them, opens `file` as Open Session would
    // or, without one or when it does not open, reopens the session of the
    // last run or, on a first start, offers the sample profile; then shows
    // the figures.
    void startUp(const QString& file = {});

    // Ends the program as its close button does, but asks nothing: for a
    // signal to end or the desktop's logout. A question or file dialog open
    // now is answered as its Cancel first, and the program ends once the
    // command that asked has returned.
    void endWithoutQuestions();

    // Sends the reminders of the profile as it is through `notifier` now,
    // and once a day from now on, under the settings in folders.settingsFile.
    void startReminders(Notifier& notifier);
    // While they run; otherwise null.
    DailyReminders* reminders() const { return reminders_.get(); }

    // Works out every figure from the profile and shows them.
    void recalculate();

    // Opens a session file as the current profile, as Open Session does once
    // the file is chosen; a refused file is reported and leaves the profile
    // as it was.
    void openFile(const QString& path);

    const Profile& profile() const { return document_.profile(); }
    ProfileDocument& document() { return document_; }
    MainWindow& window() { return view_.window(); }
    WindowCommands& commands() { return commands_; }

    // The window's events: the menu command or control event with that id
    // (an id the dispatch tables do not hold does nothing), and whether the
    // window may close now, in which case the program is ending.
    void menuCommand(int id) override;
    void controlEvent(int id) override;
    bool closeRequested() override;
    // A file dropped on the window is taken for a bank statement to import.
    void fileDropped(const QString& path) override;

private:
    void startWithoutRecovery(const WindowCommands::RecoveryOutcome& recovery);
    void reopenLastSession();
    void openSample();
    void finishEnding();

    ProgramFolders folders_;
    Prompts& prompts_;
    ProfileDocument document_;
    WindowView view_;
    WindowCommands commands_;
    std::unique_ptr<DailyReminders> reminders_;
    bool ending_ = false;
};

} // namespace cashvane

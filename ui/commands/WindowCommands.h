#pragma once

#include "Desktop.h"
#include "FileMenu.h"
#include "RecordEditing.h"
#include "session/ProgramFolders.h"
#include "session/RecoveryCopy.h"
#include "session/SessionLock.h"

#include "session/ProfileDocument.h"
#include "ui/import/ImportWindow.h"
#include "ui/prompts/Prompts.h"
#include "ui/reminders/RemindersWindow.h"
#include "ui/whatif/WhatIfWindow.h"
#include "ui/window/WindowView.h"

#include <memory>

// Every command of the main window's menus and buttons, each under its own
// name; the dispatch tables only map ids onto them. A command asks through
// the prompts and changes the profile through the document, with the file
// operations or the record editing. What the document announces, the pages,
// the recovery copy, the Undo and Redo items and an open What If window
// follow; nothing here draws a figure or touches a widget.
namespace cashvane {

class WindowCommands final : private SubmissionHandler, private ImportActions {
public:
    WindowCommands(ProfileDocument& document, Prompts& prompts, WindowView& view,
        const ProgramFolders& folders, Desktop desktop);
    ~WindowCommands();
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    // File
    void newProfile();
    void openSession();
    void saveSession();
    void saveSessionAs();
    void exit();
    // The main window's close button: whether the window may close, in
    // which case the program is shutting down.
    bool closeWindow();

    // The way out when no one can be asked: a signal to end, or the
    // desktop's logout. The close button's way, without its questions: a
    // bound, changed profile is saved, an unbound one keeps its recovery
    // copy, and the session is recorded.
    void leaveWithoutQuestions();

    // Tools
    void showAccountPage(int page);
    void recalculate();
    void exportReport();
    void undo();
    void redo();
    // Opens the What If window on the profile as it is, or brings the open
    // one to the front.
    void openWhatIf();
    // Opens the Reminders window, or brings the open one to the front.
    void openReminders();
    // Asks for a bank statement and opens the Import Statement window on it.
    void importStatement();
    // Opens the Import Statement window on the statement file, as a file
    // dropped on the main window does; whether it opened.
    bool importStatementFile(const QString& path);

    // Income, Expenses and Banking. Edit and Remove act on the list's
    // topmost selected record and do nothing without one.
    void add(ListKind list);
    void edit(ListKind list);
    void remove(ListKind list);
    void registerTransaction(TransactionKind kind);

    // The finance panel's pages: the Reports menu, and each menu's way to
    // the page its command acts on.
    void showPage(int page);
    void showPageOf(ListKind list);
    // The end of the Reports menu: the due dates as a calendar file.
    void exportCalendar();

    // The buttons of the Quick Report page and the History page.
    void refreshReport();
    void clearHistory();

    // Help
    void openGuide();
    void openManual();
    void showAbout();
    void openWebsite();

    // Opens a session file chosen at start-up, as Open Session opens the
    // file it is given, without showing it yet; whether it opened.
    bool openFile(const QString& path);
    // What became of the recovery copies offered at start-up.
    struct RecoveryOutcome {
        bool recovered = false; // a copy was taken and is the profile now
        bool declined = false; // copies were offered and none was taken
        QString declinedFile; // the session file the newest declined copy belonged to
    };
    // Offers back, newest first, the recovery copies programs that did not
    // close properly left behind, and opens the first one the user takes.
    RecoveryOutcome offerRecovery();
    // The profile as the program starts with it, whether or not anything
    // was opened: the figures, the Undo and Redo items and the recovery copy
    // follow it.
    void showStartingProfile();
    // Holds the lock of the session file the profile is bound to now.
    void lockSession();

    const OpenDialogs& dialogs() const { return editing_.dialogs(); }
    // The What If window while it is open; otherwise null.
    WhatIfWindow* whatIfWindow() const;
    // The Reminders window while it is open; otherwise null.
    RemindersWindow* remindersWindow() const;
    // The Import Statement window while it is open; otherwise null.
    ImportWindow* importWindow() const;
    const SessionLock& sessionLock() const { return lock_; }
    RecoveryCopy& recoveryCopy() { return recovery_; }

private:
    bool submitEntry(const EntrySubmission& submission) override;
    bool submitAccount(const AccountSubmission& submission) override;
    bool submitTransaction(const TransactionSubmission& submission) override;
    void applyChanges(const ChangeList& changes, const QString& origin) override;
    bool tryInWhatIf(const Scenario& additions) override;
    RecoveryCopy::FailureReport recoveryFailureReport();
    void followChange(DocumentChange change);
    int answerDays(CalendarTime now) const;
    // Runs a file command on a copy of the profile and hands the document
    // what it made of it.
    template <typename FileCommand> NextStep runFileCommand(FileCommand command);
    void finish(NextStep step);
    void quit();
    void openProgramFile(const QString& relativePath);
    void openPage(const QUrl& page);

    ProfileDocument& document_;
    Prompts& prompts_;
    WindowView& view_;
    const ProgramFolders& folders_;
    Desktop desktop_;
    RecordEditing editing_;
    SessionLock lock_;
    RecoveryCopy recovery_;
    std::unique_ptr<WhatIfWindow> whatIf_;
    std::unique_ptr<RemindersWindow> reminders_;
    std::unique_ptr<ImportWindow> import_;
    QMetaObject::Connection following_;
    bool leaving_ = false;
};

} // namespace cashvane

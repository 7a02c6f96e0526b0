/*
 * Turns each command of the main window into calls on the document, the prompts, the view, the
 * record editing, the session lock and the recovery copy. File commands work on a copy of the
 * profile through runFileCommand: the document then either takes the whole copy or only its file
 * state, and finish re-holds the lock and shuts down on Quit. Each change the document announces
 * reaches followChange, which keeps the record editing, the recovery copy and the Undo and Redo
 * items in step until leaving_ is set by one of the two ways out. The What If, Reminders and
 * Import Statement windows are held one of each and are brought to the front while visible. At
 * start-up, offerRecovery, openFile and showStartingProfile settle the profile the window begins
 * with.
 */
#include "WindowCommands.h"

#include "CalendarExport.h"
#include "QuickReportExport.h"
#include "StatementImport.h"
#include "session/RecoveryFolder.h"

#include "model/SessionFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace cashvane {

namespace {

const QString kWebsite = QStringLiteral("https://www.orbelin.example/cashvane");
// %1 takes kWebsite when the About box is shown.
const QString kAboutText
    = QStringLiteral("Orbelin Cashvane 2\nVersion 2.00 (Build: 130810)\n\u00A9 Orbelin Software. "
                     "All rights reserved.\n \n%1");

// Ends the program with exit code 0 once the current command returns; open
// entry dialogs go with it.
void shutDown()
{
    QCoreApplication::exit(0);
}

// "12/12/2026 21:30", the history's date with the time of day.
QString changeTimeText(CalendarTime t)
{
    // Brings the time into the day even for negative values, since C++ % keeps the sign: -3600
    // gives -3600 % 86400 = -3600, plus 86400 is 82800, giving 23:00; 90000 gives 3600, which is
    // 01:00.
    const CalendarTime second = (t % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    // Each field is padded to two digits with '0', so 9 hours and 5 minutes read "09:05".
    return maskedDate(u"%dd/%mm/%yyyy", t)
        + QStringLiteral(" %1:%2")
              .arg(second / 3600, 2, 10, QLatin1Char('0'))
              .arg(second / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString recoveryQuestion(const QString& profileName, const RecoveryDetails& details)
{
    // An empty session file means the profile was never saved; otherwise only the file's name is
    // shown, not its folder.
    const QString file = details.sessionFile.isEmpty() ? QStringLiteral("not saved to a file")
                                                       : QFileInfo(details.sessionFile).fileName();
    return QStringLiteral("Orbelin Cashvane was not closed properly. Recover the changes made to "
                          "\"%1\" (%2) at %3?")
        .arg(profileName, file, changeTimeText(details.changed));
}

QString unwritableCopyMessage(const QString& folder, const QString& reason)
{
    return QStringLiteral("Your changes cannot be kept safe in the recovery folder \"%1\": %2\n"
                          "Until they are saved, a crash or a power cut would lose them. The "
                          "copy will be tried again at the next change.")
        .arg(folder, reason);
}

QString unreadableCopyMessage(const QString& copy, const QString& reason, const QString& aside)
{
    // An empty aside path is reported as the copy staying in place.
    const QString where = aside.isEmpty()
        ? QStringLiteral("It stays where it is.")
        : QStringLiteral("It was moved aside to \"%1\".").arg(aside);
    return QStringLiteral("The recovery copy \"%1\" cannot be read: %2\n%3")
        .arg(copy, reason, where);
}

} // namespace

// Members are built in declaration order, so prompts_, view_ and folders_ already exist when
// recoveryFailureReport reads them for recovery_. The recovery folder here must match the one
// built inside that report.
WindowCommands::WindowCommands(ProfileDocument& document, Prompts& prompts, WindowView& view,
    const ProgramFolders& folders, Desktop desktop)
    : document_(document)
    , prompts_(prompts)
    , view_(view)
    , folders_(folders)
    , desktop_(std::move(desktop))
    , editing_(prompts, document, view, *this)
    , recovery_(folders.dataDir + QStringLiteral("recovery/"), recoveryFailureReport())
{
    // The connection is kept so the destructor can break it before this object goes away.
    following_ = QObject::connect(&document_, &ProfileDocument::changed,
        [this](DocumentChange change) { followChange(change); });
    // A change of forecast horizon re-counts the open What If window's days from that window's own
    // time, not the view's.
    view_.onHorizonChanged([this] {
        if (WhatIfWindow* open = whatIfWindow())
            open->setDaysAhead(answerDays(open->now()));
    });
}

WindowCommands::~WindowCommands()
{
    // Clears the view's callback and the document connection, because both capture this.
    view_.onHorizonChanged({});
    QObject::disconnect(following_);
}

// How far the What If and Import Statement answers look: as far as the
// Forecast page, from the day of `now`.
int WindowCommands::answerDays(CalendarTime now) const
{
    return horizonDays(view_.forecastHorizon(), dayOf(now));
}

// The copy is written on a thread of its own: what it could not write is
// said on the window's, once the command under way has returned.
RecoveryCopy::FailureReport WindowCommands::recoveryFailureReport()
{
    // prompts and window are captured by reference and the folder by value. Because the message
    // text is built where the failure is reported, only finished text is posted. QueuedConnection
    // with the window as context then runs the message on the window's thread.
    return [&prompts = prompts_, &window = view_.window(),
               folder = folders_.dataDir + QStringLiteral("recovery/")](const QString& reason) {
        QMetaObject::invokeMethod(
            &window,
            [&prompts, text = unwritableCopyMessage(folder, reason)] {
                prompts.message(Tone::Error, QStringLiteral("Error"), text, Buttons::Ok);
            },
            Qt::QueuedConnection);
    };
}

void WindowCommands::newProfile()
{
    // The cashvane:: prefix reaches the free function, which the member of the same name would
    // otherwise hide.
    runFileCommand([this](Profile& profile) { return cashvane::newProfile(prompts_, profile); });
}

void WindowCommands::openSession()
{
    runFileCommand([this](Profile& profile) {
        return cashvane::openSession(prompts_, profile, folders_.homeDir, lock_);
    });
}

bool WindowCommands::openFile(const QString& path)
{
    // The copy reaches the document only when the profile was replaced. Any other outcome leaves
    // the document untouched and returns false. Unlike runFileCommand, neither the file state nor
    // the lock is updated here.
    Profile opened = document_.profile();
    if (openChosenSession(prompts_, opened, path, lock_) != NextStep::ProfileReplaced)
        return false;
    document_.replace(std::move(opened));
    return true;
}

void WindowCommands::lockSession()
{
    lock_.hold(document_.profile().sessionPath);
}

void WindowCommands::saveSession()
{
    runFileCommand([this](Profile& profile) {
        return saveCurrentSession(prompts_, profile, folders_.homeDir);
    });
}

void WindowCommands::saveSessionAs()
{
    runFileCommand([this](Profile& profile) {
        return cashvane::saveSessionAs(prompts_, profile, folders_.homeDir);
    });
}

void WindowCommands::exit()
{
    runFileCommand(
        [this](Profile& profile) { return exitProgram(prompts_, profile, folders_.homeDir); });
}

bool WindowCommands::closeWindow()
{
    // finish has already called quit when the step is Quit, so true means the program is ending.
    return runFileCommand([this](Profile& profile) {
        return closeMainWindow(prompts_, profile, folders_.homeDir);
    }) == NextStep::Quit;
}

void WindowCommands::leaveWithoutQuestions()
{
    // Set first so that the announcement from keepFileState is ignored by followChange. The
    // recovery copy is therefore brought up to date explicitly and flushed before shutting down.
    leaving_ = true;
    Profile leaving = document_.profile();
    cashvane::leaveWithoutQuestions(leaving, folders_.homeDir);
    document_.keepFileState(leaving);
    recovery_.keepUpWith(document_.profile(), view_.now());
    recovery_.flush();
    shutDown();
}

// A way out the user chose: the profile was saved, or its changes given up.
void WindowCommands::quit()
{
    leaving_ = true;
    // Removes the copy because nothing is left to recover, then flushes before shutDown, as
    // leaveWithoutQuestions does.
    recovery_.remove();
    recovery_.flush();
    shutDown();
}

void WindowCommands::showAccountPage(int page)
{
    view_.showAccountPage(page);
}

void WindowCommands::recalculate()
{
    view_.refresh();
}

void WindowCommands::exportReport()
{
    exportQuickReport(prompts_, view_.report(), document_.profile().profileName, folders_.homeDir);
}

void WindowCommands::undo()
{
    editing_.undo();
}

void WindowCommands::redo()
{
    editing_.redo();
}

void WindowCommands::add(ListKind list)
{
    editing_.add(list);
}

void WindowCommands::edit(ListKind list)
{
    // Passes the list's selected record; registerTransaction below always takes the selection in
    // the Accounts list.
    editing_.edit(list, view_.selectedRecord(list));
}

void WindowCommands::remove(ListKind list)
{
    editing_.remove(list, view_.selectedRecord(list));
}

void WindowCommands::registerTransaction(TransactionKind kind)
{
    editing_.registerTransaction(kind, view_.selectedRecord(ListKind::Accounts));
}

void WindowCommands::showPage(int page)
{
    view_.showPage(page);
}

void WindowCommands::showPageOf(ListKind list)
{
    view_.showPageOf(list);
}

void WindowCommands::refreshReport()
{
    view_.refresh();
    view_.showPagesInTurn();
}

void WindowCommands::clearHistory()
{
    document_.clearHistory();
}

void WindowCommands::openGuide()
{
    openProgramFile(QStringLiteral("help/guide.html"));
}

void WindowCommands::openManual()
{
    openProgramFile(QStringLiteral("help/manual.html"));
}

void WindowCommands::showAbout()
{
    prompts_.message(
        Tone::Information, QStringLiteral("About"), kAboutText.arg(kWebsite), Buttons::Ok);
}

void WindowCommands::openWebsite()
{
    openPage(QUrl(kWebsite));
}

void WindowCommands::openProgramFile(const QString& relativePath)
{
    openPage(QUrl::fromLocalFile(folders_.programDir + relativePath));
}

// With no browser, the desktop shows nothing: the page's place is said, for
// the user to open it another way.
void WindowCommands::openPage(const QUrl& page)
{
    if (desktop_.openUrl(page))
        return;
    // A local file is shown as a path, anything else as the URL's text.
    const QString where = page.isLocalFile() ? page.toLocalFile() : page.toString();
    prompts_.message(Tone::Error, QStringLiteral("Error"),
        QStringLiteral("No program on this computer could show the page. You can open it "
                       "yourself:\n%1")
            .arg(where),
        Buttons::Ok);
}

// The file commands read and write the profile as a whole; the document
// takes what they made of it, a profile in its place or only its file side.
template <typename FileCommand> NextStep WindowCommands::runFileCommand(FileCommand command)
{
    Profile working = document_.profile();
    const NextStep step = command(working);
    // Only ProfileReplaced hands over the whole profile. Otherwise only the file side changed by
    // the command, such as its path or saved flag, is kept, and the records stay as the document
    // has them.
    if (step == NextStep::ProfileReplaced)
        document_.replace(std::move(working));
    else
        document_.keepFileState(working);
    // finish runs after every file command, so the lock follows whatever file the profile is bound
    // to now.
    finish(step);
    return step;
}

// Does what a file command left for the window to do.
void WindowCommands::finish(NextStep step)
{
    lockSession();
    if (step == NextStep::Quit)
        quit();
}

WindowCommands::RecoveryOutcome WindowCommands::offerRecovery()
{
    RecoveryOutcome outcome;
    for (const AbandonedCopy& copy : abandonedCopies(recovery_.folder())) {
        Profile recovered;
        const SessionResult read = loadSession(recovered, copy.copyPath);
        if (!read.ok()) {
            // An unreadable copy is moved aside, reported, and skipped; the remaining copies are
            // still offered.
            const QString aside = moveAside(copy);
            prompts_.message(Tone::Error, QStringLiteral("Error"),
                unreadableCopyMessage(copy.copyPath, read.reason(), aside), Buttons::Ok);
            continue;
        }
        const RecoveryDetails& details = copy.details;
        // Another program has that file open now, and with it the copy's changes.
        if (!details.sessionFile.isEmpty() && lock_.heldElsewhere(details.sessionFile))
            continue;
        // Falls back to the name inside the recovered profile when the details carry none.
        const QString name
            = details.profileName.isEmpty() ? recovered.profileName : details.profileName;
        if (prompts_.message(Tone::Question, QStringLiteral("Recover Changes"),
                recoveryQuestion(name, details), Buttons::YesNo)
            != Answer::Yes) {
            // A declined copy is discarded. declinedFile is set only on the first decline, so with
            // copies newest first it names the newest declined one.
            discardCopy(copy);
            if (!outcome.declined)
                outcome.declinedFile = details.sessionFile;
            outcome.declined = true;
            continue;
        }
        // The taken copy becomes this program's own recovery copy. The profile is bound to its
        // original session file and marked unsaved.
        adoptCopy(copy, recovery_.copyPath(), recovery_.detailsPath());
        recovered.sessionPath = details.sessionFile;
        recovered.profileSaved = false;
        document_.replace(std::move(recovered));
        outcome.recovered = true;
        // Stops at the first copy taken, so older copies are not offered this time.
        return outcome;
    }
    return outcome;
}

// Once the program is on its way out, the copy is as the way out left it.
void WindowCommands::openWhatIf()
{
    if (WhatIfWindow* open = whatIfWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    ChangeApplier& applier = *this;
    // Assigning a new window destroys a hidden earlier one held by the unique_ptr.
    whatIf_ = std::make_unique<WhatIfWindow>(document_.profile(), view_.now(),
        answerDays(view_.now()), prompts_, applier, &view_.window());
    // Follows the document after the pages have shown the change.
    QObject::connect(&document_, &ProfileDocument::changed, whatIf_.get(), [this] {
        if (WhatIfWindow* open = whatIfWindow(); open && !leaving_)
            open->profileChanged(document_.profile());
    });
    whatIf_->show();
}

WhatIfWindow* WindowCommands::whatIfWindow() const
{
    // A window that was closed, and so hidden, counts as not open.
    return whatIf_ && whatIf_->isVisible() ? whatIf_.get() : nullptr;
}

void WindowCommands::openReminders()
{
    if (RemindersWindow* open = remindersWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    reminders_
        = std::make_unique<RemindersWindow>(folders_.settingsFile, prompts_, &view_.window());
    reminders_->show();
}

RemindersWindow* WindowCommands::remindersWindow() const
{
    return reminders_ && reminders_->isVisible() ? reminders_.get() : nullptr;
}

void WindowCommands::importStatement()
{
    if (ImportWindow* open = importWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    const QString path = chooseStatementFile(prompts_, folders_.homeDir);
    if (!path.isEmpty())
        importStatementFile(path);
}

bool WindowCommands::importStatementFile(const QString& path)
{
    // Unlike importStatement, an open import window is neither raised nor replaced; the call just
    // returns false.
    if (importWindow())
        return false;
    std::optional<ImportedStatement> statement = readStatementForImport(prompts_, path);
    if (!statement)
        return false;
    ImportActions& actions = *this;
    // The draft is built on the document's current profile, the read statement, the view's time
    // and the Forecast horizon in days. The window shows only the file's name.
    import_ = std::make_unique<ImportWindow>(ImportDraft(document_.profile(), std::move(*statement),
                                                 view_.now(), answerDays(view_.now())),
        QFileInfo(path).fileName(), prompts_, actions, &view_.window());
    import_->show();
    return true;
}

ImportWindow* WindowCommands::importWindow() const
{
    return import_ && import_->isVisible() ? import_.get() : nullptr;
}

bool WindowCommands::tryInWhatIf(const Scenario& additions)
{
    openWhatIf();
    // Relies on openWhatIf leaving a visible window, so whatIfWindow() returns it rather than
    // null.
    return whatIfWindow()->startWith(additions);
}

void WindowCommands::exportCalendar()
{
    cashvane::exportCalendar(prompts_, document_.profile(), view_.now(), folders_.homeDir);
}

void WindowCommands::applyChanges(const ChangeList& changes, const QString& origin)
{
    editing_.applyChanges(changes, origin);
}

void WindowCommands::showStartingProfile()
{
    lockSession();
    // Refreshes only when the view reports no passes yet.
    if (view_.passes() == 0)
        view_.refresh();
}

// The pages follow the document themselves; what else a change touches
// follows it here, the recovery copy before the menu items.
void WindowCommands::followChange(DocumentChange change)
{
    // Once the program is leaving, the recovery copy stays as the way out left it.
    if (leaving_)
        return;
    // The record editing hears of a replacement first, so the Undo and Redo texts read below
    // already reflect it.
    if (change == DocumentChange::Replaced)
        editing_.profileReplaced();
    recovery_.keepUpWith(document_.profile(), view_.now());
    view_.showUndoItems(
        { editing_.undoText(), editing_.canUndo(), editing_.redoText(), editing_.canRedo() });
}

bool WindowCommands::submitEntry(const EntrySubmission& submission)
{
    return editing_.submit(submission);
}

bool WindowCommands::submitAccount(const AccountSubmission& submission)
{
    return editing_.submit(submission);
}

bool WindowCommands::submitTransaction(const TransactionSubmission& submission)
{
    return editing_.submit(submission);
}

} // namespace cashvane

#include "WindowCommands.h"

#include "QuickReportExport.h"
#include "RecoveryFolder.h"

#include "model/SessionFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace cashvane {

namespace {

const QString kWebsite = QStringLiteral("https://www.orbelin.example/cashvane");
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
    const CalendarTime second = (t % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    return maskedDate(u"%dd/%mm/%yyyy", t)
        + QStringLiteral(" %1:%2")
              .arg(second / 3600, 2, 10, QLatin1Char('0'))
              .arg(second / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString recoveryQuestion(const QString& profileName, const RecoveryDetails& details)
{
    const QString file = details.sessionFile.isEmpty() ? QStringLiteral("not saved to a file")
                                                       : QFileInfo(details.sessionFile).fileName();
    return QStringLiteral("Orbelin Cashvane was not closed properly. Recover the changes made to "
                          "\"%1\" (%2) at %3?")
        .arg(profileName, file, changeTimeText(details.changed));
}

QString unreadableCopyMessage(const QString& copy, const QString& reason, const QString& aside)
{
    const QString where = aside.isEmpty()
        ? QStringLiteral("It stays where it is.")
        : QStringLiteral("It was moved aside to \"%1\".").arg(aside);
    return QStringLiteral("The recovery copy \"%1\" cannot be read: %2\n%3")
        .arg(copy, reason, where);
}

} // namespace

WindowCommands::WindowCommands(Profile& profile, Prompts& prompts, WindowView& view,
    const ProgramFolders& folders, Desktop desktop)
    : profile_(profile)
    , prompts_(prompts)
    , view_(view)
    , folders_(folders)
    , desktop_(std::move(desktop))
    , editing_(prompts, profile, view, *this)
    , recovery_(folders.dataDir + QStringLiteral("recovery/"))
{
}

void WindowCommands::newProfile()
{
    finish(cashvane::newProfile(prompts_, profile_));
}

void WindowCommands::openSession()
{
    finish(cashvane::openSession(prompts_, profile_, folders_.homeDir, lock_));
}

bool WindowCommands::openFile(const QString& path)
{
    if (openChosenSession(prompts_, profile_, path, lock_) != NextStep::ProfileReplaced)
        return false;
    editing_.profileReplaced();
    return true;
}

void WindowCommands::lockSession()
{
    lock_.hold(profile_.sessionPath);
}

void WindowCommands::saveSession()
{
    finish(saveCurrentSession(prompts_, profile_, folders_.homeDir));
}

void WindowCommands::saveSessionAs()
{
    finish(cashvane::saveSessionAs(prompts_, profile_, folders_.homeDir));
}

void WindowCommands::exit()
{
    finish(exitProgram(prompts_, profile_, folders_.homeDir));
}

bool WindowCommands::closeWindow()
{
    if (closeMainWindow(prompts_, profile_, folders_.homeDir) != NextStep::Quit)
        return false;
    quit();
    return true;
}

void WindowCommands::leaveWithoutQuestions()
{
    leaving_ = true;
    cashvane::leaveWithoutQuestions(profile_, folders_.homeDir);
    recovery_.keepUpWith(profile_, view_.now());
    recovery_.flush();
    shutDown();
}

// A way out the user chose: the profile was saved, or its changes given up.
void WindowCommands::quit()
{
    leaving_ = true;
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
    exportQuickReport(prompts_, view_.report(), profile_.profileName, folders_.homeDir);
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

// Whether the profile counts as saved does not change.
void WindowCommands::clearHistory()
{
    profile_.history.clearHistory();
    editing_.forgetSteps();
    view_.refresh();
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
    const QString where = page.isLocalFile() ? page.toLocalFile() : page.toString();
    prompts_.message(Tone::Error, QStringLiteral("Error"),
        QStringLiteral("No program on this computer could show the page. You can open it "
                       "yourself:\n%1")
            .arg(where),
        Buttons::Ok);
}

// Does what a file command left for the window to do.
void WindowCommands::finish(NextStep step)
{
    lockSession();
    switch (step) {
    case NextStep::Stay:
        break;
    case NextStep::ShowProfileName:
        view_.setProfileName(profile_.profileName);
        break;
    case NextStep::ProfileReplaced:
        editing_.profileReplaced();
        view_.refresh();
        break;
    case NextStep::Quit:
        quit();
        break;
    }
}

bool WindowCommands::offerRecovery()
{
    for (const AbandonedCopy& copy : abandonedCopies(recovery_.folder())) {
        Profile recovered;
        const SessionResult read = loadSession(recovered, copy.copyPath);
        if (!read.ok) {
            const QString aside = moveAside(copy);
            prompts_.message(Tone::Error, QStringLiteral("Error"),
                unreadableCopyMessage(copy.copyPath, read.reason, aside), Buttons::Ok);
            continue;
        }
        const RecoveryDetails& details = copy.details;
        // Another program has that file open now, and with it the copy's changes.
        if (!details.sessionFile.isEmpty() && lock_.heldElsewhere(details.sessionFile))
            continue;
        const QString name
            = details.profileName.isEmpty() ? recovered.profileName : details.profileName;
        if (prompts_.message(Tone::Question, QStringLiteral("Recover Changes"),
                recoveryQuestion(name, details), Buttons::YesNo)
            != Answer::Yes) {
            discardCopy(copy);
            continue;
        }
        adoptCopy(copy, recovery_.copyPath(), recovery_.detailsPath());
        recovered.sessionPath = details.sessionFile;
        recovered.profileSaved = false;
        profile_ = std::move(recovered);
        editing_.profileReplaced();
        return true;
    }
    return false;
}

// Once the program is on its way out, the copy is as the way out left it.
void WindowCommands::openWhatIf()
{
    if (WhatIfWindow* open = whatIfWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    ScenarioApplier& applier = *this;
    whatIf_
        = std::make_unique<WhatIfWindow>(profile_, view_.now(), prompts_, applier, &view_.window());
    whatIf_->show();
}

WhatIfWindow* WindowCommands::whatIfWindow() const
{
    return whatIf_ && whatIf_->isVisible() ? whatIf_.get() : nullptr;
}

void WindowCommands::applyScenario(const Scenario& scenario)
{
    editing_.applyScenario(scenario);
    settle();
}

void WindowCommands::settle()
{
    if (leaving_)
        return;
    if (WhatIfWindow* whatIf = whatIfWindow())
        whatIf->profileChanged(profile_);
    recovery_.keepUpWith(profile_, view_.now());
    view_.showUndoItems(
        { editing_.undoText(), editing_.canUndo(), editing_.redoText(), editing_.canRedo() });
}

bool WindowCommands::submitEntry(const EntrySubmission& submission)
{
    const bool done = editing_.submit(submission);
    settle();
    return done;
}

bool WindowCommands::submitAccount(const AccountSubmission& submission)
{
    const bool done = editing_.submit(submission);
    settle();
    return done;
}

bool WindowCommands::submitTransaction(const TransactionSubmission& submission)
{
    const bool done = editing_.submit(submission);
    settle();
    return done;
}

} // namespace cashvane

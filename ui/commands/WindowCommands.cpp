#include "WindowCommands.h"

#include "QuickReportExport.h"

#include <QCoreApplication>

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

} // namespace

WindowCommands::WindowCommands(Profile& profile, Prompts& prompts, WindowView& view,
    const ProgramFolders& folders, Desktop desktop)
    : profile_(profile)
    , prompts_(prompts)
    , view_(view)
    , folders_(folders)
    , desktop_(std::move(desktop))
    , editing_(prompts, profile, view)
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
    shutDown();
    return true;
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
    desktop_.openUrl(QUrl(kWebsite));
}

void WindowCommands::openProgramFile(const QString& relativePath)
{
    desktop_.openUrl(QUrl::fromLocalFile(folders_.programDir + relativePath));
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
        shutDown();
        break;
    }
}

} // namespace cashvane

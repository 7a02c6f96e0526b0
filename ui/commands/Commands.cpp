/*
 * Connects each menu and toolbar command of the main window to the code that carries it out. File
 * commands are passed to the FileMenu functions, and the NextStep each one returns is handled by
 * follow(). Record commands go to the RecordEditing member, together with the record selected in
 * the matching list. The other commands switch pages, recalculate, or open help and web pages
 * through the Desktop, so tests can replace the desktop.
 */
#include "Commands.h"

#include "QuickReportExport.h"

#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/window/MainWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>

namespace cashvane {

namespace {

const QString kWebsite = QStringLiteral("https://www.orbelin.example/cashvane");
const QString kAboutText
    = QStringLiteral("Orbelin Cashvane 2\nVersion 2.00 (Build: 130810)\n\u00A9 Orbelin Software. "
                     "All rights reserved.\n \n%1");

// Accounts, and any value outside the three named cases, resolve to the banking list.
QTableWidget& listOf(const MainWindow& window, ListKind list)
{
    switch (list) {
    case ListKind::Incomes:
        return *window.incomeList();
    case ListKind::Expenses:
        return *window.expenseList();
    case ListKind::Accounts:
        break;
    }
    return *window.bankingList();
}

// Uses the same mapping as listOf, so the page shown for a list always matches the table that edit
// and remove read from.
int pageOf(ListKind list)
{
    switch (list) {
    case ListKind::Incomes:
        return page::kIncome;
    case ListKind::Expenses:
        return page::kExpenses;
    case ListKind::Accounts:
        break;
    }
    return page::kBanking;
}

// Ends the program with exit code 0 once the current command returns; open
// entry dialogs go with it.
void shutDown()
{
    // This only asks the event loop to stop, so the caller's code still runs to its end before the
    // program actually leaves.
    QCoreApplication::exit(0);
}

} // namespace

Commands::Commands(Profile& profile, Prompts& prompts, MainWindow& window,
    const ProgramFolders& folders, Desktop desktop, const Clock& clock,
    std::function<void()> recalculate)
    : profile_(profile)
    , prompts_(prompts)
    , window_(window)
    , folders_(folders)
    , desktop_(std::move(desktop))
    , recalculate_(std::move(recalculate))
    , editing_(prompts, profile, recalculate_, clock)
{
}

void Commands::newProfile()
{
    follow(cashvane::newProfile(prompts_, profile_));
}

void Commands::openSession()
{
    follow(cashvane::openSession(prompts_, profile_, folders_.homeDir, lock_));
}

// Returns true only when the file replaced the profile; then the entry dialogs are closed. On
// every other outcome the current profile is kept and false is returned.
bool Commands::openFile(const QString& path)
{
    if (openSessionFile(prompts_, profile_, path, lock_) != NextStep::ProfileReplaced)
        return false;
    editing_.profileReplaced();
    return true;
}

void Commands::lockSession()
{
    lock_.follow(profile_.sessionPath);
}

void Commands::saveSession()
{
    follow(saveCurrentSession(prompts_, profile_, folders_.homeDir));
}

void Commands::saveSessionAs()
{
    follow(cashvane::saveSessionAs(prompts_, profile_, folders_.homeDir));
}

void Commands::exit()
{
    follow(exitProgram(prompts_, profile_, folders_.homeDir));
}

// Returns true only when the close path answered Quit and the exit has been requested; a refusal
// or a failed save leaves the window open and returns false.
bool Commands::closeWindow()
{
    if (closeMainWindow(prompts_, profile_, folders_.homeDir) != NextStep::Quit)
        return false;
    shutDown();
    return true;
}

void Commands::showAccountPage(int page)
{
    window_.accountPanel()->setCurrentIndex(page);
}

void Commands::recalculate()
{
    recalculate_();
}

void Commands::exportReport()
{
    exportQuickReport(
        prompts_, *window_.reportView()->document(), profile_.profileName, folders_.homeDir);
}

void Commands::add(ListKind list)
{
    editing_.add(list);
}

void Commands::edit(ListKind list)
{
    // selectedRecord reads the row that is selected in that list's table; RecordEditing ignores a
    // number that names no record.
    editing_.edit(list, selectedRecord(listOf(window_, list)));
}

void Commands::remove(ListKind list)
{
    editing_.remove(list, selectedRecord(listOf(window_, list)));
}

void Commands::registerTransaction(TransactionKind kind)
{
    editing_.registerTransaction(kind, selectedRecord(*window_.bankingList()));
}

void Commands::showPage(int page)
{
    window_.financePanel()->setCurrentIndex(page);
}

void Commands::showPageOf(ListKind list)
{
    showPage(pageOf(list));
}

void Commands::refreshReport()
{
    // Recalculation runs first so that every page shows fresh figures. The loop then brings each
    // page from income through the quick report to the front in order, and repaint draws it at
    // once instead of waiting for the event loop.
    recalculate_();
    QTabWidget* panel = window_.financePanel();
    for (int page = page::kIncome; page <= page::kQuickReport; ++page) {
        panel->setCurrentIndex(page);
        panel->repaint();
        desktop_.holdPage();
    }
}

// Whether the profile counts as saved does not change.
void Commands::clearHistory()
{
    profile_.history.clearHistory();
    recalculate_();
}

void Commands::openGuide()
{
    openProgramFile(QStringLiteral("help/guide.html"));
}

void Commands::openManual()
{
    openProgramFile(QStringLiteral("help/manual.html"));
}

void Commands::showAbout()
{
    prompts_.message(
        Tone::Information, QStringLiteral("About"), kAboutText.arg(kWebsite), Buttons::Ok);
}

void Commands::openWebsite()
{
    desktop_.openUrl(QUrl(kWebsite));
}

void Commands::openProgramFile(const QString& relativePath)
{
    // The two strings are joined with no separator added, so programDir must end with a slash; for
    // example "/opt/app/" plus "help/guide.html".
    desktop_.openUrl(QUrl::fromLocalFile(folders_.programDir + relativePath));
}

// Does what a file command left for the window to do.
void Commands::follow(NextStep step)
{
    // The lock is updated before any other step, so after every file command it follows the
    // session path the profile now has, whether that path is new, unchanged or empty.
    lockSession();
    switch (step) {
    case NextStep::Stay:
        break;
    case NextStep::ShowProfileName:
        window_.profileNameLabel()->setText(profile_.profileName);
        break;
    case NextStep::ProfileReplaced:
        editing_.profileReplaced();
        recalculate_();
        break;
    case NextStep::Quit:
        shutDown();
        break;
    }
}

} // namespace cashvane

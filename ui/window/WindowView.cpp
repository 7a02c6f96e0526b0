/*
 * Ties a ProfileDocument to the main window. A change in the document reaches follow, which either
 * updates the profile name or calls refresh. refresh recalculates from the profile, the clock, the
 * start time, the random source and the chosen horizon, and hands the result to the window. The
 * horizon is read from a settings file in keepHorizonIn, and a new choice made in the window is
 * written back there before a listener is told of it. The connection made in the constructor is
 * undone in the destructor, so a destroyed view cannot be called.
 */
#include "WindowView.h"

#include "ui/controls/ControlIds.h"

#include "engine/DateLabel.h"
#include "engine/Recalculate.h"
#include "reminders/ReminderSettingsFile.h"

#include <QStatusBar>
#include <QThread>

namespace cashvane {

namespace {

// Accounts breaks out of the switch to the return below it, so the banking page is the answer for
// Accounts and for any value outside the three cases.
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

} // namespace

// window_ is declared after pass_, so pass_ has already been moved in when dateLabelText and the
// template path are read from it.
WindowView::WindowView(const ProfileDocument& document, Pictures pictures, Pass pass,
    WindowEvents& events, std::chrono::milliseconds pagePause)
    : document_(document)
    , pass_(std::move(pass))
    , pagePause_(pagePause)
    , window_(pictures.banner, pictures.chartCanvas, dateLabelText(pass_.startTime),
          pass_.reportTemplatePath, events)
{
    following_ = QObject::connect(
        &document_, &ProfileDocument::changed, [this](DocumentChange change) { follow(change); });
    window_.onHorizonChosen([this](Horizon horizon) { chooseHorizon(horizon); });
}

WindowView::~WindowView()
{
    QObject::disconnect(following_);
}

// A FileState change only renames the window, Steps recalculates and keeps the current page, and
// any other change recalculates and returns to At a Glance.
void WindowView::follow(DocumentChange change)
{
    if (change == DocumentChange::FileState)
        window_.setProfileName(document_.profile().profileName);
    else if (change == DocumentChange::Steps)
        refresh(MainWindow::PageAfter::Kept);
    else
        refresh();
}

void WindowView::refresh(MainWindow::PageAfter after)
{
    ++passes_;
    // The clock is read once, so the recalculation and the horizon's first day work from the same
    // moment.
    const CalendarTime now = pass_.clock();
    window_.showFigures(recalculate(document_.profile(), now, pass_.startTime, *pass_.random,
                            horizonDays(horizon_, dayOf(now))),
        after);
}

void WindowView::keepHorizonIn(const QString& settingsFile)
{
    settingsFile_ = settingsFile;
    // With an empty name nothing is read and the default is used.
    horizon_ = settingsFile.isEmpty() ? kDefaultHorizon : readForecastHorizon(settingsFile);
    window_.showHorizon(horizon_);
}

// The figures follow at once; a choice that cannot be kept for the next
// start is still used now, and the window says it was not kept.
void WindowView::chooseHorizon(Horizon horizon)
{
    // Choosing the horizon already in use returns before any write or recalculation, so passes_
    // does not grow.
    if (horizon == horizon_)
        return;
    horizon_ = horizon;
    // horizon_ has already changed at this point, so a failed write costs only the saving for the
    // next start.
    if (!settingsFile_.isEmpty() && !writeForecastHorizon(settingsFile_, horizon)) {
        window_.statusBar()->showMessage(
            QStringLiteral("How far to look ahead could not be saved to %1").arg(settingsFile_));
    }
    refresh(MainWindow::PageAfter::Kept);
    // The listener runs after refresh, so it sees figures that already use the new horizon.
    if (horizonChanged_)
        horizonChanged_();
}

void WindowView::showPage(int financePage)
{
    window_.showFinancePage(financePage);
}

void WindowView::showPageOf(ListKind list)
{
    showPage(pageOf(list));
}

void WindowView::showAccountPage(int accountPage)
{
    window_.showAccountPage(accountPage);
}

// The pause holds the event loop on purpose: the pages are shown one after
// another, as a slide show, and nothing else is to happen meanwhile.
void WindowView::showPagesInTurn()
{
    // Every page id from kIncome to kQuickReport inclusive is shown in turn.
    for (int page = page::kIncome; page <= page::kQuickReport; ++page) {
        window_.showFinancePage(page);
        // repaint paints at once; the sleep that follows blocks the event loop, so a painting
        // queued with update would not appear until the loop ran again.
        window_.repaint();
        QThread::msleep(static_cast<unsigned long>(pagePause_.count()));
    }
}

int WindowView::selectedRecord(ListKind list) const
{
    return window_.selectedRecord(list);
}

void WindowView::showUndoItems(const UndoItems& items)
{
    window_.showUndoItems(items);
}

const QTextDocument& WindowView::report()
{
    return window_.report();
}

} // namespace cashvane

#pragma once

#include "MainWindow.h"

#include "engine/RandomSource.h"
#include "engine/forecast/DailyForecast.h"
#include "model/Calendar.h"
#include "model/ListKind.h"
#include "session/ProfileDocument.h"

#include <chrono>
#include <functional>
#include <memory>

class QTextDocument;

// The main window as the commands use it, in their words: which page to
// show, which record is chosen in a list, and "show the figures afresh". It
// owns the window and what each recalculation takes besides the profile (the
// clock, the random source of the chart's colours, the time the program
// started), and follows the document: every change to the records is shown
// once, a change to the file side in the profile's name alone. No command
// touches a widget.
namespace cashvane {

class WindowView {
public:
    using Clock = std::function<CalendarTime()>;

    struct Pictures {
        QImage banner;
        MainWindow::CanvasSource chartCanvas;
    };

    struct Pass {
        CalendarTime startTime; // dates the window's date label and the report
        Clock clock; // feeds every recalculation and the history's times
        std::unique_ptr<RandomSource> random; // the chart's colours past the eleventh slice
        QString reportTemplatePath;
    };

    // `pagePause` is how long Refresh Report keeps each page on screen.
    WindowView(const ProfileDocument& document, Pictures pictures, Pass pass, WindowEvents& events,
        std::chrono::milliseconds pagePause);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    MainWindow& window() { return window_; }

    // How far the Forecast page looks ahead: read from `settingsFile` now,
    // and written there whenever the page's choice changes it. Until this is
    // called, and with an empty name, it is the default and is not kept.
    void keepHorizonIn(const QString& settingsFile);
    Horizon forecastHorizon() const { return horizon_; }
    // Called after the figures have followed a new choice of horizon, so that
    // what else looks ahead can follow it too; an empty one for none.
    void onHorizonChanged(std::function<void()> changed) { horizonChanged_ = std::move(changed); }

    CalendarTime now() const { return pass_.clock(); }

    // Works out every figure from the profile and shows them, on the At A
    // Glance page unless told to keep the page shown.
    void refresh(MainWindow::PageAfter after = MainWindow::PageAfter::AtAGlance);
    // How many times refresh() ran: each change to the profile shows its
    // figures once, and a command that changed nothing not at all.
    int passes() const { return passes_; }

    void showPage(int financePage);
    void showPageOf(ListKind list);
    void showAccountPage(int accountPage);
    // Shows the Income to Quick Report pages in turn, each painted and kept
    // on screen for the page pause.
    void showPagesInTurn();

    // The record the list's topmost selected row shows, kNoRecord for none.
    int selectedRecord(ListKind list) const;
    void showUndoItems(const UndoItems& items);
    const QTextDocument& report();

private:
    void follow(DocumentChange change);
    void chooseHorizon(Horizon horizon);

    const ProfileDocument& document_;
    QMetaObject::Connection following_;
    Pass pass_;
    std::chrono::milliseconds pagePause_;
    int passes_ = 0;
    QString settingsFile_;
    Horizon horizon_ = kDefaultHorizon;
    std::function<void()> horizonChanged_;
    MainWindow window_;
};

} // namespace cashvane

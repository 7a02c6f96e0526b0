#pragma once

#include "WindowEvents.h"

#include "engine/RecalculationResult.h"
#include "engine/chart/BalanceChart.h"
#include "model/ListKind.h"
#include "model/RecordList.h"

#include <QDate>
#include <QImage>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;
class QTextDocument;
class QTextEdit;
class QTreeWidget;

// The program's one main window: its frame, menu bar, status bar and every
// control, kept to the end. It holds no logic: menu items, buttons and the
// close button are handed to the WindowEvents by id, and it shows what a
// recalculation gives it.
//
// Only what is on screen at the start is built at once. The other pages of
// the two panels are built the first time they are shown or asked for, with
// their controls in the places, the ids and the Tab order they would have had
// from the start; and a page that is not on screen is filled with the latest
// figures when it next is. A control asked for by id is always there, built
// and filled.
namespace cashvane {

// What the Tools menu's Undo and Redo items say, and whether each can be
// chosen.
struct UndoItems {
    QString undoText = QStringLiteral("&Undo");
    bool canUndo = false;
    QString redoText = QStringLiteral("Re&do");
    bool canRedo = false;
};

class MainWindow : public QMainWindow {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // The chart's blank canvas, shown until the first figures are drawn over
    // it; it is made only if the chart is painted before then, which on most
    // starts it is not.
    using CanvasSource = QImage (*)();

    // The banner is shown as given; the date label keeps its text for as
    // long as the window lives. The quick report is filled from the template
    // at `reportTemplatePath`.
    MainWindow(const QImage& banner, CanvasSource chartCanvas, const QString& dateLabel,
        const QString& reportTemplatePath, WindowEvents& events);
    ~MainWindow() override;

    void showCentred();

    // Shows a recalculation's figures, every list, tree, chart and report
    // emptied and refilled, and turns to the At A Glance page.
    // After a change the At A Glance page shows what it did; a command that
    // is not a page's own (Undo, Redo, a what-if applied) keeps the page.
    enum class PageAfter { AtAGlance, Kept };
    void showFigures(RecalculationResult result, PageAfter after = PageAfter::AtAGlance);

    int financePage() const;
    void showFinancePage(int page);
    void showAccountPage(int page);
    void setProfileName(const QString& name);
    void showUndoItems(const UndoItems& items);
    // How far the Forecast page looks ahead, as its choice shows it; a
    // choice made there is handed to `chosen`.
    void showHorizon(Horizon horizon);
    void onHorizonChosen(std::function<void(Horizon)> chosen);
    // The record the topmost selected row of the list shows; kNoRecord when
    // no row is selected.
    int selectedRecord(ListKind list) const;
    // The quick report as its page shows it, with any edits made there.
    const QTextDocument& report();

    // The control with that id (ControlIds.h), or null for an id the window
    // does not hold.
    QWidget* control(int id);
    template <typename Widget> Widget* control(int id)
    {
        return qobject_cast<Widget*>(control(id));
    }
    // Builds and fills every page, as if each had been shown.
    void buildEveryPage();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Page {
        QTabWidget* panel;
        int index;
        void (MainWindow::*build)(QWidget* page);
        void (MainWindow::*fill)(const RecalculationResult& result);
        bool built = false;
        bool fresh = false;
    };

    void buildMenus();
    void buildStatusBar();
    void buildControls(QWidget* area, const QImage& banner);
    void addPages();
    void buildOverviewPage(QWidget* page);
    void buildHistoryPage(QWidget* page);
    void buildGlancePage(QWidget* page);
    void buildIncomePage(QWidget* page);
    void buildExpensesPage(QWidget* page);
    void buildBankingPage(QWidget* page);
    void buildCashflowPage(QWidget* page);
    void buildReportPage(QWidget* page);
    void buildForecastPage(QWidget* page);
    void connectButton(QWidget* page, int id, QRect geometry, const QString& caption);

    void fillOverview(const RecalculationResult& result);
    void fillHistory(const RecalculationResult& result);
    void fillGlance(const RecalculationResult& result);
    void fillIncome(const RecalculationResult& result);
    void fillExpenses(const RecalculationResult& result);
    void fillBanking(const RecalculationResult& result);
    void fillCashflow(const RecalculationResult& result);
    void fillReport(const RecalculationResult& result);
    void fillForecast(const RecalculationResult& result);
    bool showDayTip(QEvent* event);
    bool moveChartDay(QEvent* event);
    void showChartDay(QDate date, QPoint at);

    Page& pageOf(const QTabWidget* panel, int index);
    void prepare(Page& page);
    void prepareCurrentPages();
    QTableWidget* listOf(ListKind list) const;

    WindowEvents& events_;
    QString reportTemplatePath_;
    QString dateText_;
    std::optional<RecalculationResult> figures_;
    std::vector<Page> pages_;

    CanvasSource chartCanvas_;
    QImage chartPicture_; // what the chart is drawn into
    QTabWidget* accountPanel_ = nullptr;
    QTabWidget* financePanel_ = nullptr;
    QLabel* profileNameLabel_ = nullptr;
    QLabel* chartView_ = nullptr;
    QTreeWidget* summaryTree_ = nullptr;
    QTableWidget* historyList_ = nullptr;
    QTableWidget* expenseTotalsList_ = nullptr;
    QTableWidget* outlookList_ = nullptr;
    QTableWidget* incomeList_ = nullptr;
    QTableWidget* expenseList_ = nullptr;
    QTableWidget* bankingList_ = nullptr;
    QTableWidget* projectionList_ = nullptr;
    QTextEdit* reportView_ = nullptr;
    QLabel* forecastChartView_ = nullptr;
    QComboBox* horizonChoice_ = nullptr;
    QTableWidget* forecastTable_ = nullptr;
    QLabel* forecastNotice_ = nullptr;
    BalanceChartLayout forecastLayout_; // empty while no forecast is shown
    QDate chartDate_; // the day the keyboard last chose on the chart
    Horizon horizon_ = kDefaultHorizon;
    std::function<void(Horizon)> horizonChosen_;
};

} // namespace cashvane

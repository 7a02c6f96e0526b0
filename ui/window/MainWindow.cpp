/*
 * Builds the main window and keeps its pages up to date. The constructor sets the fixed frame and
 * font, then makes the menus, the two panels, the status bar and the table of nine pages in
 * pages_. prepare() builds a page once, shows its controls and moves them into the Tab order after
 * the earlier pages of its panel. Once figures_ holds a result, prepare() also fills the page if
 * it is stale. showFigures() and palette changes mark every page stale but refill only the pages
 * on screen; any other page is refilled when its tab is chosen, or when control(), report() or
 * buildEveryPage() ask for it. Closing, dropped files and buttons go to the WindowEvents;
 * eventFilter serves the two chart views.
 */
#include "MainWindow.h"

#include "FocusChain.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/LayoutFont.h"
#include "ui/controls/WholeTextTips.h"

#include "engine/chart/PieChart.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace cashvane {

namespace {

const QString kTitle = QStringLiteral("Orbelin Cashvane v2.0");
const QString kStatusNotice = QStringLiteral("\u00A9 Orbelin Software");
constexpr int kStatusFieldWidth = 144;

// The one local file a drop carries; empty for several, or anything else.
QString droppedFile(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return urls.front().toLocalFile();
}

} // namespace

MainWindow::MainWindow(const QImage& banner, CanvasSource chartCanvas, const QString& dateLabel,
    const QString& reportTemplatePath, WindowEvents& events)
    : events_(events)
    , reportTemplatePath_(reportTemplatePath)
    , dateText_(dateLabel)
    , chartCanvas_(chartCanvas)
    , chartPicture_(kExpensesChartWidth, kExpensesChartHeight, QImage::Format_RGB32)
{
    setWindowTitle(kTitle);
    // Minimise and close, but no maximise; the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // showCentred() centres the window with the same kWidth and kHeight, so both stay right if the
    // size changes.
    setFixedSize(kWidth, kHeight);
    // Before any control exists, so each is built and sized in it.
    setFont(layoutFont());
    buildMenus();
    auto* area = new QWidget(this);
    setCentralWidget(area);
    buildControls(area, banner);
    buildStatusBar();
    // Must follow buildControls: pages_ stores accountPanel_ and financePanel_, which are null
    // until that call sets them.
    addPages();
    // A default UndoItems has both items disabled, with the texts "&Undo" and "Re&do".
    showUndoItems({});
    // A bank statement dropped on the window is imported.
    setAcceptDrops(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::showCentred()
{
    // With no primary screen the window is shown wherever the platform puts it. For example,
    // available geometry 1920×1040 at the origin has centre (959, 519); subtracting (400, 300)
    // gives (559, 219).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
    show();
}

// Each panel's first page is on screen from the start and is built at once;
// the rest wait until they are shown.
void MainWindow::addPages()
{
    // Each entry is found by its panel and tab index. build runs once per page; fill runs whenever
    // the page is prepared while stale.
    pages_ = {
        { accountPanel_, page::kOverview, &MainWindow::buildOverviewPage,
            &MainWindow::fillOverview },
        { accountPanel_, page::kHistory, &MainWindow::buildHistoryPage, &MainWindow::fillHistory },
        { financePanel_, page::kAtAGlance, &MainWindow::buildGlancePage, &MainWindow::fillGlance },
        { financePanel_, page::kIncome, &MainWindow::buildIncomePage, &MainWindow::fillIncome },
        { financePanel_, page::kExpenses, &MainWindow::buildExpensesPage,
            &MainWindow::fillExpenses },
        { financePanel_, page::kBanking, &MainWindow::buildBankingPage, &MainWindow::fillBanking },
        { financePanel_, page::kCashflow, &MainWindow::buildCashflowPage,
            &MainWindow::fillCashflow },
        { financePanel_, page::kQuickReport, &MainWindow::buildReportPage,
            &MainWindow::fillReport },
        { financePanel_, page::kForecast, &MainWindow::buildForecastPage,
            &MainWindow::fillForecast },
    };
    for (QTabWidget* panel : { accountPanel_, financePanel_ }) {
        // figures_ is still empty at this point, so this only builds each panel's visible page.
        // Later switches go through the currentChanged connection below.
        prepare(pageOf(panel, panel->currentIndex()));
        connect(panel, &QTabWidget::currentChanged, this,
            [this, panel](int index) { prepare(pageOf(panel, index)); });
    }
}

MainWindow::Page& MainWindow::pageOf(const QTabWidget* panel, int index)
{
    for (Page& page : pages_) {
        if (page.panel == panel && page.index == index)
            return page;
    }
    // An index with no entry, such as -1, falls back to the first entry, the Overview page.
    return pages_.front();
}

void MainWindow::prepare(Page& page)
{
    if (!page.built) {
        QWidget* widget = panelPage(page.panel, page.index);
        (this->*page.build)(widget);
        page.built = true;
        // Controls made inside a page already on screen stay hidden until
        // shown; those of a page not yet shown appear with it either way.
        for (QWidget* control : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->show();
        // For Banking (finance index 3), this passes tab pages 0, 1 and 2. moveIntoTabOrder places
        // the new controls after the last control it finds on those pages.
        std::vector<QWidget*> earlierPages;
        for (int index = 0; index < page.index; ++index)
            earlierPages.push_back(panelPage(page.panel, index));
        moveIntoTabOrder(widget, earlierPages);
    }
    // Without figures_ the page stays stale, so the first showFigures() still fills it.
    if (!page.fresh && figures_) {
        (this->*page.fill)(*figures_);
        page.fresh = true;
    }
}

void MainWindow::prepareCurrentPages()
{
    for (QTabWidget* panel : { accountPanel_, financePanel_ })
        prepare(pageOf(panel, panel->currentIndex()));
}

void MainWindow::showFigures(RecalculationResult result, PageAfter after)
{
    // All pages are marked stale, but only the ones on screen are refilled now. If the switch to
    // At A Glance changes the tab, currentChanged refills it; if At A Glance is already current,
    // it was refilled just before.
    figures_ = std::move(result);
    for (Page& page : pages_)
        page.fresh = false;
    prepareCurrentPages();
    if (after == PageAfter::AtAGlance)
        financePanel_->setCurrentIndex(page::kAtAGlance);
}

int MainWindow::financePage() const
{
    return financePanel_->currentIndex();
}

// Changing the tab emits currentChanged, which builds and fills the page if needed.
void MainWindow::showFinancePage(int page)
{
    financePanel_->setCurrentIndex(page);
}

void MainWindow::showAccountPage(int page)
{
    accountPanel_->setCurrentIndex(page);
}

void MainWindow::setProfileName(const QString& name)
{
    profileNameLabel_->setText(name);
    tipWhenCutOff(*profileNameLabel_);
}

QTableWidget* MainWindow::listOf(ListKind list) const
{
    switch (list) {
    case ListKind::Incomes:
        return incomeList_;
    case ListKind::Expenses:
        return expenseList_;
    case ListKind::Accounts:
        break;
    }
    // Accounts maps to the banking list. Each returned pointer stays null until its page is built.
    return bankingList_;
}

int MainWindow::selectedRecord(ListKind list) const
{
    // A page never shown has no selection.
    const QTableWidget* shown = listOf(list);
    return shown ? cashvane::selectedRecord(*shown) : kNoRecord;
}

const QTextDocument& MainWindow::report()
{
    // Builds the Quick Report page if needed, so reportView_ is never null here. It is filled too
    // once any figures exist.
    prepare(pageOf(financePanel_, page::kQuickReport));
    return *reportView_->document();
}

QWidget* MainWindow::control(int id)
{
    // Controls of pages never shown do not exist yet, so every page is built first. findChild then
    // searches by the control's object name at any depth.
    buildEveryPage();
    return findChild<QWidget*>(controlName(id));
}

void MainWindow::buildEveryPage()
{
    for (Page& page : pages_)
        prepare(page);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (events_.closeRequested())
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Leaving the event unaccepted makes the platform refuse any drop that is not exactly one
    // local file.
    if (!droppedFile(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(*event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    events_.fileDropped(path);
}

// The desktop changed its palette: colours chosen for the old one are shown
// afresh.
void MainWindow::changeEvent(QEvent* event)
{
    // The base class runs first, so the new palette is in place before the pages are refilled.
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || !figures_)
        return;
    for (Page& page : pages_)
        page.fresh = false;
    prepareCurrentPages();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The blank canvas is made only when the chart is painted before any figures have given it a
    // picture.
    if (watched == chartView_ && event->type() == QEvent::Paint && chartView_->pixmap().isNull())
        chartView_->setPixmap(QPixmap::fromImage(chartCanvas_()));
    // The return value of these helpers decides whether the event is consumed.
    if (watched == forecastChartView_ && event->type() == QEvent::ToolTip)
        return showDayTip(event);
    if (watched == forecastChartView_ && event->type() == QEvent::KeyPress)
        return moveChartDay(event);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::buildStatusBar()
{
    auto* field = new QLabel(kStatusNotice);
    field->setFixedWidth(kStatusFieldWidth);
    // The grip is removed because the window has a fixed size.
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(field);
}

void MainWindow::connectButton(QWidget* page, int id, QRect geometry, const QString& caption)
{
    QPushButton* button = addButton(page, id, geometry, caption);
    // id is captured by value, so each button reports its own id.
    connect(button, &QPushButton::clicked, this, [this, id] { events_.controlEvent(id); });
}

} // namespace cashvane

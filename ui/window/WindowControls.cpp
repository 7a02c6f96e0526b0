// The controls of the main window, page by page, each page's created in the
// order the keyboard focus moves through them: from the top of the page to
// its foot, and from left to right. The buttons' access keys differ from one
// another and from the menus' on every page and the History page beside it.
#include "MainWindow.h"

#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <array>

namespace cashvane {

namespace {

// Shown in the Overview page's profile label until setProfileName() replaces it.
const QString kNoProfile = QStringLiteral("<No Profile>");

// Group boxes only frame the controls over them, so they stay beneath.
void addFrame(QWidget* parent, int id, QRect geometry, const QString& caption)
{
    // lower() puts the box beneath all its siblings, including controls made before it, such as
    // the At A Glance chart view.
    addGroupBox(parent, id, geometry, caption)->lower();
}

// In the order the Forecast page offers them.
constexpr std::array kHorizons { Horizon::ThreeMonths, Horizon::SixMonths, Horizon::OneYear,
    Horizon::TwoYears, Horizon::FiveYears };

// Gives the horizon's position in kHorizons: SixMonths gives 1 and FiveYears gives 4. A value not
// in the array gives 5, one past the last item.
int horizonIndex(Horizon horizon)
{
    return static_cast<int>(
        std::find(kHorizons.begin(), kHorizons.end(), horizon) - kHorizons.begin());
}

// Shared by the Income and Expenses lists. The widths add up to 528, which fits inside the
// 540-wide lists.
std::vector<Column> entryColumns()
{
    return { { "Name", 128 }, { "Amount", 100 }, { "Start Date", 100 }, { "End Date", 100 },
        { "Frequency", 100 } };
}

} // namespace

void MainWindow::buildControls(QWidget* area, const QImage& banner)
{
    // The frames are made first and lowered. Each panel lies inside its frame; for example, the
    // account panel at (10, 30) with size 190×520 sits within the box at (0, 10) with size
    // 210×550.
    addFrame(area, control::kAccountBox, { 0, 10, 210, 550 }, "User Account");
    addFrame(area, control::kFinanceBox, { 220, 70, 580, 490 }, "Finance Details");
    addPicture(area, control::kBanner, { 220, 10, 570, 50 }, banner, Border::Sunken);
    accountPanel_ = addTabPanel(
        area, control::kAccountPanel, { 10, 30, 190, 520 }, { "Overview", "History" });
    financePanel_ = addTabPanel(area, control::kFinancePanel, { 230, 90, 560, 460 },
        { "At A Glance", "Income", "Expenses", "Banking", "Cashflow Projection", "Quick Report",
            "Forecast" });
}

void MainWindow::buildOverviewPage(QWidget* overview)
{
    // The pointer is kept so setProfileName() can change the text later. The date label below
    // keeps dateText_ for the window's whole life.
    profileNameLabel_ = addLabel(
        overview, control::kProfileNameLabel, { 8, 8, 170, 20 }, kNoProfile, Qt::AlignCenter);
    addLabel(overview, control::kDateLabel, { 8, 38, 170, 20 }, dateText_, Qt::AlignCenter);
    summaryTree_ = addTree(overview, control::kSummaryTree, { 8, 68, 170, 420 });
    summaryTree_->setAccessibleName(QStringLiteral("Summary"));
}

void MainWindow::buildHistoryPage(QWidget* history)
{
    historyList_ = addList(history, control::kHistoryList, { 8, 8, 170, 450 },
        { { "Date", 58 }, { "Action", 120 } }, Selection::Single);
    historyList_->setAccessibleName(QStringLiteral("History"));
    // The button starts at x 98 and is 80 wide, so it ends at 178, the list's right edge (8 +
    // 170).
    connectButton(history, control::kClearHistory, { 98, 458, 80, 30 }, "&Clear History");
}

void MainWindow::buildGlancePage(QWidget* glance)
{
    // Made before its frame, which addFrame then lowers beneath it. The event filter lets a paint
    // that comes before any figures show the blank canvas.
    chartView_
        = addPicture(glance, control::kChartView, { 238, 18, 300, 220 }, QImage(), Border::None);
    chartView_->installEventFilter(this);
    addFrame(glance, control::kTotalExpensesBox, { 8, 8, 540, 240 }, "Total Expenses");
    expenseTotalsList_ = addList(glance, control::kExpenseTotalsList, { 18, 28, 210, 210 },
        { { "Period", 100 }, { "Amount", 100 } }, Selection::Single);
    expenseTotalsList_->setAccessibleName(QStringLiteral("Total Expenses"));
    addFrame(glance, control::kOutlookBox, { 8, 258, 540, 170 }, "Financial Outlook");
    outlookList_ = addList(glance, control::kOutlookList, { 18, 278, 520, 140 },
        { { "Week Ending", 100 }, { "Income", 100 }, { "Expenses", 100 }, { "Balance", 100 },
            { "Accum' Balance", 100 } },
        Selection::Multiple);
    outlookList_->setAccessibleName(QStringLiteral("Financial Outlook"));
}

void MainWindow::buildIncomePage(QWidget* income)
{
    incomeList_ = addList(
        income, control::kIncomeList, { 8, 8, 540, 380 }, entryColumns(), Selection::Multiple);
    incomeList_->setAccessibleName(QStringLiteral("Income"));
    // The three buttons span 138–268, 278–408 and 418–548, so the last one ends at the list's
    // right edge (8 + 540). Their access keys are A, D and M.
    connectButton(income, control::kAddIncome, { 138, 398, 130, 30 }, "&Add Income Source");
    connectButton(income, control::kEditIncome, { 278, 398, 130, 30 }, "E&dit Income Source");
    connectButton(income, control::kRemoveIncome, { 418, 398, 130, 30 }, "Re&move Entry");
}

void MainWindow::buildExpensesPage(QWidget* expenses)
{
    expenseList_ = addList(
        expenses, control::kExpenseList, { 8, 8, 540, 380 }, entryColumns(), Selection::Multiple);
    expenseList_->setAccessibleName(QStringLiteral("Expenses"));
    connectButton(expenses, control::kAddExpense, { 138, 398, 130, 30 }, "&Add Expense");
    connectButton(expenses, control::kEditExpense, { 278, 398, 130, 30 }, "E&dit Expense");
    connectButton(expenses, control::kRemoveExpense, { 418, 398, 130, 30 }, "Re&move Entry");
}

void MainWindow::buildBankingPage(QWidget* banking)
{
    bankingList_ = addList(banking, control::kBankingList, { 8, 8, 540, 380 },
        { { "Bank Account", 128 }, { "Balance", 100 }, { "Debits / SO", 100 },
            { "Overdraft Limit", 100 }, { "Available Funds", 100 } },
        Selection::Multiple);
    bankingList_->setAccessibleName(QStringLiteral("Banking"));
    // Five buttons fill the list's width from 8 to 548, leaving 10-pixel gaps. Their access keys
    // are P, W, A, D and M.
    connectButton(banking, control::kDeposit, { 8, 398, 60, 30 }, "De&posit +");
    connectButton(banking, control::kWithdraw, { 78, 398, 60, 30 }, "&Withdraw -");
    connectButton(banking, control::kAddAccount, { 148, 398, 120, 30 }, "&Add Bank Account");
    connectButton(banking, control::kEditAccount, { 278, 398, 130, 30 }, "E&dit Bank Account");
    connectButton(banking, control::kRemoveAccount, { 418, 398, 130, 30 }, "Re&move Entry");
}

void MainWindow::buildCashflowPage(QWidget* cashflow)
{
    // The column widths add up to 524, within the 540-wide list.
    projectionList_ = addList(cashflow, control::kProjectionList, { 8, 8, 540, 420 },
        { { "Week #", 56 }, { "Week Ending", 92 }, { "Income", 92 }, { "Expenditure", 92 },
            { "Balance", 92 }, { "Accum' Balance", 100 } },
        Selection::Multiple);
    projectionList_->setAccessibleName(QStringLiteral("Cashflow Projection"));
}

void MainWindow::buildReportPage(QWidget* report)
{
    reportView_ = addReportView(report, control::kReportView, { 8, 8, 540, 388 });
    reportView_->setAccessibleName(QStringLiteral("Quick Report"));
    connectButton(report, control::kExportReport, { 278, 398, 130, 30 }, "E&xport .RTF File");
    connectButton(report, control::kRefreshReport, { 418, 398, 130, 30 }, "Refre&sh Report");
}

void MainWindow::buildForecastPage(QWidget* forecast)
{
    forecastChartView_
        = addPicture(forecast, control::kForecastChart, { 8, 8, 536, 226 }, QImage(), Border::None);
    forecastChartView_->installEventFilter(this);
    // The hover attribute makes the label receive hover events as the pointer moves over the
    // chart.
    forecastChartView_->setAttribute(Qt::WA_Hover);
    // Left and Right walk the days, so the chart's texts reach a keyboard.
    forecastChartView_->setFocusPolicy(Qt::StrongFocus);
    forecastChartView_->setAccessibleName(QStringLiteral("Balance chart"));
    // With its buddy set, the caption's access key (Alt+U) moves focus to the table; "Look ahead"
    // does the same for the choice list with Alt+K.
    QLabel* caption = addCaption(
        forecast, control::kForecastTableLabel, { 8, 238, 300, 18 }, QStringLiteral("Acco&unts"));
    QLabel* horizonCaption = addCaption(forecast, control::kForecastHorizonLabel,
        { 330, 238, 84, 18 }, QStringLiteral("Loo&k ahead"));
    horizonChoice_ = addChoiceList(forecast, control::kForecastHorizon, { 414, 235, 130, 22 });
    // Items are added in kHorizons order, so a combo index and a kHorizons index name the same
    // horizon. horizon_ applies any choice from showHorizon() made before this page existed.
    for (const Horizon horizon : kHorizons)
        horizonChoice_->addItem(horizonText(horizon));
    horizonChoice_->setCurrentIndex(horizonIndex(horizon_));
    horizonChoice_->setAccessibleName(QStringLiteral("Look ahead"));
    horizonCaption->setBuddy(horizonChoice_);
    // Only a choice the user makes, not one the window shows, is handed on.
    connect(horizonChoice_, &QComboBox::activated, this, [this](int index) {
        if (horizonChosen_)
            horizonChosen_(kHorizons[static_cast<std::size_t>(index)]);
    });
    forecastTable_ = addList(forecast, control::kForecastTable, { 8, 258, 540, 150 },
        { { "Account", 124 }, { "Lowest", 80 }, { "On", 72 }, { "Over Limit From", 96 },
            { "Safe to Spend", 86 }, { "At the End", 80 } },
        Selection::Single);
    forecastTable_->setAccessibleName(QStringLiteral("Forecast"));
    caption->setBuddy(forecastTable_);
    // Starts with no text.
    forecastNotice_ = addCaption(forecast, control::kForecastNotice, { 8, 410, 540, 18 }, {});
}

void MainWindow::showHorizon(Horizon horizon)
{
    horizon_ = horizon;
    // Before the Forecast page is built, horizonChoice_ is null. horizon_ keeps the choice so
    // buildForecastPage() can apply it later.
    if (horizonChoice_)
        horizonChoice_->setCurrentIndex(horizonIndex(horizon));
}

void MainWindow::onHorizonChosen(std::function<void(Horizon)> chosen)
{
    // Replaces any earlier handler. An empty function means choices made on the page are dropped,
    // because of the check at the connection.
    horizonChosen_ = std::move(chosen);
}

} // namespace cashvane

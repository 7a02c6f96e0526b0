// Putting a recalculation's figures on the main window's pages: every list
// and the tree are emptied and refilled, the chart repainted and the report
// reloaded from its template with every figure written in. Nothing here
// computes a figure.
#include "MainWindow.h"

#include "ui/controls/ColourContrast.h"

#include "engine/Colours.h"
#include "model/Money.h"

#include "engine/chart/PieChart.h"
#include "engine/report/QuickReport.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace cashvane {

namespace {

QTableWidgetItem* cell(const QString& text)
{
    return new QTableWidgetItem(text);
}

// Emptied first, so no row or selection of the figures before stays.
void fillList(QTableWidget* list, const std::vector<ListRow>& rows)
{
    list->setRowCount(0);
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list->rowCount(); ++r) {
        const ListRow& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < std::min(list->columnCount(), static_cast<int>(row.size())); ++c)
            list->setItem(r, c, cell(row[c]));
    }
}

// The items due in a week, one a line with its signed share, incomes first.
QString weekTip(const ForecastWeek& week)
{
    if (week.items.empty())
        return QStringLiteral("Nothing falls due this week");
    QStringList lines;
    for (const DueItem& item : week.items)
        lines << item.name + QStringLiteral(": ") + moneyText(item.amount);
    return lines.join(u'\n');
}

// The whole row takes the week's colour, the cells the row does not fill too,
// and a text colour that reads on it whatever the desktop's palette. The
// tooltip lists the items of the forecast's week that the row shows.
void fillColouredList(QTableWidget* list, const std::vector<ColouredRow>& rows,
    const std::vector<ForecastWeek>& weeks)
{
    list->setRowCount(0);
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list->rowCount(); ++r) {
        const ColouredRow& row = rows[static_cast<std::size_t>(r)];
        const auto week = static_cast<std::size_t>(row.week);
        const QString tip = week < weeks.size() ? weekTip(weeks[week]) : QString();
        for (int c = 0; c < list->columnCount(); ++c) {
            QTableWidgetItem* item = cell(c < row.cells.size() ? row.cells[c] : QString());
            item->setBackground(row.background);
            item->setForeground(textColourOn(row.background));
            item->setToolTip(tip);
            list->setItem(r, c, item);
        }
    }
}

// A line of the Forecast table as the forecast gives it.
struct ForecastLine {
    QString name;
    LowPoint lowest;
    std::optional<int> overFrom;
    float endBalance = 0.0f;
    QString unknownBecause;
    bool hasLimit = false; // cash and the total have none
};

// A row of the Forecast table: its name, lowest point, the week it is first
// reached, the first week over the limit or "--", and week 52's balance. A
// line whose balance stopped being a number shows "--" for what cannot be
// known, "unknown" for its limit, and why in its tooltip.
void addForecastRow(QTableWidget* table, const Forecast& forecast, const ForecastLine& line)
{
    const int r = table->rowCount();
    table->setRowCount(r + 1);
    const bool unknown = !line.unknownBecause.isEmpty();
    const QString none = QStringLiteral("--");
    QString over = none;
    if (line.overFrom)
        over = weekEndingText(forecast, *line.overFrom);
    else if (unknown && line.hasLimit)
        over = QStringLiteral("unknown");
    const QStringList cells = { line.name, unknown ? none : moneyText(line.lowest.balance),
        unknown ? none : weekEndingText(forecast, line.lowest.week), over,
        std::isfinite(line.endBalance) ? moneyText(line.endBalance) : none };
    const QString tip
        = unknown ? QStringLiteral("Not known, as %1.").arg(line.unknownBecause) : QString();
    for (int c = 0; c < cells.size(); ++c) {
        QTableWidgetItem* item = cell(cells[c]);
        if (line.overFrom) {
            item->setBackground(colours::kWeekOverdrawn);
            item->setForeground(textColourOn(colours::kWeekOverdrawn));
        }
        item->setToolTip(tip);
        table->setItem(r, c, item);
    }
}

// A coloured item keeps its colour's meaning on the palette's background, in
// a shade that reads on it. An item of depth d + 1 belongs to the last item
// of depth d before it; one with no such item above it goes to the top level
// rather than be lost. The items are put together first and handed to the
// tree in one go, which spares the tree a layout per item.
void fillTree(QTreeWidget* tree, const std::vector<TreeItem>& items)
{
    tree->clear();
    const QColor background = tree->palette().color(QPalette::Base);
    QList<QTreeWidgetItem*> topLevel;
    std::array<QTreeWidgetItem*, 8> lastAtDepth {};
    for (const TreeItem& item : items) {
        const auto depth = static_cast<std::size_t>(
            std::clamp(item.depth, 0, static_cast<int>(lastAtDepth.size()) - 1));
        QTreeWidgetItem* parent = depth > 0 ? lastAtDepth[depth - 1] : nullptr;
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
        if (!parent)
            topLevel.append(node);
        node->setText(0, item.text);
        if (item.colour)
            node->setForeground(0, readableShade(*item.colour, background));
        lastAtDepth[depth] = node;
        std::fill(lastAtDepth.begin() + static_cast<std::ptrdiff_t>(depth) + 1, lastAtDepth.end(),
            nullptr);
    }
    tree->addTopLevelItems(topLevel);
}

} // namespace

void MainWindow::fillOverview(const RecalculationResult& result)
{
    setProfileName(result.profileNameLabel);
    fillTree(summaryTree_, result.summaryTree);
}

void MainWindow::fillHistory(const RecalculationResult& result)
{
    fillList(historyList_, result.history);
}

void MainWindow::fillGlance(const RecalculationResult& result)
{
    drawExpensesChart(chartPicture_, result.chartSlices);
    chartView_->setPixmap(QPixmap::fromImage(chartPicture_));
    fillList(expenseTotalsList_, result.expenseTotals);
    fillColouredList(outlookList_, result.outlook, result.forecast.weeks);
}

void MainWindow::fillIncome(const RecalculationResult& result)
{
    fillList(incomeList_, result.income);
}

void MainWindow::fillExpenses(const RecalculationResult& result)
{
    fillList(expenseList_, result.expenses);
}

void MainWindow::fillBanking(const RecalculationResult& result)
{
    fillList(bankingList_, result.banking);
}

void MainWindow::fillCashflow(const RecalculationResult& result)
{
    fillColouredList(projectionList_, result.projection, result.forecast.weeks);
}

void MainWindow::fillForecast(const RecalculationResult& result)
{
    const Forecast& forecast = result.forecast;
    forecastTable_->setRowCount(0);
    if (forecast.weeks.empty()) {
        forecastLayout_ = {};
        forecastChartView_->clear();
        return;
    }
    forecastLayout_ = balanceChartLayout(forecast);
    forecastChartView_->setPixmap(QPixmap::fromImage(drawBalanceChart(forecastLayout_)));
    for (const AccountOutlook& account : forecast.accounts) {
        addForecastRow(forecastTable_, forecast,
            { account.name, account.lowest, account.firstWeekOverLimit, account.endBalance,
                account.unknownBecause, true });
    }
    const ForecastWeek& last = forecast.weeks.back();
    addForecastRow(forecastTable_, forecast,
        { QStringLiteral("Cash"), forecast.cash, std::nullopt, last.cash,
            forecast.cashUnknownBecause, false });
    addForecastRow(forecastTable_, forecast,
        { QStringLiteral("Total"), forecast.total, std::nullopt, last.balance,
            forecast.totalUnknownBecause, false });
}

// Over a week of the Forecast chart, the week's items, as its row in the
// projection list shows them.
bool MainWindow::showWeekTip(QEvent* event)
{
    const auto* help = static_cast<QHelpEvent*>(event);
    const int week = weekAtChartX(forecastLayout_, help->pos().x());
    if (week < 0 || !figures_ || figures_->forecast.weeks.empty()) {
        QToolTip::hideText();
        return true;
    }
    showChartWeek(week, help->globalPos());
    return true;
}

// Left and Right step from week to week, Home and End go to the first and
// the last; the week's texts show as they do under the pointer, and are the
// chart's description for a screen reader.
bool MainWindow::moveChartWeek(QEvent* event)
{
    if (!figures_ || figures_->forecast.weeks.empty())
        return false;
    const int last = static_cast<int>(figures_->forecast.weeks.size()) - 1;
    int week = chartWeek_;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        week = chartWeek_ < 0 ? 0 : std::max(chartWeek_ - 1, 0);
        break;
    case Qt::Key_Right:
        week = std::min(chartWeek_ + 1, last);
        break;
    case Qt::Key_Home:
        week = 0;
        break;
    case Qt::Key_End:
        week = last;
        break;
    default:
        return false;
    }
    chartWeek_ = week;
    const QPoint at(chartXOfWeek(forecastLayout_, week), forecastLayout_.plot.center().y());
    showChartWeek(week, forecastChartView_->mapToGlobal(at));
    return true;
}

void MainWindow::showChartWeek(int week, QPoint at)
{
    const ForecastWeek& shown = figures_->forecast.weeks[static_cast<std::size_t>(week)];
    const QString text = weekLabelText(shown.weekEnding) + u'\n' + weekTip(shown);
    forecastChartView_->setAccessibleDescription(text);
    QToolTip::showText(at, text, forecastChartView_);
}

// A template that cannot be read is replaced by a notice saying so, into
// which no figures are written. The report is put together in a document of
// its own and handed to the view whole: edited inside the view, it would be
// laid out again after every paragraph and field. A document handed to the
// view stays the caller's to delete; the one the view started with is its
// own, and it deletes that one itself.
void MainWindow::fillReport(const RecalculationResult& result)
{
    auto* document = new QTextDocument(reportView_);
    document->setDefaultFont(reportView_->font());
    fillQuickReport(*document, reportTemplatePath_, result.reportFields);
    const QPointer<QTextDocument> previous = reportView_->document();
    const bool handedIn = previous->parent() == reportView_;
    reportView_->setDocument(document);
    if (handedIn && previous)
        delete previous;
}

} // namespace cashvane

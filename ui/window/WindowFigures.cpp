// Putting a recalculation's figures on the main window's pages: every list
// and the tree are emptied and refilled, the chart repainted and the report
// reloaded from its template with every figure written in. Nothing here
// computes a figure.
#include "MainWindow.h"

#include "ui/controls/ColourContrast.h"

#include "engine/Colours.h"
#include "model/Money.h"

#include "engine/chart/ChartDays.h"
#include "engine/chart/PieChart.h"
#include "engine/due/DueTexts.h"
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

// A row of the Forecast table: the line's name, lowest balance and the day
// it is first reached, an account's first day over its limit or "--", what is
// safe to spend and the balance on the last day. A line that cannot be known
// shows "--" for its figures, "unknown" for an account's limit, and why in
// its tooltip.
void addForecastRow(QTableWidget* table, const LineOutlook& line, bool isAccount)
{
    const int r = table->rowCount();
    table->setRowCount(r + 1);
    const bool known = line.known();
    const QString none = QStringLiteral("--");
    QString over = none;
    if (isAccount && !known)
        over = QStringLiteral("unknown");
    else if (isAccount && line.firstDayOverLimit)
        over = dayText(*line.firstDayOverLimit);
    const QStringList cells = { line.name, known ? centsText(line.lowest) : none,
        known ? dayText(line.lowestDate) : none, over, known ? centsText(line.safeToSpend) : none,
        known ? centsText(line.end) : none };
    const QString tip
        = known ? QString() : QStringLiteral("Not known, as %1.").arg(line.unknownBecause);
    const bool overLimit = isAccount && known && line.firstDayOverLimit;
    for (int c = 0; c < cells.size(); ++c) {
        QTableWidgetItem* item = cell(cells[c]);
        if (overLimit) {
            item->setBackground(colours::kWeekOverdrawn);
            item->setForeground(textColourOn(colours::kWeekOverdrawn));
        }
        item->setToolTip(tip);
        table->setItem(r, c, item);
    }
}

// The entries the forecast counts nothing for, which would otherwise be
// missing from its figures without a word: the first named, all in the
// tooltip.
void showNotCounted(QLabel* notice, const std::vector<OffCalendar>& entries)
{
    if (entries.empty()) {
        notice->clear();
        notice->setToolTip({});
        return;
    }
    QStringList lines;
    for (const OffCalendar& entry : entries)
        lines << offCalendarText(entry);
    QString text = QStringLiteral("Not counted: ") + lines.front();
    if (entries.size() > 1)
        text += QStringLiteral(" (and %1 more)").arg(entries.size() - 1);
    notice->setText(text);
    notice->setToolTip(
        QStringLiteral("Not counted, as they fall due on no day:\n") + lines.join(u'\n'));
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
    const DailyForecast& forecast = result.dailyForecast;
    forecastTable_->setRowCount(0);
    chartDate_ = {};
    showNotCounted(forecastNotice_, forecast.notOnCalendar);
    if (!forecast.first.isValid()) {
        forecastLayout_ = {};
        forecastChartView_->clear();
        return;
    }
    forecastLayout_ = balanceChartLayout(forecast);
    forecastChartView_->setPixmap(QPixmap::fromImage(drawBalanceChart(forecastLayout_)));
    forecastChartView_->setAccessibleDescription({});
    for (const LineOutlook& account : forecast.accounts)
        addForecastRow(forecastTable_, account, true);
    addForecastRow(forecastTable_, forecast.cash, false);
    addForecastRow(forecastTable_, forecast.total, false);
}

// Over a day of the Forecast chart, the day's items and balances.
bool MainWindow::showDayTip(QEvent* event)
{
    const auto* help = static_cast<QHelpEvent*>(event);
    const QDate date = dateAtChartX(forecastLayout_, help->pos().x());
    if (!date.isValid() || !figures_) {
        QToolTip::hideText();
        return true;
    }
    showChartDay(date, help->globalPos());
    return true;
}

// Left and Right step from one day with items to the next, Home and End go
// to the first and the last day; the day's texts show as they do under the
// pointer, and are the chart's description for a screen reader.
bool MainWindow::moveChartDay(QEvent* event)
{
    if (!figures_ || !forecastLayout_.first.isValid())
        return false;
    const DailyForecast& forecast = figures_->dailyForecast;
    QDate date = chartDate_;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        date = chartDate_.isValid() ? previousDayWithItems(forecast, chartDate_) : forecast.first;
        break;
    case Qt::Key_Right:
        // Before any day is chosen, the walk starts with the first day's
        // own items.
        date = nextDayWithItems(
            forecast, chartDate_.isValid() ? chartDate_ : forecast.first.addDays(-1));
        break;
    case Qt::Key_Home:
        date = forecast.first;
        break;
    case Qt::Key_End:
        date = forecast.last;
        break;
    default:
        return false;
    }
    // Right with no day of items to go to leaves the walk where it began.
    date = std::max(date, forecast.first);
    chartDate_ = date;
    const QPoint at(chartXOfDate(forecastLayout_, date), forecastLayout_.plot.center().y());
    showChartDay(date, forecastChartView_->mapToGlobal(at));
    return true;
}

void MainWindow::showChartDay(QDate date, QPoint at)
{
    const QString text = chartDayText(figures_->dailyForecast, forecastLayout_, date);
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

#include "BalanceChart.h"

#include "InkMap.h"
#include "engine/forecast/ProjectedWeeks.h"
#include "model/Money.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace cashvane {

namespace {

constexpr int kLeftMargin = 70;
constexpr int kRightMargin = 10;
constexpr int kTitleTop = 3;
constexpr int kTopMargin = 40;
constexpr int kBottomMargin = 22;
constexpr float kGridLinesWanted = 4.0f;
constexpr int kWeeksPerDateLabel = 13;
const QColor kAxisText(60, 60, 60);

// The room an account leaves above its limit at its lowest point.
float roomAboveLimit(const AccountOutlook& account)
{
    return addAmounts(account.lowest.balance, account.overdraftLimit);
}

// Of those over their limit, or of all when none is, the five with the least
// room left, in account order: more lines than that could not be told apart.
std::vector<const AccountOutlook*> drawnAccounts(const Forecast& forecast)
{
    std::vector<const AccountOutlook*> drawn;
    for (const AccountOutlook& account : forecast.accounts) {
        if (account.firstWeekOverLimit)
            drawn.push_back(&account);
    }
    if (drawn.empty()) {
        for (const AccountOutlook& account : forecast.accounts)
            drawn.push_back(&account);
    }
    std::stable_sort(drawn.begin(), drawn.end(),
        [](const auto* a, const auto* b) { return roomAboveLimit(*a) < roomAboveLimit(*b); });
    drawn.resize(std::min(drawn.size(), kMostAccountLines));
    std::sort(drawn.begin(), drawn.end(),
        [](const auto* a, const auto* b) { return a->index < b->index; });
    return drawn;
}

BalanceLine totalLine(const Forecast& forecast, const QString& name, const QColor& colour)
{
    BalanceLine total { name, colour, {}, std::nullopt };
    for (const ForecastWeek& week : forecast.weeks)
        total.balances.push_back(week.balance);
    return total;
}

std::vector<BalanceLine> linesOf(const Forecast& forecast)
{
    std::vector<BalanceLine> lines { totalLine(forecast, QStringLiteral("Total"), Qt::black) };
    std::size_t colour = 0;
    for (const AccountOutlook* account : drawnAccounts(forecast)) {
        BalanceLine line { account->name, kAccountLineColours[colour++], {},
            -account->overdraftLimit };
        for (const ForecastWeek& week : forecast.weeks)
            line.balances.push_back(week.accounts[static_cast<std::size_t>(account->index - 1)]);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The range the lines and limits span, 0 included, widened a little so no
// line runs along an edge.
std::pair<float, float> rangeOf(const std::vector<BalanceLine>& lines)
{
    float low = 0.0f;
    float high = 0.0f;
    for (const BalanceLine& line : lines) {
        for (float balance : line.balances) {
            if (std::isfinite(balance)) {
                low = std::min(low, balance);
                high = std::max(high, balance);
            }
        }
        if (line.limitLine) {
            low = std::min(low, *line.limitLine);
            high = std::max(high, *line.limitLine);
        }
    }
    const float margin = std::max((high - low) * 0.05f, 1.0f);
    return { low - margin, high + margin };
}

// A step between grid lines that reads easily: 1, 2, 2.5 or 5 times a power
// of ten, giving about four steps over the span.
double gridStep(double span)
{
    const double rough = span / kGridLinesWanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double nice : { 1.0, 2.0, 2.5, 5.0 }) {
        if (rough <= nice * power)
            return nice * power;
    }
    return 10.0 * power;
}

// The amounts of the grid lines, from the top edge of the plot, which lies on
// the first, to its bottom edge, which lies on the last.
std::vector<float> gridAmounts(float low, float high)
{
    const double step = gridStep(static_cast<double>(high) - low);
    const double first = std::ceil(high / step);
    const double last = std::floor(low / step);
    std::vector<float> amounts;
    for (double k = first; k >= last; k -= 1.0)
        amounts.push_back(static_cast<float>(k * step));
    return amounts;
}

int yOf(const BalanceChartLayout& layout, float amount)
{
    const double share = (layout.top - amount) / static_cast<double>(layout.top - layout.bottom);
    return layout.plot.top() + static_cast<int>(std::lround(share * layout.plot.height()));
}

int xOf(const BalanceChartLayout& layout, int week)
{
    return layout.plot.left() + week * layout.plot.width() / (kProjectedWeeks - 1);
}

void addSmall(BalanceChartLayout& layout, QPoint at, const QString& text, const QColor& colour)
{
    layout.smallTexts.push_back({ at, text });
    layout.smallTextColours.push_back(colour);
}

// Returns how many rows the legend takes.
int addLegend(BalanceChartLayout& layout, std::size_t accountsNotDrawn)
{
    std::vector<QString> names;
    for (const BalanceLine& line : layout.lines)
        names.push_back(line.name);
    const QString note = accountsNotDrawn > 0
        ? QStringLiteral("and %1 more in the table").arg(accountsNotDrawn)
        : QString();
    BalanceLegend legend
        = balanceLegend(names, note, kLeftMargin, kBalanceChartWidth - kRightMargin);
    layout.legend = std::move(legend.entries);
    for (const LegendEntry& entry : layout.legend) {
        addSmall(layout, entry.text.topLeft, entry.text.text,
            entry.line < 0 ? kAxisText : QColor(Qt::black));
    }
    return legend.rows;
}

void addAxes(BalanceChartLayout& layout, const Forecast& forecast)
{
    const QFont font = chartLegendFont();
    const int lineHeight = QFontMetrics(font).height();
    for (const float amount : layout.gridAmounts) {
        const QString text = moneyText(amount);
        addSmall(layout,
            { kLeftMargin - 6 - textWidth(font, text), yOf(layout, amount) - lineHeight / 2 }, text,
            kAxisText);
    }
    for (int week = 0; week < kProjectedWeeks; week += kWeeksPerDateLabel) {
        const QString text = weekEndingText(forecast, week);
        const int width = textWidth(font, text);
        const int x = std::clamp(xOf(layout, week) - width / 2, 0, kBalanceChartWidth - width);
        addSmall(layout, { x, layout.plot.bottom() + 5 }, text, kAxisText);
    }
}

void drawLine(
    QPainter& painter, const BalanceChartLayout& layout, const BalanceLine& line, bool bold)
{
    if (line.limitLine) {
        painter.setPen(limitLinePen(line.colour));
        const int y = yOf(layout, *line.limitLine);
        painter.drawLine(layout.plot.left(), y, layout.plot.right(), y);
    }
    painter.setPen(QPen(line.colour, bold ? 2 : 1));
    for (int week = 1; week < static_cast<int>(line.balances.size()); ++week) {
        const float from = line.balances[static_cast<std::size_t>(week - 1)];
        const float to = line.balances[static_cast<std::size_t>(week)];
        if (std::isfinite(from) && std::isfinite(to)) {
            painter.drawLine(
                xOf(layout, week - 1), yOf(layout, from), xOf(layout, week), yOf(layout, to));
        }
    }
}

// The lines, the total's last, and the mark on its lowest point.
void drawLines(QPainter& painter, const BalanceChartLayout& layout)
{
    for (std::size_t k = layout.lines.size(); k-- > 0;)
        drawLine(painter, layout, layout.lines[k], k == 0);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(
        QPoint(xOf(layout, layout.lowestWeek), yOf(layout, layout.lowestBalance)), 3, 3);
}

// The lines alone on white, to find where they leave room.
QImage drawnLines(const BalanceChartLayout& layout)
{
    QImage picture(kBalanceChartWidth, kBalanceChartHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawLines(painter, layout);
    return picture;
}

// The label goes under the low point, or over it when there is no room
// below; where a line passes there, to the nearest place in the plot where
// none does, and failing that, right of the title.
void addLowPoint(BalanceChartLayout& layout, const Forecast& forecast)
{
    const QFont font = chartLegendFont();
    const LowPoint low = forecast.total;
    layout.lowestWeek = low.week;
    layout.lowestBalance = low.balance;
    const QString text = QStringLiteral("Lowest %1, %2")
                             .arg(moneyText(low.balance), weekEndingText(forecast, low.week));
    const QSize box(textWidth(font, text) + 4, QFontMetrics(font).height());
    const int x = std::clamp(xOf(layout, low.week) - box.width() / 2, layout.plot.left(),
        layout.plot.right() - box.width());
    const int below = yOf(layout, low.balance) + 6;
    const int y = below + box.height() < layout.plot.bottom()
        ? below
        : yOf(layout, low.balance) - 6 - box.height();
    const QPoint corner
        = clearPlaceNear(InkMap(drawnLines(layout), Qt::white), box, { x, y }, layout.plot)
              .value_or(QPoint(kBalanceChartWidth - kRightMargin - box.width(), kTitleTop));
    addSmall(layout, corner + QPoint(2, 0), text, Qt::black);
    layout.lowPointBox = QRect(corner, box);
}

void drawFrame(QPainter& painter, const BalanceChartLayout& layout)
{
    painter.setPen(gridLinePen());
    for (const float amount : layout.gridAmounts) {
        const int y = yOf(layout, amount);
        painter.drawLine(layout.plot.left(), y, layout.plot.right(), y);
    }
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(layout.plot);
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
    const int zero = yOf(layout, 0.0f);
    painter.drawLine(layout.plot.left(), zero, layout.plot.right(), zero);
}

void drawLegendStrokes(QPainter& painter, const BalanceChartLayout& layout)
{
    for (const LegendEntry& entry : layout.legend) {
        if (entry.line < 0)
            continue;
        painter.setPen(QPen(
            layout.lines[static_cast<std::size_t>(entry.line)].colour, entry.line == 0 ? 2 : 1));
        painter.drawLine(legendStroke(entry));
    }
}

// `forecast` gives the dates along the bottom and the lowest point, which is
// its total's.
BalanceChartLayout layoutOf(
    std::vector<BalanceLine> lines, const Forecast& forecast, std::size_t accountsNotDrawn)
{
    assert(forecast.weeks.size() == kProjectedWeeks);
    BalanceChartLayout layout;
    layout.lines = std::move(lines);
    // A second row of the legend takes its height from the plot.
    const int top
        = kTopMargin + std::max(addLegend(layout, accountsNotDrawn) - 1, 0) * legendRowStep();
    layout.plot = QRect(kLeftMargin, top, kBalanceChartWidth - kLeftMargin - kRightMargin,
        kBalanceChartHeight - top - kBottomMargin);
    const auto [low, high] = rangeOf(layout.lines);
    layout.gridAmounts = gridAmounts(low, high);
    layout.top = layout.gridAmounts.front();
    layout.bottom = layout.gridAmounts.back();
    layout.titleTexts.push_back(
        { { kLeftMargin, kTitleTop }, QStringLiteral("Projected Balance") });
    addAxes(layout, forecast);
    addLowPoint(layout, forecast);
    return layout;
}

} // namespace

QPen gridLinePen()
{
    return QPen(QColor(225, 225, 225), 1);
}

QPen limitLinePen(const QColor& accountColour)
{
    return QPen(accountColour, 2, Qt::DashLine);
}

QImage drawBalanceChart(const BalanceChartLayout& layout)
{
    QImage picture(kBalanceChartWidth, kBalanceChartHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        drawFrame(painter, layout);
        drawLines(painter, layout);
        drawLegendStrokes(painter, layout);
        painter.fillRect(layout.lowPointBox, Qt::white);
    }
    drawTexts(picture, chartTitleFont(), Qt::black, layout.titleTexts);
    for (std::size_t k = 0; k < layout.smallTexts.size(); ++k)
        drawTexts(picture, chartLegendFont(), layout.smallTextColours[k], { layout.smallTexts[k] });
    return picture;
}

BalanceChartLayout balanceChartLayout(const Forecast& forecast)
{
    std::vector<BalanceLine> lines = linesOf(forecast);
    const std::size_t notDrawn = forecast.accounts.size() - (lines.size() - 1);
    return layoutOf(std::move(lines), forecast, notDrawn);
}

QImage drawBalanceChart(const Forecast& forecast)
{
    return drawBalanceChart(balanceChartLayout(forecast));
}

BalanceChartLayout comparisonChartLayout(const Forecast& today, const Forecast& withChanges)
{
    // The plan with the changes is the one being judged, so it is drawn bold
    // and its lowest point is the one marked.
    std::vector<BalanceLine> lines { totalLine(withChanges, QStringLiteral("With the changes"),
                                         Qt::black),
        totalLine(today, QStringLiteral("Today"), kAccountLineColours[0]) };
    return layoutOf(std::move(lines), withChanges, 0);
}

QImage drawComparisonChart(const Forecast& today, const Forecast& withChanges)
{
    return drawBalanceChart(comparisonChartLayout(today, withChanges));
}

namespace {

double weekStep(const BalanceChartLayout& layout)
{
    return static_cast<double>(layout.plot.width()) / (kProjectedWeeks - 1);
}

} // namespace

int weekAtChartX(const BalanceChartLayout& layout, int x)
{
    if (layout.plot.width() <= 0 || x < layout.plot.left() - 4 || x > layout.plot.right() + 4)
        return -1;
    return std::clamp(static_cast<int>(std::lround((x - layout.plot.left()) / weekStep(layout))), 0,
        kProjectedWeeks - 1);
}

int chartXOfWeek(const BalanceChartLayout& layout, int week)
{
    return layout.plot.left() + static_cast<int>(std::lround(week * weekStep(layout)));
}

} // namespace cashvane

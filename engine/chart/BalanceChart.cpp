#include "BalanceChart.h"

#include "DateAxis.h"
#include "InkMap.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace cashvane {

namespace {

constexpr int kLeftMargin = 70;
constexpr int kRightMargin = 10;
constexpr int kTitleTop = 3;
constexpr int kTopMargin = 40;
constexpr int kBottomMargin = 22;
constexpr double kGridLinesWanted = 4.0;
constexpr Cents kLeastMargin = 100; // 1.00 above and below the lines
constexpr int kTickLength = 3;
constexpr int kLabelGap = 6;
const QColor kAxisText(60, 60, 60);
const QString kNotKnown = QStringLiteral(" (not known)");

// The room an account leaves above its limit at its lowest point.
Cents roomAboveLimit(const LineOutlook& account)
{
    return account.lowest + account.overdraftLimit;
}

// Of the known accounts over their limit, or of all known ones when none is,
// the five with the least room left, in account order: more lines than that
// could not be told apart.
std::vector<const LineOutlook*> drawnAccounts(const DailyForecast& forecast)
{
    std::vector<const LineOutlook*> drawn;
    for (const LineOutlook& account : forecast.accounts) {
        if (account.known() && account.firstDayOverLimit)
            drawn.push_back(&account);
    }
    if (drawn.empty()) {
        for (const LineOutlook& account : forecast.accounts) {
            if (account.known())
                drawn.push_back(&account);
        }
    }
    std::stable_sort(drawn.begin(), drawn.end(),
        [](const auto* a, const auto* b) { return roomAboveLimit(*a) < roomAboveLimit(*b); });
    drawn.resize(std::min(drawn.size(), kMostAccountLines));
    std::sort(drawn.begin(), drawn.end(),
        [](const auto* a, const auto* b) { return a->index < b->index; });
    return drawn;
}

// A line yet to be laid out: where its figures come from, and the days its
// simplified steps must keep.
struct LineSource {
    BalanceLine line;
    const DailyForecast* forecast;
    const LineOutlook* outlook;
};

std::vector<int> namedDays(const LineOutlook& outlook, QDate origin)
{
    std::vector<int> days { static_cast<int>(origin.daysTo(outlook.lowestDate)) };
    if (outlook.firstDayOverLimit)
        days.push_back(static_cast<int>(origin.daysTo(*outlook.firstDayOverLimit)));
    return days;
}

DayScale scaleOf(const BalanceChartLayout& layout)
{
    return { std::max(static_cast<int>(layout.first.daysTo(layout.last)), 1),
        std::max(layout.plot.width(), 1) };
}

// Each known line's steps over the chart's days, cut down to its pixels.
void addLines(BalanceChartLayout& layout, std::vector<LineSource> sources)
{
    const DayScale scale = scaleOf(layout);
    for (LineSource& source : sources) {
        if (source.outlook->known()) {
            std::vector<ChartPoint> steps
                = stepsOf(*source.forecast, source.line.account, layout.first);
            std::erase_if(steps, [&scale](const ChartPoint& p) { return p.day > scale.days; });
            source.line.points = simplified(steps, scale, namedDays(*source.outlook, layout.first));
        }
        layout.lines.push_back(std::move(source.line));
    }
}

// The range the lines and limits span, 0 included, widened a little so no
// line runs along an edge.
std::pair<Cents, Cents> rangeOf(const std::vector<BalanceLine>& lines)
{
    Cents low = 0;
    Cents high = 0;
    for (const BalanceLine& line : lines) {
        for (const ChartPoint& point : line.points) {
            low = std::min(low, point.balance);
            high = std::max(high, point.balance);
        }
        if (line.limitLine) {
            low = std::min(low, *line.limitLine);
            high = std::max(high, *line.limitLine);
        }
    }
    const Cents margin = std::max((high - low) / 20, kLeastMargin);
    return { low - margin, high + margin };
}

// A step between grid lines that reads easily: 1, 2, 2.5 or 5 times a power
// of ten cents, giving about four steps over the span.
Cents gridStep(Cents span)
{
    const double rough = static_cast<double>(span) / kGridLinesWanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double nice : { 1.0, 2.0, 2.5, 5.0 }) {
        if (rough <= nice * power)
            return std::max<Cents>(std::llround(nice * power), 1);
    }
    return std::llround(10.0 * power);
}

// REQUIRES: by > 0.
Cents floorDivided(Cents amount, Cents by)
{
    return amount / by - (amount % by < 0 ? 1 : 0);
}

// The amounts of the grid lines, from the top edge of the plot, which lies on
// the first, to its bottom edge, which lies on the last.
std::vector<Cents> gridAmounts(Cents low, Cents high)
{
    const Cents step = gridStep(high - low);
    const Cents first = -floorDivided(-high, step);
    const Cents last = floorDivided(low, step);
    std::vector<Cents> amounts;
    for (Cents k = first; k >= last; --k)
        amounts.push_back(k * step);
    return amounts;
}

int yOf(const BalanceChartLayout& layout, Cents amount)
{
    const double share = static_cast<double>(layout.top - amount)
        / static_cast<double>(layout.top - layout.bottom);
    return layout.plot.top() + static_cast<int>(std::lround(share * layout.plot.height()));
}

int xOf(const BalanceChartLayout& layout, int day)
{
    return layout.plot.left() + scaleOf(layout).xOf(day);
}

void addSmall(BalanceChartLayout& layout, QPoint at, const QString& text, const QColor& colour)
{
    layout.smallTexts.push_back({ at, text });
    layout.smallTextColours.push_back(colour);
}

// Returns how many rows the legend takes.
int addLegend(BalanceChartLayout& layout, const std::vector<LineSource>& sources,
    std::size_t accountsNotDrawn)
{
    std::vector<QString> names;
    for (const LineSource& source : sources)
        names.push_back(source.line.name + (source.outlook->known() ? QString() : kNotKnown));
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

// The dates under the plot, each centred on its tick inside the picture; a
// label that would run into the one before it is left out.
void addDateLabels(BalanceChartLayout& layout)
{
    const QFont font = chartLegendFont();
    const DateAxis axis = dateAxis(layout.first, layout.last, scaleOf(layout));
    for (const int tick : axis.monthTicks)
        layout.monthTicks.push_back(layout.plot.left() + tick);
    int freeFrom = 0;
    for (const AxisLabel& label : axis.labels) {
        const int width = textWidth(font, label.text);
        const int tick = layout.plot.left() + label.x;
        const int x = std::clamp(tick - width / 2, 0, kBalanceChartWidth - width);
        if (x < freeFrom)
            continue;
        freeFrom = x + width + kLabelGap;
        layout.labelTicks.push_back(tick);
        addSmall(layout, { x, layout.plot.bottom() + 5 }, label.text, kAxisText);
    }
}

void addAmountLabels(BalanceChartLayout& layout)
{
    const QFont font = chartLegendFont();
    const int lineHeight = QFontMetrics(font).height();
    for (const Cents amount : layout.gridAmounts) {
        const QString text = centsText(amount);
        addSmall(layout,
            { kLeftMargin - 6 - textWidth(font, text), yOf(layout, amount) - lineHeight / 2 }, text,
            kAxisText);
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
    if (line.points.empty())
        return;
    QPolygon steps;
    steps.reserve(static_cast<qsizetype>(2 * line.points.size() + 1));
    for (std::size_t k = 0; k < line.points.size(); ++k) {
        const ChartPoint& point = line.points[k];
        const int x = xOf(layout, point.day);
        if (k > 0)
            steps << QPoint(x, yOf(layout, line.points[k - 1].balance));
        steps << QPoint(x, yOf(layout, point.balance));
    }
    steps << QPoint(xOf(layout, scaleOf(layout).days), yOf(layout, line.points.back().balance));
    painter.setPen(QPen(line.colour, bold ? 2 : 1));
    painter.drawPolyline(steps);
}

// The lines, the total's last, and the mark on its lowest point.
void drawLines(QPainter& painter, const BalanceChartLayout& layout)
{
    for (std::size_t k = layout.lines.size(); k-- > 0;)
        drawLine(painter, layout, layout.lines[k], k == 0);
    if (!layout.lowest)
        return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(
        QPoint(xOf(layout, layout.lowest->day), yOf(layout, layout.lowest->balance)), 3, 3);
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

QPoint besideTheTitle(QSize box)
{
    return { kBalanceChartWidth - kRightMargin - box.width(), kTitleTop };
}

// The label goes under the low point, or over it when there is no room
// below; where a line passes there, to the nearest place in the plot where
// none does, and failing that, right of the title. Without a known low point
// the label says so there.
void addLowPoint(BalanceChartLayout& layout, const LineOutlook& total)
{
    const QFont font = chartLegendFont();
    if (!total.known()) {
        const QString text = QStringLiteral("Lowest not known");
        const QSize box(textWidth(font, text) + 4, QFontMetrics(font).height());
        layout.lowPointBox = QRect(besideTheTitle(box), box);
        addSmall(layout, layout.lowPointBox.topLeft() + QPoint(2, 0), text, Qt::black);
        return;
    }
    const ChartPoint low { static_cast<int>(layout.first.daysTo(total.lowestDate)), total.lowest };
    layout.lowest = low;
    const QString text
        = QStringLiteral("Lowest %1, %2").arg(centsText(low.balance), dayText(total.lowestDate));
    const QSize box(textWidth(font, text) + 4, QFontMetrics(font).height());
    const int x = std::clamp(xOf(layout, low.day) - box.width() / 2, layout.plot.left(),
        layout.plot.right() - box.width());
    const int below = yOf(layout, low.balance) + 6;
    const int y = below + box.height() < layout.plot.bottom()
        ? below
        : yOf(layout, low.balance) - 6 - box.height();
    const QPoint corner
        = clearPlaceNear(InkMap(drawnLines(layout), Qt::white), box, { x, y }, layout.plot)
              .value_or(besideTheTitle(box));
    addSmall(layout, corner + QPoint(2, 0), text, Qt::black);
    layout.lowPointBox = QRect(corner, box);
}

void drawFrame(QPainter& painter, const BalanceChartLayout& layout)
{
    painter.setPen(gridLinePen());
    for (const Cents amount : layout.gridAmounts) {
        const int y = yOf(layout, amount);
        painter.drawLine(layout.plot.left(), y, layout.plot.right(), y);
    }
    for (const int x : layout.labelTicks)
        painter.drawLine(x, layout.plot.top(), x, layout.plot.bottom());
    const QColor frame(150, 150, 150);
    painter.setPen(frame);
    painter.drawRect(layout.plot);
    const int bottom = layout.plot.bottom() + 1;
    for (const int x : layout.monthTicks)
        painter.drawLine(x, bottom, x, bottom + kTickLength);
    painter.setPen(QPen(frame, 1, Qt::DotLine));
    const int zero = yOf(layout, 0);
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

// `dates` gives the days along the bottom and its total the lowest point;
// the first source is the bold line.
BalanceChartLayout layoutOf(
    std::vector<LineSource> sources, const DailyForecast& dates, std::size_t accountsNotDrawn)
{
    BalanceChartLayout layout;
    layout.first = dates.first;
    layout.last = dates.last;
    // A second row of the legend takes its height from the plot.
    const int top = kTopMargin
        + std::max(addLegend(layout, sources, accountsNotDrawn) - 1, 0) * legendRowStep();
    layout.plot = QRect(kLeftMargin, top, kBalanceChartWidth - kLeftMargin - kRightMargin,
        kBalanceChartHeight - top - kBottomMargin);
    addLines(layout, std::move(sources));
    const auto [low, high] = rangeOf(layout.lines);
    layout.gridAmounts = gridAmounts(low, high);
    layout.top = layout.gridAmounts.front();
    layout.bottom = layout.gridAmounts.back();
    layout.titleTexts.push_back(
        { { kLeftMargin, kTitleTop }, QStringLiteral("Projected Balance") });
    addAmountLabels(layout);
    addDateLabels(layout);
    addLowPoint(layout, dates.total);
    return layout;
}

LineSource totalSource(const DailyForecast& forecast, const QString& name, const QColor& colour)
{
    return { { name, colour, 0, {}, std::nullopt }, &forecast, &forecast.total };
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

BalanceChartLayout balanceChartLayout(const DailyForecast& forecast)
{
    std::vector<LineSource> sources { totalSource(forecast, QStringLiteral("Total"), Qt::black) };
    std::size_t colour = 0;
    for (const LineOutlook* account : drawnAccounts(forecast)) {
        sources.push_back({ { account->name, kAccountLineColours[colour++], account->index, {},
                                -account->overdraftLimit },
            &forecast, account });
    }
    const std::size_t notDrawn = forecast.accounts.size() - (sources.size() - 1);
    return layoutOf(std::move(sources), forecast, notDrawn);
}

QImage drawBalanceChart(const DailyForecast& forecast)
{
    return drawBalanceChart(balanceChartLayout(forecast));
}

BalanceChartLayout comparisonChartLayout(
    const DailyForecast& today, const DailyForecast& withChanges)
{
    // The plan with the changes is the one being judged, so it is drawn bold
    // and its lowest point is the one marked.
    std::vector<LineSource> sources {
        totalSource(withChanges, QStringLiteral("With the changes"), Qt::black),
        totalSource(today, QStringLiteral("Today"), kAccountLineColours[0]),
    };
    return layoutOf(std::move(sources), withChanges, 0);
}

QImage drawComparisonChart(const DailyForecast& today, const DailyForecast& withChanges)
{
    return drawBalanceChart(comparisonChartLayout(today, withChanges));
}

QDate dateAtChartX(const BalanceChartLayout& layout, int x)
{
    const int offset = x - layout.plot.left();
    if (!layout.first.isValid() || offset < 0 || offset > layout.plot.width())
        return {};
    return layout.first.addDays(scaleOf(layout).dayAt(offset));
}

int chartXOfDate(const BalanceChartLayout& layout, QDate date)
{
    return xOf(layout, static_cast<int>(layout.first.daysTo(date)));
}

} // namespace cashvane

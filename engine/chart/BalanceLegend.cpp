#include "BalanceLegend.h"

#include <QFontMetrics>

#include <algorithm>

namespace cashvane {

namespace {

constexpr int kStrokeRoom = 16; // the stroke before a name and the space after it
constexpr int kEntryGap = 12;
constexpr int kMostRows = 2;
// A name cut shorter than this would say nothing; the legend takes a third
// row rather.
constexpr int kShortestCut = 24;
constexpr int kCutStep = 8;

struct Item {
    QString text;
    int line;
};

// Left to right, a new row where the next entry would run past `right`.
BalanceLegend flow(const std::vector<Item>& items, int left, int right)
{
    const QFont font = chartLegendFont();
    const int height = QFontMetrics(font).height();
    BalanceLegend legend;
    int x = left;
    int y = kLegendTop;
    legend.rows = items.empty() ? 0 : 1;
    for (const Item& item : items) {
        const int stroke = item.line < 0 ? 0 : kStrokeRoom;
        const int width = stroke + textWidth(font, item.text);
        if (x > left && x + width > right) {
            x = left;
            y += legendRowStep();
            ++legend.rows;
        }
        legend.entries.push_back(
            { { { x + stroke, y }, item.text }, QRect(x, y, width, height), item.line });
        x += width + kEntryGap;
    }
    return legend;
}

} // namespace

BalanceLegend balanceLegend(
    const std::vector<QString>& names, const QString& note, int left, int right)
{
    const QFontMetrics metrics(chartLegendFont());
    // No name is wider than a row, and none is cut before the legend needs it.
    int cut = std::min(
        std::max(widestText(chartLegendFont(), names), kShortestCut), right - left - kStrokeRoom);
    for (;;) {
        std::vector<Item> items;
        for (std::size_t k = 0; k < names.size(); ++k)
            items.push_back(
                { metrics.elidedText(names[k], Qt::ElideRight, cut), static_cast<int>(k) });
        if (!note.isEmpty())
            items.push_back({ note, -1 });
        BalanceLegend legend = flow(items, left, right);
        if (legend.rows <= kMostRows || cut <= kShortestCut)
            return legend;
        cut = std::max(cut - kCutStep, kShortestCut);
    }
}

int legendRowStep()
{
    return QFontMetrics(chartLegendFont()).height() + 2;
}

QLine legendStroke(const LegendEntry& entry)
{
    const int middle = entry.box.top() + entry.box.height() / 2;
    return { entry.text.topLeft.x() - 14, middle, entry.text.topLeft.x() - 3, middle };
}

} // namespace cashvane

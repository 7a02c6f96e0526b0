/*
 * Builds a summed-area table of ink pixels so that any rectangle's ink count costs four lookups,
 * which lets clearPlaceNear test many candidate label boxes cheaply.
 */
#include "InkMap.h"

#include <limits>

namespace cashvane {

InkMap::InkMap(const QImage& picture, const QColor& background)
    : bounds_(picture.rect())
    , sums_(static_cast<std::size_t>((picture.width() + 1) * (picture.height() + 1)), 0)
{
    const int stride = picture.width() + 1;
    const QRgb empty = background.rgb();
    for (int y = 0; y < picture.height(); ++y) {
        int row = 0;
        for (int x = 0; x < picture.width(); ++x) {
            // `row` counts the ink in this row up to x; adding the count from the row above gives
            // all ink above and left of corner (x + 1, y + 1). The table's top row and left column
            // stay 0.
            row += picture.pixel(x, y) == empty ? 0 : 1;
            const auto at = static_cast<std::size_t>((y + 1) * stride + x + 1);
            sums_[at] = sums_[at - static_cast<std::size_t>(stride)] + row;
        }
    }
}

int InkMap::inkIn(const QRect& area) const
{
    const QRect part = area.intersected(bounds_);
    if (part.isEmpty())
        return 0;
    const int stride = bounds_.width() + 1;
    const auto sum
        = [this, stride](int x, int y) { return sums_[static_cast<std::size_t>(y * stride + x)]; };
    // The count to the bottom-right corner, less the strips above and to the left, plus the
    // top-left block those two both took away.
    return sum(part.right() + 1, part.bottom() + 1) - sum(part.left(), part.bottom() + 1)
        - sum(part.right() + 1, part.top()) + sum(part.left(), part.top());
}

bool InkMap::isClear(const QRect& area) const
{
    return inkIn(area) == 0;
}

std::optional<QPoint> clearPlaceNear(
    const InkMap& ink, QSize size, QPoint wanted, const QRect& within)
{
    const auto clear = [&ink, size](QPoint corner) {
        // The box is grown by one pixel on every side, so a label never touches ink.
        return ink.isClear(QRect(corner, size).adjusted(-1, -1, 1, 1));
    };
    if (within.contains(QRect(wanted, size)) && clear(wanted))
        return wanted;
    std::optional<QPoint> best;
    long long bestDistance = std::numeric_limits<long long>::max();
    // Tries every corner that keeps the box inside `within`; the strict comparison leaves a tie to
    // the first found, top row first, then leftmost.
    for (int y = within.top(); y + size.height() - 1 <= within.bottom(); ++y) {
        for (int x = within.left(); x + size.width() - 1 <= within.right(); ++x) {
            const long long dx = x - wanted.x();
            const long long dy = y - wanted.y();
            const long long distance = dx * dx + dy * dy;
            if (distance < bestDistance && clear({ x, y })) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace cashvane

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// Which pixels of a picture have something drawn on them, so a label can be
// put where it hides nothing.
namespace cashvane {

class InkMap {
public:
    // Every pixel that is not `background` is ink.
    InkMap(const QImage& picture, const QColor& background);

    // Whether no pixel of `area` is ink; the part of it outside the picture
    // holds none.
    bool isClear(const QRect& area) const;

private:
    int inkIn(const QRect& area) const;

    QRect bounds_;
    // How many ink pixels lie above and left of each corner: (width + 1) x
    // (height + 1) counts, so any rectangle's count takes four of them.
    std::vector<int> sums_;
};

// The top-left corner nearest `wanted` for a box of `size` that lies inside
// `within` and has no ink in it or in the pixel around it; none when there is
// no such place.
std::optional<QPoint> clearPlaceNear(
    const InkMap& ink, QSize size, QPoint wanted, const QRect& within);

} // namespace cashvane

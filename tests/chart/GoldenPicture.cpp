/*
 * Compares a drawn chart with a committed PNG pixel by pixel, allowing a small per-channel
 * difference only inside boxes drawn around each piece of placed text. textBoxes turns the places
 * of a pie chart or balance chart layout into boxes, measured with the fonts the chart draws them
 * in. pictureDifference returns an empty string when the pictures match and otherwise a count of
 * differing pixels with the first one described. expectGoldenPicture loads the expected file; on a
 * mismatch it saves the actual picture next to it and fails with both paths.
 */
#include "GoldenPicture.h"

#include <QColor>
#include <QDir>
#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace cashvane::test {

namespace {

QRect textBox(const QFont& font, const PlacedText& placed)
{
    // The box joins the advance box, which is the text's width by the line height from topLeft,
    // with the ink bounding rectangle. The ink rectangle is measured from the baseline, hence the
    // shift down by the ascent, and the union is grown by one pixel on each side to cover
    // antialiased edges.
    const QFontMetrics metrics(font);
    const QRect advance(
        placed.topLeft, QSize(metrics.horizontalAdvance(placed.text), metrics.height()));
    const QRect ink = metrics.boundingRect(placed.text)
                          .translated(placed.topLeft + QPoint(0, metrics.ascent()));
    return advance.united(ink).adjusted(-1, -1, 1, 1);
}

bool insideAny(const std::vector<QRect>& boxes, int x, int y)
{
    return std::any_of(
        boxes.begin(), boxes.end(), [x, y](const QRect& box) { return box.contains(x, y); });
}

int channelDistance(QRgb a, QRgb b)
{
    // The largest of the three channel differences, ignoring alpha; for example (10, 20, 30)
    // against (12, 19, 30) gives 2.
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

QString describe(QRgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

} // namespace

std::vector<QRect> textBoxes(const ChartTextPlaces& places)
{
    std::vector<QRect> boxes { textBox(chartTitleFont(), places.title) };
    for (const PlacedText& label : places.labels)
        boxes.push_back(textBox(chartLegendFont(), label));
    return boxes;
}

std::vector<QRect> textBoxes(const BalanceChartLayout& layout)
{
    std::vector<QRect> boxes;
    for (const PlacedText& title : layout.titleTexts)
        boxes.push_back(textBox(chartTitleFont(), title));
    for (const PlacedText& text : layout.smallTexts)
        boxes.push_back(textBox(chartLegendFont(), text));
    return boxes;
}

QString pictureDifference(
    const QImage& expected, const QImage& actual, const std::vector<QRect>& textBoxes)
{
    // A QImage built from a missing or unreadable file is null, so this is the message for a
    // golden picture that was never committed.
    if (expected.isNull())
        return QStringLiteral("there is no expected picture");
    if (expected.size() != actual.size()) {
        return QStringLiteral("the expected picture is %1 x %2, the actual one %3 x %4")
            .arg(expected.width())
            .arg(expected.height())
            .arg(actual.width())
            .arg(actual.height());
    }
    int count = 0;
    QString first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = actual.pixel(x, y);
            // Inside a text box a pixel may differ by up to kLetterEdgeTolerance per channel;
            // anywhere else it must match exactly.
            const int allowed = insideAny(textBoxes, x, y) ? kLetterEdgeTolerance : 0;
            if (channelDistance(want, got) <= allowed)
                continue;
            // Only the first differing pixel is described, with its place and both colours; the
            // rest are only counted.
            if (count++ == 0) {
                first = QStringLiteral("first at (%1, %2)%3: expected %4, got %5")
                            .arg(x)
                            .arg(y)
                            .arg(allowed > 0 ? QStringLiteral(" in a text") : QString())
                            .arg(describe(want), describe(got));
            }
        }
    }
    // An empty string means the pictures match.
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, %2").arg(count).arg(first);
}

void expectGoldenPicture(
    const QString& name, const QImage& actual, const std::vector<QRect>& textBoxes)
{
    const QString expectedPath
        = QDir(QStringLiteral(CASHVANE_CHART_GOLDEN_DIR)).filePath(name + QStringLiteral(".png"));
    const QString problem = pictureDifference(QImage(expectedPath), actual, textBoxes);
    if (problem.isEmpty())
        return;
    const QString actualPath = QDir(QStringLiteral(CASHVANE_CHART_ACTUAL_DIR))
                                   .filePath(name + QStringLiteral(".actual.png"));
    // The actual picture is saved so that it can be looked at and, if right, copied over the
    // expected one.
    actual.save(actualPath);
    ADD_FAILURE() << name.toStdString() << ": " << problem.toStdString()
                  << ".\nThe drawn picture is " << actualPath.toStdString()
                  << "; look at both, and if the new one is right, copy it over "
                  << expectedPath.toStdString() << ".";
}

} // namespace cashvane::test

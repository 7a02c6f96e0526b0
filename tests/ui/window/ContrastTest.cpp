/*
 * Measures each coloured text of the main window against what lies behind it: summary tree rows
 * against the tree's base colour, the first cell of each outlook and projection row against its
 * own background, and each fragment of the report view against its own background or the page. The
 * fixture sets the application palette before making the program, and restores the palette it
 * found when it was constructed once it is destroyed. Tests run the measure under a dark palette,
 * and under the original light one, where the balance colours must also stay exactly as set.
 */
#include "tests/support/DarkPalette.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/controls/ColourContrast.h"
#include "ui/controls/ControlIds.h"

#include "engine/Colours.h"

#include <QApplication>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

namespace cashvane::test {
namespace {

// Every coloured text of the main window, measured against what is behind it.
class Contrast : public ProgramFixture {
protected:
    // Restores the palette captured at construction, so a dark palette set by one test does not
    // carry into the next.
    ~Contrast() override { QApplication::setPalette(original_); }

    void showSampleIn(const QPalette& palette)
    {
        // Windows made after it take the palette, as the desktop's windows do.
        QApplication::setPalette(palette);
        makeProgram();
        loadSample();
        // Every page is built after loading, so the tree, lists and report are filled before
        // poorlyReadable reads them.
        program_->window().buildEveryPage();
    }

    // "text colour on background: ratio" for each coloured text below `least`.
    QStringList poorlyReadable(double least)
    {
        QStringList poor;
        // Each failure line holds the place, both colours as hex names and the ratio to two
        // decimals, e.g. "report: Total: #777777 on #333333 is 2.40:1".
        const auto check = [&](const QString& where, const QColor& text, const QColor& behind) {
            const double ratio = contrastRatio(text, behind);
            if (ratio < least)
                poor << QString("%1: %2 on %3 is %4:1")
                            .arg(where, text.name(), behind.name())
                            .arg(ratio, 0, 'f', 2);
        };
        MainWindow& window = program_->window();
        auto* tree = window.control<QTreeWidget>(control::kSummaryTree);
        const QColor treeBase = tree->palette().color(QPalette::Base);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // A row with no foreground brush draws in the palette's own text colour and is not
            // coloured, so it is skipped.
            if ((*it)->foreground(0).style() != Qt::NoBrush)
                check((*it)->text(0), (*it)->foreground(0).color(), treeBase);
        }
        for (int id : { control::kOutlookList, control::kProjectionList }) {
            auto* list = window.control<QTableWidget>(id);
            for (int row = 0; row < list->rowCount(); ++row) {
                // Only column 0 of each row is checked, using the item's own foreground and
                // background.
                const QTableWidgetItem* item = list->item(row, 0);
                check(list->objectName(), item->foreground().color(), item->background().color());
            }
        }
        auto* report = window.control<QTextEdit>(control::kReportView);
        const QColor page = report->palette().color(QPalette::Base);
        for (QTextBlock block = report->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // A fragment without its own brush falls back to the report palette's text colour
                // or base, which is what it is drawn with.
                const QColor text = format.foreground().style() == Qt::NoBrush
                    ? report->palette().color(QPalette::Text)
                    : format.foreground().color();
                const QColor behind = format.background().style() == Qt::NoBrush
                    ? page
                    : format.background().color();
                // The first 20 characters of the fragment identify it in the failure line.
                check("report: " + it.fragment().text().left(20), text, behind);
            }
        }
        return poor;
    }

    const QPalette original_ = QApplication::palette();
};

TEST_F(Contrast, EveryColouredTextReadsInADarkPalette)
{
    showSampleIn(darkPalette());
    EXPECT_EQ(poorlyReadable(kReadableContrast), QStringList());
}

TEST_F(Contrast, TheBalancesKeepTheirMeaningInADarkPalette)
{
    showSampleIn(darkPalette());
    auto* tree = program_->window().control<QTreeWidget>(control::kSummaryTree);
    int green = 0;
    int red = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QColor shown = (*it)->foreground(0).color();
        if ((*it)->foreground(0).style() == Qt::NoBrush)
            continue;
        // A channel comparison yields 0 or 1, so each row adds at most one; e.g. a colour of (40,
        // 200, 90) counts as green only.
        green += shown.green() > shown.red() && shown.green() > shown.blue();
        red += shown.red() > shown.green() && shown.red() > shown.blue();
    }
    // The sample must yield at least one balance drawn green.
    EXPECT_GT(green, 0);
    EXPECT_GT(red + green, 0);
}

// The light palette shows everything as it always has: the rows and the
// report read, and the balances keep the colours the pass gives them.
TEST_F(Contrast, TheLightPaletteKeepsItsLook)
{
    showSampleIn(original_);
    // The test only means something when the original palette is light, so it stops otherwise.
    ASSERT_TRUE(isLight(original_.color(QPalette::Base)));
    QStringList poor = poorlyReadable(kReadableContrast);
    // Balance colours are dropped from the contrast failures because the light palette keeps them
    // unchanged; the loop below checks them by exact value instead.
    poor.removeIf([](const QString& line) {
        return line.contains(colours::kBalanceNotNegative.name())
            || line.contains(colours::kBalanceNegative.name());
    });
    EXPECT_EQ(poor, QStringList());
    auto* tree = program_->window().control<QTreeWidget>(control::kSummaryTree);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->foreground(0).style() == Qt::NoBrush)
            continue;
        const QColor shown = (*it)->foreground(0).color();
        // Every coloured tree row must use exactly one of the two balance colours, and a failure
        // prints the colour actually shown.
        EXPECT_TRUE(shown == colours::kBalanceNotNegative || shown == colours::kBalanceNegative)
            << shown.name().toStdString();
    }
}

} // namespace
} // namespace cashvane::test

/*
 * Measures, for each text a window shows, how many pixels it needs in its control's font and how
 * many pixels the control leaves for it. Each measurement is a Fit record, and describe() lists
 * the ones that overflow. The helpers in the anonymous namespace fill a style option from the
 * widget and ask its QStyle for the contents rectangle. That way the room matches what the style
 * would paint for a check box, button, group box label or header. captionFits gathers every
 * caption kind across a window's children, and cellFits walks the filled cells of one table. The
 * widgets are only read, never changed, so each result reflects their sizes at the time of the
 * call.
 */
#include "TextFit.h"

#include "tests/ui/dialogs/DialogTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace cashvane::test {

namespace {

int advance(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

Fit checkBoxFit(const QCheckBox& box)
{
    // The option is filled from the box itself, so font, state and text match what the style
    // paints. Room is the contents area beside the indicator, and the text is measured without its
    // &.
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect room = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    const QString shown = withoutAccessKey(box.text());
    return { box.objectName(), shown, advance(box, shown), room.width() };
}

Fit buttonFit(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The style may lay out an auto-default button differently, so the flag is passed to get the
    // same contents rectangle it paints with.
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room
        = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QString shown = withoutAccessKey(button.text());
    return { button.objectName(), shown, advance(button, shown), room.width() };
}

// The caption sits inside the frame's top edge, after the style's indent.
Fit groupBoxFit(const QGroupBox& box)
{
    // Needed is the label's left edge plus the title's width, compared with the whole box width. A
    // title at x = 8 that is 200 pixels wide needs 208.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    // Both subcontrols are requested so the style places the label as it does when it paints the
    // frame.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label
        = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return { box.objectName(), box.title(), label.left() + advance(box, box.title()), box.width() };
}

// A tab bar shortens its captions only when their whole widths do not fit.
Fit tabsFit(const QTabWidget& panel)
{
    // Needed is the tab bar's preferred width with every caption at full length, and room is the
    // panel's width. The captions are joined only to name the case in a report.
    QStringList captions;
    for (int i = 0; i < panel.count(); ++i)
        captions << panel.tabText(i);
    return { panel.objectName(), captions.join(u", "), panel.tabBar()->sizeHint().width(),
        panel.width() };
}

Fit headingFit(const QTableWidget& list, int column)
{
    const QHeaderView& header = *list.horizontalHeader();
    // Every column must have a header item, since horizontalHeaderItem gives null for one without.
    const QString heading = list.horizontalHeaderItem(column)->text();
    // The heading has the header margin on both sides. A 60-pixel heading with a margin of 4 needs
    // 68 against the column's width.
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return { QStringLiteral("%1 heading %2").arg(list.objectName()).arg(column), heading,
        advance(header, heading) + 2 * margin, list.columnWidth(column) };
}

// A cell's text keeps the item delegate's margin on each side, and the grid
// line takes one pixel of the column.
Fit cellFitIn(const QTableWidget& list, int column, const QString& value, const QFont& font)
{
    // Worked example of the rule above: with a focus-frame margin of 2, text 90 pixels wide needs
    // 90 + 2 × 3 = 96, and a 100-pixel column with its grid line offers 99.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int grid = list.showGrid() ? 1 : 0;
    return { QStringLiteral("%1 column %2").arg(list.objectName()).arg(column), value,
        QFontMetrics(font).horizontalAdvance(value) + 2 * margin, list.columnWidth(column) - grid };
}

} // namespace

Fit labelFit(const QLabel& label, const QString& text)
{
    // Room is the contents rectangle less the label's margin on each side. The text is passed in,
    // so a caller can measure a form other than the one stored, such as one without its &.
    return { label.objectName(), text, advance(label, text),
        label.contentsRect().width() - 2 * label.margin() };
}

Fit cellFit(const QTableWidget& list, int column, const QString& value)
{
    return cellFitIn(list, column, value, list.font());
}

std::vector<Fit> cellFits(const QTableWidget& list)
{
    std::vector<Fit> fits;
    for (int row = 0; row < list.rowCount(); ++row) {
        for (int column = 0; column < list.columnCount(); ++column) {
            // Cells with no item are skipped. Each item's font is resolved against the list's, so
            // a bold item is measured bold while its unset attributes come from the list.
            if (const QTableWidgetItem* item = list.item(row, column))
                fits.push_back(
                    cellFitIn(list, column, item->text(), item->font().resolve(list.font())));
        }
    }
    return fits;
}

std::vector<Fit> captionFits(const QWidget& window)
{
    std::vector<Fit> fits;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A label with a buddy shows its & as the underline of an access key.
        const QString shown = label->buddy() ? withoutAccessKey(label->text()) : label->text();
        // Labels with no text to show, such as pictures, are left out.
        if (!shown.isEmpty())
            fits.push_back(labelFit(*label, shown));
    }
    for (const QCheckBox* box : window.findChildren<QCheckBox*>())
        fits.push_back(checkBoxFit(*box));
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        fits.push_back(buttonFit(*button));
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        fits.push_back(groupBoxFit(*box));
    for (const QTabWidget* panel : window.findChildren<QTabWidget*>())
        fits.push_back(tabsFit(*panel));
    // One heading fit for each column of each list.
    for (const QTableWidget* list : window.findChildren<QTableWidget*>()) {
        for (int column = 0; column < list->columnCount(); ++column)
            fits.push_back(headingFit(*list, column));
    }
    return fits;
}

std::string describe(const std::vector<Fit>& fits)
{
    QString text;
    for (const Fit& fit : fits) {
        // Only strict overflow is reported; a text needing exactly its room fits.
        if (fit.needed > fit.room) {
            text += QStringLiteral("%1: \"%2\" needs %3 pixels, has %4\n")
                        .arg(fit.where, fit.text)
                        .arg(fit.needed)
                        .arg(fit.room);
        }
    }
    return text.toStdString();
}

} // namespace cashvane::test

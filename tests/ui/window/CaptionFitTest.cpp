#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"

#include "model/Choices.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/dialogs/BankAccountDialog.h"
#include "ui/dialogs/BankTransactionDialog.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/EntryDialog.h"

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

// Every text of the fixed-size windows must show whole in the room its
// control leaves for it, measured in the control's own font with the
// style's margins; otherwise the style cuts or elides it.
struct Fit {
    QString where;
    QString text;
    int needed = 0;
    int room = 0;
};

int advance(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

Fit labelFit(const QLabel& label, const QString& text)
{
    return { label.objectName(), text, advance(label, text),
        label.contentsRect().width() - 2 * label.margin() };
}

Fit checkBoxFit(const QCheckBox& box)
{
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
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label
        = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return { box.objectName(), box.title(), label.left() + advance(box, box.title()), box.width() };
}

// A tab bar shortens its captions only when their whole widths do not fit.
Fit tabsFit(const QTabWidget& panel)
{
    QStringList captions;
    for (int i = 0; i < panel.count(); ++i)
        captions << panel.tabText(i);
    return { panel.objectName(), captions.join(u", "), panel.tabBar()->sizeHint().width(),
        panel.width() };
}

Fit headingFit(const QTableWidget& list, int column)
{
    const QHeaderView& header = *list.horizontalHeader();
    const QString heading = list.horizontalHeaderItem(column)->text();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return { QStringLiteral("%1 heading %2").arg(list.objectName()).arg(column), heading,
        advance(header, heading) + 2 * margin, list.columnWidth(column) };
}

// A cell's text keeps the item delegate's margin on each side, and the grid
// line takes one pixel of the column.
Fit cellFit(const QTableWidget& list, int column, const QString& value)
{
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int grid = list.showGrid() ? 1 : 0;
    return { QStringLiteral("%1 column %2").arg(list.objectName()).arg(column), value,
        advance(list, value) + 2 * margin, list.columnWidth(column) - grid };
}

std::vector<Fit> captionFits(const QWidget& window)
{
    std::vector<Fit> fits;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            fits.push_back(labelFit(*label, label->text()));
    }
    for (const QCheckBox* box : window.findChildren<QCheckBox*>())
        fits.push_back(checkBoxFit(*box));
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        fits.push_back(buttonFit(*button));
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        fits.push_back(groupBoxFit(*box));
    for (const QTabWidget* panel : window.findChildren<QTabWidget*>())
        fits.push_back(tabsFit(*panel));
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
        if (fit.needed > fit.room) {
            text += QStringLiteral("%1: \"%2\" needs %3 pixels, has %4\n")
                        .arg(fit.where, fit.text)
                        .arg(fit.needed)
                        .arg(fit.room);
        }
    }
    return text.toStdString();
}

// The widest value each column of a list is made for: dates as the lists
// write them, amounts of five figures with a sign, and every fixed text.
struct ColumnValues {
    int list;
    int column;
    QStringList values;
};

QStringList frequencyTexts()
{
    QStringList texts { QStringLiteral("--") };
    for (const FrequencyChoice& choice : frequencyChoices())
        texts << choice.text;
    return texts;
}

std::vector<ColumnValues> columnValues()
{
    const QStringList amount { QStringLiteral("-99999.99"), QStringLiteral("99999.99") };
    const QStringList weekEnding { QStringLiteral("28 / 12 / 26") };
    const QStringList entryDate { QStringLiteral("28 / 12 / 26"), QStringLiteral("--") };
    std::vector<ColumnValues> values {
        { control::kHistoryList, 0, { QStringLiteral("28/12/2026") } },
        { control::kExpenseTotalsList, 0,
            { "Current", "Daily", "Weekly", "Fortnightly", "Monthly", "Annual" } },
        { control::kExpenseTotalsList, 1, amount },
        { control::kOutlookList, 0, weekEnding },
        { control::kProjectionList, 0, { QStringLiteral("52") } },
        { control::kProjectionList, 1, weekEnding },
    };
    for (int column = 1; column <= 4; ++column) {
        values.push_back({ control::kOutlookList, column, amount });
        values.push_back({ control::kBankingList, column, amount });
        values.push_back({ control::kProjectionList, column + 1, amount });
    }
    for (const int list : { control::kIncomeList, control::kExpenseList }) {
        values.push_back({ list, 1, amount });
        values.push_back({ list, 2, entryDate });
        values.push_back({ list, 3, entryDate });
        values.push_back({ list, 4, frequencyTexts() });
    }
    return values;
}

// Every page built, as if each had been shown.
class CaptionFit : public ProgramFixture {
protected:
    CaptionFit() { program_->window().buildEveryPage(); }
};

TEST_F(CaptionFit, EveryCaptionOfTheMainWindowShowsWhole)
{
    loadSample();
    EXPECT_EQ(describe(captionFits(program_->window())), "");
}

TEST_F(CaptionFit, EveryValueAListColumnIsMadeForShowsWhole)
{
    std::vector<Fit> fits;
    for (const ColumnValues& column : columnValues()) {
        const auto* list = program_->window().findChild<QTableWidget*>(controlName(column.list));
        ASSERT_NE(list, nullptr) << column.list;
        for (const QString& value : column.values)
            fits.push_back(cellFit(*list, column.column, value));
    }
    EXPECT_EQ(describe(fits), "");
}

TEST_F(CaptionFit, TheDateLabelShowsTheLongestDateWhole)
{
    const auto* label = program_->window().findChild<QLabel*>(controlName(control::kDateLabel));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(describe({ labelFit(*label, QStringLiteral("September 28th 2026")) }), "");
}

TEST_F(CaptionFit, EveryCaptionOfTheEntryWindowsShowsWhole)
{
    Profile accounts;
    accounts.accounts.append({});
    const CalendarDate today { 2010, 3, 31 };
    std::vector<std::unique_ptr<QDialog>> windows;
    windows.push_back(
        std::make_unique<EntryDialog>(ListKind::Incomes, DialogMode::Add, -1, accounts, today));
    windows.push_back(
        std::make_unique<EntryDialog>(ListKind::Expenses, DialogMode::Add, -1, accounts, today));
    windows.push_back(std::make_unique<BankAccountDialog>(DialogMode::Add, -1, accounts));
    windows.push_back(
        std::make_unique<BankTransactionDialog>(TransactionKind::Deposit, 1, accounts));
    windows.push_back(
        std::make_unique<BankTransactionDialog>(TransactionKind::Withdrawal, 1, accounts));
    for (const std::unique_ptr<QDialog>& window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_EQ(describe(captionFits(*window)), "");
    }
}

} // namespace
} // namespace cashvane::test

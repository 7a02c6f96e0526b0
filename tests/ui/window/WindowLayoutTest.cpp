/*
 * Checks the fully built main window against tables. It checks each named control's id, widget
 * kind, parent page, geometry and caption, and each list's columns and selection rules. It also
 * checks the tab pages, the menus with their ids, access keys and shortcuts, the window's frame
 * and status field, and the focus order. The fixture builds every page first so every control
 * exists. Controls are found by names of the form control-<id> and menu items by menu-<id>.
 * hasKind and captionOf reduce a widget to a Kind and a caption, so one loop can check every row
 * of kControls.
 */
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"

#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace cashvane::test {
namespace {

// Label and Picture are both QLabel; isPicture tells them apart.
enum class Kind { GroupBox, TabPanel, Label, Picture, Tree, List, Button, ReportView, ChoiceList };

// Where a control sits: in the window's area, or on a page of a panel.
struct Place {
    // -1 means the window's central area, where page is unused; otherwise it is the id of a tab
    // panel.
    int panel = -1;
    int page = 0;
};

constexpr Place kArea {};
constexpr Place kOverview { control::kAccountPanel, 0 };
constexpr Place kHistory { control::kAccountPanel, 1 };
constexpr Place kGlance { control::kFinancePanel, 0 };
constexpr Place kIncome { control::kFinancePanel, 1 };
constexpr Place kExpenses { control::kFinancePanel, 2 };
constexpr Place kBanking { control::kFinancePanel, 3 };
constexpr Place kCashflow { control::kFinancePanel, 4 };
constexpr Place kReport { control::kFinancePanel, 5 };
constexpr Place kForecast { control::kFinancePanel, 6 };

struct ControlCase {
    int id;
    Kind kind;
    Place place;
    QRect geometry;
    QString caption; // group box title, label text or button caption
};

// Geometry is relative to the parent the Place names: the page widget, or the central widget for
// kArea. Every id must be found exactly once. NoOtherWidgetCarriesAControlName counts these rows,
// so each new named control needs a row here.
const ControlCase kControls[] = {
    { 0, Kind::GroupBox, kArea, { 0, 10, 210, 550 }, "User Account" },
    { 1, Kind::GroupBox, kArea, { 220, 70, 580, 490 }, "Finance Details" },
    { 5, Kind::Picture, kArea, { 220, 10, 570, 50 }, "" },
    { 2, Kind::TabPanel, kArea, { 10, 30, 190, 520 }, "" },
    { 23, Kind::Label, kOverview, { 8, 8, 170, 20 }, "<No Profile>" },
    { 24, Kind::Label, kOverview, { 8, 38, 170, 20 }, "August 13th 2010" },
    { 25, Kind::Tree, kOverview, { 8, 68, 170, 420 }, "" },
    { 28, Kind::List, kHistory, { 8, 8, 170, 450 }, "" },
    { 29, Kind::Button, kHistory, { 98, 458, 80, 30 }, "Clear History" },
    { 3, Kind::TabPanel, kArea, { 230, 90, 560, 460 }, "" },
    { 9, Kind::Picture, kGlance, { 238, 18, 300, 220 }, "" },
    { 10, Kind::GroupBox, kGlance, { 8, 8, 540, 240 }, "Total Expenses" },
    { 11, Kind::List, kGlance, { 18, 28, 210, 210 }, "" },
    { 12, Kind::GroupBox, kGlance, { 8, 258, 540, 170 }, "Financial Outlook" },
    { 13, Kind::List, kGlance, { 18, 278, 520, 140 }, "" },
    { 8, Kind::List, kIncome, { 8, 8, 540, 380 }, "" },
    { 14, Kind::Button, kIncome, { 138, 398, 130, 30 }, "Add Income Source" },
    { 15, Kind::Button, kIncome, { 278, 398, 130, 30 }, "Edit Income Source" },
    { 16, Kind::Button, kIncome, { 418, 398, 130, 30 }, "Remove Entry" },
    { 7, Kind::List, kExpenses, { 8, 8, 540, 380 }, "" },
    { 17, Kind::Button, kExpenses, { 418, 398, 130, 30 }, "Remove Entry" },
    { 18, Kind::Button, kExpenses, { 278, 398, 130, 30 }, "Edit Expense" },
    { 19, Kind::Button, kExpenses, { 138, 398, 130, 30 }, "Add Expense" },
    { 6, Kind::List, kBanking, { 8, 8, 540, 380 }, "" },
    { 20, Kind::Button, kBanking, { 418, 398, 130, 30 }, "Remove Entry" },
    { 21, Kind::Button, kBanking, { 278, 398, 130, 30 }, "Edit Bank Account" },
    { 22, Kind::Button, kBanking, { 148, 398, 120, 30 }, "Add Bank Account" },
    { 26, Kind::Button, kBanking, { 8, 398, 60, 30 }, "Deposit +" },
    { 27, Kind::Button, kBanking, { 78, 398, 60, 30 }, "Withdraw -" },
    { 4, Kind::List, kCashflow, { 8, 8, 540, 420 }, "" },
    { 99, Kind::ReportView, kReport, { 8, 8, 540, 388 }, "" },
    { 100, Kind::Button, kReport, { 418, 398, 130, 30 }, "Refresh Report" },
    { 101, Kind::Button, kReport, { 278, 398, 130, 30 }, "Export .RTF File" },
    // Added after the window's own pages.
    { 102, Kind::Picture, kForecast, { 8, 8, 536, 226 }, "" },
    { 103, Kind::List, kForecast, { 8, 258, 540, 150 }, "" },
    { 104, Kind::Label, kForecast, { 8, 238, 300, 18 }, "Acco&unts" },
    { 158, Kind::Label, kForecast, { 330, 238, 84, 18 }, "Loo&k ahead" },
    { 159, Kind::ChoiceList, kForecast, { 414, 235, 130, 22 }, "" },
    { 160, Kind::Label, kForecast, { 8, 410, 540, 18 }, "" },
};

// multiple selects ExtendedSelection, otherwise SingleSelection.
struct ListCase {
    int id;
    std::vector<Column> columns;
    bool multiple;
};

// Shared by the income and expense lists, ids 8 and 7.
const std::vector<Column> kEntryColumns = { { "Name", 128 }, { "Amount", 100 },
    { "Start Date", 100 }, { "End Date", 100 }, { "Frequency", 100 } };

const ListCase kLists[] = {
    { 28, { { "Date", 58 }, { "Action", 120 } }, false },
    { 11, { { "Period", 100 }, { "Amount", 100 } }, false },
    { 13,
        { { "Week Ending", 100 }, { "Income", 100 }, { "Expenses", 100 }, { "Balance", 100 },
            { "Accum' Balance", 100 } },
        true },
    { 8, kEntryColumns, true },
    { 7, kEntryColumns, true },
    { 6,
        { { "Bank Account", 128 }, { "Balance", 100 }, { "Debits / SO", 100 },
            { "Overdraft Limit", 100 }, { "Available Funds", 100 } },
        true },
    { 4,
        { { "Week #", 56 }, { "Week Ending", 92 }, { "Income", 92 }, { "Expenditure", 92 },
            { "Balance", 92 }, { "Accum' Balance", 100 } },
        true },
    { 103,
        { { "Account", 124 }, { "Lowest", 80 }, { "On", 72 }, { "Over Limit From", 96 },
            { "Safe to Spend", 86 }, { "At the End", 80 } },
        false },
};

struct MenuCase {
    QString title;
    QStringList items; // "id caption", or "-" for a rule
};

// Items are written as the test builds them: the action's name without its menu- prefix, a space,
// then its text without &. They are compared in the menu's own order, which is not id order.
const MenuCase kMenus[] = {
    { "File",
        { "0 New Profile..", "-", "1 Open Session..", "2 Save Session", "3 Save Session As..", "-",
            "4 Exit" } },
    { "Tools",
        { "9 Profile Summary", "10 Show History", "-", "11 Recalculate", "-",
            "29 Export Quick-Report to File..", "-", "30 Undo", "31 Redo", "-", "33 What If..",
            "34 Reminders..", "36 Import Statement.." } },
    { "Income", { "12 Add Income", "13 Edit Income", "14 Remove Income" } },
    { "Expenses", { "15 Add Expense", "16 Edit Expense", "17 Remove Expense" } },
    { "Banking",
        { "18 Add Bank Account", "19 Edit Bank Account", "20 Remove Bank Account",
            "21 Register Deposit", "22 Register Withdrawal" } },
    { "Reports",
        { "23 At a Glance", "24 Income", "25 Expenses", "26 Banking", "27 Cashflow", "32 Forecast",
            "-", "35 Export Calendar.." } },
    { "Help", { "6 Getting Started..", "7 User Manual", "8 About..", "-", "28 Official Website" } },
};

bool isPicture(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    // A label counts as a picture when it has no text and is aligned exactly top-left. Label 160
    // has empty text too, so it passes as a Label only while its alignment differs from that.
    return label && label->text().isEmpty() && label->alignment() == (Qt::AlignLeft | Qt::AlignTop);
}

bool hasKind(const QWidget* widget, Kind kind)
{
    switch (kind) {
    case Kind::GroupBox:
        // Each qobject_cast result converts to true when the widget is of that type.
        return qobject_cast<const QGroupBox*>(widget);
    case Kind::TabPanel:
        return qobject_cast<const QTabWidget*>(widget);
    // A picture is drawn from its top-left corner, and holds no text; the
    // chart's has no picture until it is first painted.
    case Kind::Label:
        return qobject_cast<const QLabel*>(widget) && !isPicture(widget);
    case Kind::Picture:
        return isPicture(widget);
    case Kind::Tree:
        return qobject_cast<const QTreeWidget*>(widget);
    case Kind::List:
        return qobject_cast<const QTableWidget*>(widget);
    case Kind::Button:
        return qobject_cast<const QPushButton*>(widget);
    case Kind::ReportView:
        return qobject_cast<const QTextEdit*>(widget);
    case Kind::ChoiceList:
        return qobject_cast<const QComboBox*>(widget);
    }
    // Reached only for a value outside the enum.
    return false;
}

QString captionOf(const QWidget* widget)
{
    // Only buttons lose their &. Labels keep theirs, which is why the table writes Acco&unts. Any
    // other widget gives an empty caption, matching the table's empty entries.
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return withoutAccessKey(button->text());
    return {};
}

// The window as a whole, every page built, as if each had been shown.
class WindowLayoutTest : public ProgramFixture {
protected:
    // Every page is built up front so the controls of pages never shown can be found.
    WindowLayoutTest() { window().buildEveryPage(); }

    MainWindow& window() { return program_->window(); }

    QWidget* control(int id)
    {
        // A missing or doubled name records a failure. The first match is returned, or null when
        // there is none.
        const auto found = window().findChildren<QWidget*>(controlName(id));
        EXPECT_EQ(found.size(), 1) << "control " << id;
        return found.isEmpty() ? nullptr : found.front();
    }

    QWidget* parentOf(Place place)
    {
        if (place.panel < 0)
            return window().centralWidget();
        // For a page, the parent is the widget the panel holds at that index.
        return qobject_cast<QTabWidget*>(control(place.panel))->widget(place.page);
    }
};

TEST_F(WindowLayoutTest, EveryControlHasItsIdKindPlaceSizeAndCaption)
{
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(testing::Message() << "control " << c.id);
        QWidget* widget = control(c.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(hasKind(widget, c.kind));
        EXPECT_EQ(widget->parentWidget(), parentOf(c.place));
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_EQ(captionOf(widget), c.caption);
    }
}

TEST_F(WindowLayoutTest, NoOtherWidgetCarriesAControlName)
{
    int named = 0;
    for (const QWidget* widget : window().findChildren<QWidget*>())
        named += widget->objectName().startsWith("control-") ? 1 : 0;
    // Counts every descendant whose name begins control-. A doubled or missing control name moves
    // the total away from the number of table rows.
    EXPECT_EQ(named, static_cast<int>(std::size(kControls)));
}

TEST_F(WindowLayoutTest, ListsHaveTheirHeadingsWidthsAndSelectionMode)
{
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(testing::Message() << "list " << c.id);
        auto* list = qobject_cast<QTableWidget*>(control(c.id));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->columnCount(), static_cast<int>(c.columns.size()));
        for (int column = 0; column < list->columnCount(); ++column) {
            EXPECT_EQ(
                list->horizontalHeaderItem(column)->text(), c.columns[std::size_t(column)].heading);
            EXPECT_EQ(list->columnWidth(column), c.columns[std::size_t(column)].width);
        }
        EXPECT_EQ(list->selectionMode(),
            c.multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
        EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_TRUE(list->showGrid());
        EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        // No figures have been shown, so every list must still be empty.
        EXPECT_EQ(list->rowCount(), 0);
    }
}

TEST_F(WindowLayoutTest, TabPanelsHaveTheirPagesAndStartOnTheFirst)
{
    const std::pair<int, QStringList> panels[] = {
        { control::kAccountPanel, { "Overview", "History" } },
        { control::kFinancePanel,
            { "At A Glance", "Income", "Expenses", "Banking", "Cashflow Projection", "Quick Report",
                "Forecast" } },
    };
    for (const auto& [id, pages] : panels) {
        auto* panel = qobject_cast<QTabWidget*>(control(id));
        ASSERT_NE(panel, nullptr);
        QStringList shown;
        for (int page = 0; page < panel->count(); ++page)
            shown << panel->tabText(page);
        EXPECT_EQ(shown, pages);
        EXPECT_EQ(panel->currentIndex(), 0);
    }
}

TEST_F(WindowLayoutTest, MenusHoldEveryItemWithItsIdInOrder)
{
    // The menu bar's actions are its top-level menus, in order.
    const QList<QAction*> menus = window().menuBar()->actions();
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(std::size(kMenus)));
    for (std::size_t m = 0; m < std::size(kMenus); ++m) {
        const QMenu* menu = menus[qsizetype(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(withoutAccessKey(menus[qsizetype(m)]->text()), kMenus[m].title);
        QStringList items;
        for (const QAction* action : menu->actions()) {
            // Undo and Redo, added at the end of Tools, have their own test.
            const bool added = action->objectName() == QString("menu-%1").arg(menu::kUndo)
                || action->objectName() == QString("menu-%1").arg(menu::kRedo);
            // Every other item must start enabled.
            EXPECT_TRUE(action->isEnabled() || added);
            EXPECT_FALSE(action->isCheckable());
            // mid(5) drops the menu- prefix, so menu-12 gives 12.
            items << (action->isSeparator()
                    ? QString("-")
                    : action->objectName().mid(5) + " " + withoutAccessKey(action->text()));
        }
        EXPECT_EQ(items, kMenus[m].items) << kMenus[m].title.toStdString();
    }
}

// The access key of a caption: the letter after its '&'; none without one.
QChar accessKey(const QString& caption)
{
    // Only the first & counts, and an & as the last character gives no key. The letter is
    // upper-cased, so for Acco&unts the key is U and a and A clash.
    const qsizetype amp = caption.indexOf(u'&');
    return amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1].toUpper() : QChar();
}

TEST_F(WindowLayoutTest, EveryMenuAndItemHasItsOwnAccessKey)
{
    QSet<QChar> titles;
    // Titles must differ from one another, and items within one menu from one another. An item may
    // share a key with a title or with an item in another menu.
    for (const QAction* title : window().menuBar()->actions()) {
        const QChar key = accessKey(title->text());
        EXPECT_FALSE(key.isNull()) << title->text().toStdString();
        EXPECT_FALSE(titles.contains(key)) << title->text().toStdString();
        titles.insert(key);
        QSet<QChar> items;
        for (const QAction* item : title->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QChar itemKey = accessKey(item->text());
            EXPECT_FALSE(itemKey.isNull()) << item->text().toStdString();
            EXPECT_FALSE(items.contains(itemKey)) << item->text().toStdString();
            items.insert(itemKey);
        }
    }
}

// The keys the window answers to at once are the menus' and those of the
// buttons on screen: the History page's beside any page of the finance panel.
TEST_F(WindowLayoutTest, EveryButtonHasAnAccessKeyNoOtherOnScreenShares)
{
    // Keys that are live on every page: the menu titles and the account panel's buttons.
    QSet<QChar> always;
    for (const QAction* title : window().menuBar()->actions())
        always.insert(accessKey(title->text()));
    for (const QPushButton* button : control(control::kAccountPanel)->findChildren<QPushButton*>())
        always.insert(accessKey(button->text()));
    const auto* finance = qobject_cast<QTabWidget*>(control(control::kFinancePanel));
    for (int page = 0; page < finance->count(); ++page) {
        // Each finance page starts from a fresh copy of the live keys. Two pages may reuse a key,
        // but a page's buttons may not share one with each other or with a live key.
        QSet<QChar> keys = always;
        for (const QPushButton* button : finance->widget(page)->findChildren<QPushButton*>()) {
            const QChar key = accessKey(button->text());
            EXPECT_FALSE(key.isNull()) << button->text().toStdString();
            EXPECT_FALSE(keys.contains(key)) << button->text().toStdString() << " on page " << page;
            keys.insert(key);
        }
    }
}

TEST_F(WindowLayoutTest, TheFileHelpAndImportItemsHaveTheirKeys)
{
    const std::pair<int, const char*> expected[] = { { menu::kNewProfile, "Ctrl+N" },
        { menu::kOpenSession, "Ctrl+O" }, { menu::kSaveSession, "Ctrl+S" },
        { menu::kSaveSessionAs, "Ctrl+Shift+S" }, { menu::kExit, "Ctrl+Q" },
        { menu::kUserManual, "F1" }, { menu::kImportStatement, "Ctrl+I" } };
    for (const auto& [id, keys] : expected) {
        const auto* item = window().findChild<QAction*>(QString("menu-%1").arg(id));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(keys))) << id;
    }
}

TEST_F(WindowLayoutTest, UndoAndRedoStartDisabledWithTheDesktopsShortcuts)
{
    const auto* undo = window().findChild<QAction*>(QString("menu-%1").arg(menu::kUndo));
    const auto* redo = window().findChild<QAction*>(QString("menu-%1").arg(menu::kRedo));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    // shortcuts() lists every sequence; Redo answers to two of them.
    EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>({ QKeySequence("Ctrl+Z") }));
    EXPECT_EQ(redo->shortcuts(),
        QList<QKeySequence>({ QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y") }));
}

TEST_F(WindowLayoutTest, WindowHasItsTitleFixedSizeFrameAndStatusField)
{
    EXPECT_EQ(window().windowTitle(), "Orbelin Cashvane v2.0");
    EXPECT_EQ(window().size(), QSize(800, 600));
    // Equal minimum and maximum sizes fix the window's size. The frame offers minimise and close
    // but not maximise.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowCloseButtonHint);

    // Exactly one label sits in the status bar, 144 pixels wide and holding text.
    const QList<QLabel*> fields = window().statusBar()->findChildren<QLabel*>();
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields.front()->width(), 144);
    EXPECT_FALSE(fields.front()->text().isEmpty());
}

// The canvas is made only when the chart is painted before any figures.
TEST_F(WindowLayoutTest, PicturesShowTheBannerAndTheChartCanvasUntilTheFirstPass)
{
    EXPECT_EQ(qobject_cast<QLabel*>(control(control::kBanner))->pixmap().size(), QSize(560, 50));
    auto* chartView = qobject_cast<QLabel*>(control(control::kChartView));
    // The chart label has no pixmap until the window is shown and paints its 300 by 220 canvas.
    EXPECT_TRUE(chartView->pixmap().isNull());
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const QImage chart = chartView->pixmap().toImage();
    ASSERT_EQ(chart.size(), QSize(300, 220));
    // At x = 150 the pixel near the top edge must be lighter than the one near the bottom.
    EXPECT_GT(qGray(chart.pixel(150, 2)), qGray(chart.pixel(150, 217)));
}

// Down each page and, along a row, from left to right.
TEST_F(WindowLayoutTest, KeyboardFocusMovesDownEachPageFromLeftToRight)
{
    // Controls that take no focus drop out of the expected list by themselves, since only ids
    // found in the chain are kept. Labels 104, 158 and 160 are not listed, so the test expects
    // none of them to take focus.
    const int creationOrder[] = { 0, 1, 5, 2, 23, 24, 25, 28, 29, 3, 9, 10, 11, 12, 13, 8, 14, 15,
        16, 7, 19, 18, 17, 6, 26, 27, 22, 21, 20, 4, 99, 101, 100, 102, 159, 103 };
    QStringList chain;
    for (QWidget* w = window().nextInFocusChain(); w != &window(); w = w->nextInFocusChain()) {
        // Only named controls that take focus in any way are kept.
        if (w->objectName().startsWith("control-") && w->focusPolicy() != Qt::NoFocus)
            chain << w->objectName();
    }
    QStringList expected;
    for (const int id : creationOrder) {
        if (chain.contains(controlName(id)))
            expected << controlName(id);
    }
    // The lower bound keeps the comparison from passing on a nearly empty chain.
    EXPECT_GE(chain.size(), 20);
    EXPECT_EQ(chain, expected);
}

} // namespace
} // namespace cashvane::test

// The menu bar of the main window. Every item hands its id to the dispatch.
#include "MainWindow.h"

#include "ui/controls/ControlIds.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>

namespace cashvane {

namespace {

// Put in an item's id field to mark a separator rather than an action; buildMenus checks for it
// before it makes any action, so it never reaches the dispatch.
constexpr int kRule = -1;

// One entry of a menu: the id the dispatch receives when the item is chosen, and a caption whose
// '&' marks the access key.
struct MenuItem {
    int id; // kRule for a separator line
    const char* caption;
};

// A menu's title and its items, in the order they appear in the menu bar and in the menu.
struct MenuLayout {
    const char* title;
    std::initializer_list<MenuItem> items;
};

// The one separator entry shared by every menu; its empty caption is never read, because
// buildMenus adds a separator and moves on.
const MenuItem kRuleItem { kRule, "" };

// Every menu and item has an access key, unique within its menu; the '&'
// before it is not shown, and the key is underlined while Alt is held.
const std::initializer_list<MenuLayout> kMenus = {
    { "&File",
        { { menu::kNewProfile, "&New Profile.." }, kRuleItem,
            { menu::kOpenSession, "&Open Session.." }, { menu::kSaveSession, "&Save Session" },
            { menu::kSaveSessionAs, "Save Session &As.." }, kRuleItem, { menu::kExit, "E&xit" } } },
    { "&Tools",
        { { menu::kProfileSummary, "Profile &Summary" }, { menu::kShowHistory, "Show &History" },
            kRuleItem, { menu::kRecalculate, "&Recalculate" }, kRuleItem,
            { menu::kExportReport, "&Export Quick-Report to File.." }, kRuleItem,
            { menu::kUndo, "&Undo" }, { menu::kRedo, "Re&do" }, kRuleItem,
            { menu::kWhatIf, "&What If.." }, { menu::kReminders, "Re&minders.." },
            { menu::kImportStatement, "&Import Statement.." } } },
    { "&Income",
        { { menu::kAddIncome, "&Add Income" }, { menu::kEditIncome, "&Edit Income" },
            { menu::kRemoveIncome, "&Remove Income" } } },
    { "&Expenses",
        { { menu::kAddExpense, "&Add Expense" }, { menu::kEditExpense, "&Edit Expense" },
            { menu::kRemoveExpense, "&Remove Expense" } } },
    { "&Banking",
        { { menu::kAddAccount, "&Add Bank Account" }, { menu::kEditAccount, "&Edit Bank Account" },
            { menu::kRemoveAccount, "&Remove Bank Account" },
            { menu::kDeposit, "Register &Deposit" },
            { menu::kWithdrawal, "Register &Withdrawal" } } },
    { "&Reports",
        { { menu::kAtAGlance, "At a &Glance" }, { menu::kIncomePage, "&Income" },
            { menu::kExpensesPage, "&Expenses" }, { menu::kBankingPage, "&Banking" },
            { menu::kCashflowPage, "&Cashflow" }, { menu::kForecastPage, "F&orecast" }, kRuleItem,
            { menu::kExportCalendar, "Export Ca&lendar.." } } },
    { "&Help",
        { { menu::kGettingStarted, "&Getting Started.." }, { menu::kUserManual, "User &Manual" },
            { menu::kAbout, "&About.." }, kRuleItem, { menu::kWebsite, "Official &Website" } } },
};

// The desktop's standard keys, shown beside the items. In the report's text
// the editor's own Undo and Redo come first.
QList<QKeySequence> shortcutsOf(int id)
{
    // Any id without a case gets an empty list, and setShortcuts then leaves the item with no key.
    switch (id) {
    case menu::kNewProfile:
        return { QKeySequence(Qt::CTRL | Qt::Key_N) };
    case menu::kOpenSession:
        return { QKeySequence(Qt::CTRL | Qt::Key_O) };
    case menu::kSaveSession:
        return { QKeySequence(Qt::CTRL | Qt::Key_S) };
    case menu::kSaveSessionAs:
        return { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) };
    case menu::kExit:
        return { QKeySequence(Qt::CTRL | Qt::Key_Q) };
    case menu::kUserManual:
        return { QKeySequence(Qt::Key_F1) };
    case menu::kUndo:
        return { QKeySequence(Qt::CTRL | Qt::Key_Z) };
    case menu::kImportStatement:
        return { QKeySequence(Qt::CTRL | Qt::Key_I) };
    // Qt treats the first sequence as the primary one shown beside the item, while both of them
    // trigger it.
    case menu::kRedo:
        return { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
            QKeySequence(Qt::CTRL | Qt::Key_Y) };
    default:
        return {};
    }
}

} // namespace

// Finds the actions by the object name "menu-<id>" that buildMenus gave them, so before buildMenus
// runs nothing is found and nothing changes.
void MainWindow::showUndoItems(const UndoItems& items)
{
    const auto show = [this](int id, const QString& text, bool enabled) {
        if (auto* action = findChild<QAction*>(QStringLiteral("menu-%1").arg(id))) {
            action->setText(text);
            action->setEnabled(enabled);
        }
    };
    show(menu::kUndo, items.undoText, items.canUndo);
    show(menu::kRedo, items.redoText, items.canRedo);
}

// Menus and items are added in kMenus order. A second call would add a second copy of every menu,
// and showUndoItems would then update only one of the two Undo actions.
void MainWindow::buildMenus()
{
    for (const MenuLayout& menuLayout : kMenus) {
        // The titles and captions are plain char literals, so they are read as Latin-1.
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(menuLayout.title));
        for (const MenuItem& item : menuLayout.items) {
            if (item.id == kRule) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromLatin1(item.caption));
            // This object name is the key that showUndoItems uses to find the Undo and Redo
            // actions again.
            action->setObjectName(QStringLiteral("menu-%1").arg(item.id));
            action->setShortcuts(shortcutsOf(item.id));
            // The id is copied so that each lambda holds its own value after the loop moves on to
            // the next item.
            const int id = item.id;
            // With the window as the context object, the connection ends when the window is
            // destroyed, so no command is dispatched after that.
            connect(action, &QAction::triggered, this, [this, id] { events_.menuCommand(id); });
        }
    }
}

} // namespace cashvane

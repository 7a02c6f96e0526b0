/*
 * Checks that the program's windows can be reached and used by keyboard alone. The fixture opens
 * the sample and makes the main window active. tabRound presses Tab from a start widget and logs
 * each holder of the focus until it comes back. expectReachedWhole uses that round to check that
 * every control in a window is visited and that no two access keys clash. Parameterised suites run
 * the round over each finance page and each entry window. Other tests cover the report's Ctrl+Tab,
 * the what-if caption, the focus frame and Alt underlines, and the style tests put back the style
 * in use when they began.
 */
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "tests/ui/window/EntryWindowCase.h"
#include "ui/controls/AccessKeyUnderlines.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/KeyboardFocusFrame.h"
#include "ui/controls/ProgramStyle.h"

#include "tests/support/CaseName.h"
#include "tests/support/OfxStatement.h"
#include "tests/support/TestFiles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <vector>

namespace cashvane::test {
namespace {

// Moving through a window with Tab alone, as someone without a mouse does.
class Keyboard : public ProgramFixture {
protected:
    Keyboard()
    {
        loadSample();
        program_->window().show();
        // QApplication::focusWidget only follows focus in the active window, so key clicks sent to
        // it would miss until the window is active; each test waits for that first.
        QApplication::setActiveWindow(&program_->window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&program_->window()));
    }

    // Presses Tab until the focus comes back to where it started, and lists
    // where it went. The report keeps Tab for its text: Ctrl+Tab leaves it.
    static std::vector<QWidget*> tabRound(QWidget* start)
    {
        // The start gets focus for a Tab reason, as if the keyboard had put it there, not by a
        // plain setFocus.
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited;
        // The cap of 60 presses ends a round that never returns, so the caller's check of the
        // focus fails instead of the loop running on; visited then holds 60 widgets.
        for (int press = 0; press < 60; ++press) {
            QWidget* focused = QApplication::focusWidget();
            // The start is logged first, and the press that brings the focus back breaks before it
            // is logged again, so in a full round the start appears once.
            visited.push_back(focused);
            const bool text = qobject_cast<QTextEdit*>(focused) != nullptr;
            QTest::keyClick(focused, Qt::Key_Tab, text ? Qt::ControlModifier : Qt::NoModifier);
            // The check comes after the press, so a widget that keeps the focus on Tab shows up as
            // the same entry twice in a row rather than ending the round.
            if (QApplication::focusWidget() == start)
                break;
        }
        return visited;
    }

    static bool reached(const std::vector<QWidget*>& visited, const QWidget* widget)
    {
        return std::find(visited.begin(), visited.end(), widget) != visited.end();
    }

    // Tab goes round every control the window shows, and every button has an
    // access key no other button of the window has.
    static void expectReachedWhole(QWidget* window)
    {
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The window itself is skipped: the round starts at the first widget in the focus chain
        // that takes Tab focus and is shown, so labels and hidden controls are passed over.
        QWidget* first = window->nextInFocusChain();
        while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisible())
            first = first->nextInFocusChain();

        const std::vector<QWidget*> visited = tabRound(first);
        // Focus is back on the first widget only if the round closed within the 60 presses.
        EXPECT_EQ(QApplication::focusWidget(), first);
        QSet<QChar> keys;
        // findChildren searches all descendants, not only direct children; only controls named
        // with the "control-" prefix count, and only those shown, enabled and taking Tab focus
        // must be reached.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->objectName().startsWith("control-")
                && (control->focusPolicy() & Qt::TabFocus) && control->isVisible()
                && control->isEnabled()) {
                EXPECT_TRUE(reached(visited, control)) << control->objectName().toStdString();
            }
            const auto* button = qobject_cast<QAbstractButton*>(control);
            // Buttons are checked for an access key whether shown or not, and ASSERT_GE returns
            // from this function at the first button without one, so later controls go unchecked.
            if (button && button->objectName().startsWith("control-")) {
                const QString caption = button->text();
                ASSERT_GE(caption.indexOf(u'&'), 0)
                    << caption.toStdString() << " has no access key";
                EXPECT_TRUE(addKey(keys, caption)) << caption.toStdString();
            }
            // A caption with an access key gives it to the control it names.
            const auto* label = qobject_cast<QLabel*>(control);
            // Button and caption keys share one set, so a caption whose key is already on a button
            // fails as a clash too.
            if (label && label->buddy() && label->text().contains(u'&')) {
                EXPECT_TRUE(addKey(keys, label->text())) << label->text().toStdString();
            }
        }
    }

    // Whether the access key of a caption is not yet among `keys`.
    static bool addKey(QSet<QChar>& keys, const QString& caption)
    {
        // The key is the character after the first '&', made upper case, so "&Add" and "&apply"
        // both give 'A' and the second call returns false.
        const QChar key = caption[caption.indexOf(u'&') + 1].toUpper();
        if (keys.contains(key))
            return false;
        keys.insert(key);
        return true;
    }
};

struct TabPageCase {
    const char* name;
    int page;
    // Object id passed to MainWindow::control, not a widget pointer.
    int start; // the control the round starts from
};

// Each page starts its round from a list or control on that page, so the start is always visible
// once the page is shown.
const TabPageCase kPages[] = {
    { "AtAGlance", page::kAtAGlance, control::kExpenseTotalsList },
    { "Income", page::kIncome, control::kIncomeList },
    { "Expenses", page::kExpenses, control::kExpenseList },
    { "Banking", page::kBanking, control::kBankingList },
    { "Cashflow", page::kCashflow, control::kProjectionList },
    { "QuickReport", page::kQuickReport, control::kExportReport },
    { "Forecast", page::kForecast, control::kForecastTable },
};

class TabThroughPage : public Keyboard, public testing::WithParamInterface<TabPageCase> { };

TEST_P(TabThroughPage, ReachesEveryButtonAndLeavesEveryList)
{
    MainWindow& window = program_->window();
    // Showing the History page as well puts both panels' current pages into the round, and both
    // are checked below.
    window.showFinancePage(GetParam().page);
    window.showAccountPage(page::kHistory);
    QWidget* start = window.control(GetParam().start);
    // The round goes through the whole window, but the checks are held to the shown finance page
    // and the History page.
    QWidget* page = window.control<QTabWidget>(control::kFinancePanel)->widget(GetParam().page);
    QWidget* history = window.control<QTabWidget>(control::kAccountPanel)->widget(page::kHistory);

    const std::vector<QWidget*> visited = tabRound(start);
    EXPECT_EQ(QApplication::focusWidget(), start) << "Tab goes round the window and back";
    for (QWidget* scope : { page, history }) {
        // Push buttons here are checked without regard to whether they are shown or enabled.
        for (const QPushButton* button : scope->findChildren<QPushButton*>())
            EXPECT_TRUE(reached(visited, button)) << button->objectName().toStdString();
        // Lists, tables and text views are scroll areas; reaching each one and still getting back
        // to the start shows that Tab also leaves them.
        for (QWidget* view : scope->findChildren<QAbstractScrollArea*>()) {
            if (view->objectName().startsWith("control-")) {
                EXPECT_TRUE(reached(visited, view)) << view->objectName().toStdString();
            }
        }
    }
    // Each press moved the focus on: no list or editor kept it.
    for (std::size_t k = 1; k < visited.size(); ++k)
        EXPECT_NE(visited[k], visited[k - 1]) << visited[k]->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, TabThroughPage, testing::ValuesIn(kPages), CaseName());

TEST_F(Keyboard, TheReportKeepsTabForItsTextAndCtrlTabLeavesIt)
{
    program_->window().showFinancePage(page::kQuickReport);
    auto* report = program_->window().control<QTextEdit>(control::kReportView);
    report->setFocus(Qt::TabFocusReason);
    const QString before = report->toPlainText();
    // Plain Tab in the report adds one character to its text and keeps the focus there.
    QTest::keyClick(report, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), report);
    EXPECT_EQ(report->toPlainText().size(), before.size() + 1);

    // QTabWidget takes Ctrl+Tab to switch pages, so the page is checked to be unchanged once the
    // focus has left the report.
    QTest::keyClick(report, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(QApplication::focusWidget(), report);
    EXPECT_EQ(program_->window().financePage(), page::kQuickReport) << "the page stays";
    report->setFocus(Qt::TabFocusReason);
    // Ctrl+Shift+Backtab is the way back out, and it must not switch pages either.
    QTest::keyClick(report, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), report);
    EXPECT_EQ(program_->window().financePage(), page::kQuickReport);
}

// Each case names the menu command that opens the window and the EntryWindow value used to find
// it.
const EntryWindowCase kTabbedWindows[] = {
    { "Income", menu::kAddIncome, EntryWindow::Incomes },
    { "Expense", menu::kAddExpense, EntryWindow::Expenses },
    { "Account", menu::kAddAccount, EntryWindow::Accounts },
    { "Deposit", menu::kDeposit, EntryWindow::Transactions },
};

class TabThroughEntryWindow : public Keyboard,
                              public testing::WithParamInterface<EntryWindowCase> { };

TEST_P(TabThroughEntryWindow, ReachesEveryControlAndEachHasItsOwnAccessKey)
{
    program_->menuCommand(GetParam().menu);
    // A window that did not open comes back null and fails the first assert in expectReachedWhole.
    expectReachedWhole(program_->commands().dialogs().window(GetParam().window));
}

TEST_F(Keyboard, TheWhatIfWindowIsReachedWholeAndEachButtonHasItsOwnAccessKey)
{
    program_->menuCommand(menu::kWhatIf);
    expectReachedWhole(program_->commands().whatIfWindow());
}

TEST_F(Keyboard, TheRemindersWindowIsReachedWholeAndEachControlHasItsOwnAccessKey)
{
    program_->menuCommand(menu::kReminders);
    expectReachedWhole(program_->commands().remindersWindow());
}

TEST_F(Keyboard, TheImportStatementWindowIsReachedWholeAndEachControlHasItsOwnAccessKey)
{
    // Writes a statement with one transaction to the home folder; importing it is what opens the
    // import window.
    const QString path = homePath("/statement.ofx");
    writeBytes(path,
        ofxStatement(
            "", { { { 2010, 7, 5 }, "-25.00", "TELCO MOBILE" } }, { 2010, 7, 31 }, "10.00"));
    ASSERT_TRUE(program_->commands().importStatementFile(path));
    expectReachedWhole(program_->commands().importWindow());
}

// The table has no caption of its own: the label above it gives it an access
// key, which takes the focus there from anywhere in the window.
TEST_F(Keyboard, TheWhatIfTablesCaptionGivesItAnAccessKey)
{
    program_->menuCommand(menu::kWhatIf);
    QWidget* window = program_->commands().whatIfWindow();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* table = window->findChild<QWidget*>(controlName(control::whatif::kTable));
    const auto* caption = window->findChild<QLabel*>(controlName(control::whatif::kTableLabel));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), table);
    const qsizetype amp = caption->text().indexOf(u'&');
    ASSERT_GE(amp, 0) << caption->text().toStdString();

    // Focus is first put on Close, away from the table, so reaching the table can only come from
    // the access key.
    window->findChild<QWidget*>(controlName(control::whatif::kClose))->setFocus();
    // Qt::Key codes for the letters A to Z are the upper-case Unicode values, so a caption
    // "&Changes" gives 'C', which casts to Qt::Key_C.
    const auto key = static_cast<Qt::Key>(caption->text()[amp + 1].toUpper().unicode());
    QTest::keyClick(window, key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), table);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TabThroughEntryWindow, testing::ValuesIn(kTabbedWindows), CaseName());

// The frame shows where the keyboard put the focus, and only then.
TEST_F(Keyboard, TheFocusFrameFollowsTheKeyboardAndNotTheMouse)
{
    MainWindow& window = program_->window();
    window.showFinancePage(page::kIncome);
    auto* list = window.control<QAbstractItemView>(control::kIncomeList);
    auto* add = window.control<QPushButton>(control::kAddIncome);
    // The list gets focus for a Tab reason, so the Tab press that follows is the one that moves
    // the frame, onto the Add button.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), add);
    EXPECT_EQ(KeyboardFocusFrame::framed(), add);

    // A mouse click inside the list's viewport gives the list the focus by mouse, so the frame
    // goes away rather than moving to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(KeyboardFocusFrame::framed(), nullptr);
}

// Every widget style Qt 6 has in Debian shows the frame, in the palette's
// highlight colour, around a control the keyboard focused.
TEST(FocusFrame, ShowsInEveryStyleQtHas)
{
    // The style in use is kept by name so it can be put back after the loop has changed it once
    // for each key.
    const QString before = QApplication::style()->name();
    // At least two styles are needed for the loop to show the frame does not depend on one style.
    ASSERT_GE(QStyleFactory::keys().size(), 2) << QStyleFactory::keys().join(", ").toStdString();
    for (const QString& key : QStyleFactory::keys()) {
        SCOPED_TRACE(key.toStdString());
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(key)));
        QWidget window;
        window.resize(200, 120);
        auto* first = new QPushButton(QStringLiteral("First"), &window);
        first->setGeometry(10, 10, 80, 30);
        auto* second = new QPushButton(QStringLiteral("Second"), &window);
        second->setGeometry(10, 60, 80, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // First gets focus for a reason other than the keyboard, so only the Tab press that
        // follows gives focus by keyboard, to the second button.
        first->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), second);

        const QImage shot = window.grab().toImage();
        const QColor highlight = window.palette().color(QPalette::Highlight);
        // The rectangle is moved out one pixel at the top and left: with the second button at (10,
        // 60, 80x30), its top-left is (9, 59) and its left middle is (9, 74).
        const QRect around = second->geometry().adjusted(-1, -1, 0, 0);
        EXPECT_EQ(QColor(shot.pixel(around.topLeft())), highlight);
        EXPECT_EQ(QColor(shot.pixel(around.left(), around.center().y())), highlight);
        // The same pixel beside the first button, at (9, 24), must not be the highlight colour, as
        // the first button is not framed.
        EXPECT_NE(QColor(shot.pixel(first->geometry().left() - 1, first->geometry().center().y())),
            highlight)
            << "only the focused control is framed";
    }
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(before)));
}

// Holding Alt underlines every access key, in every style, and letting go
// leaves the captions as they were.
TEST(AccessKeys, AreUnderlinedWhileAltIsHeldInEveryStyleQtHas)
{
    const QString before = QApplication::style()->name();
    for (const QString& key : QStyleFactory::keys()) {
        SCOPED_TRACE(key.toStdString());
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(key)));
        QWidget window;
        window.resize(240, 100);
        auto* button = new QPushButton(QStringLiteral("&Apply"), &window);
        button->setGeometry(10, 10, 100, 30);
        auto* label = new QLabel(QStringLiteral("&Name"), &window);
        label->setGeometry(10, 60, 100, 20);
        label->setBuddy(button);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        const QImage plain = window.grab().toImage();
        // Each grab is taken while Alt is down and after it is let go, so the three images can be
        // compared.
        QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
        const QImage held = window.grab().toImage();
        QTest::keyRelease(&window, Qt::Key_Alt);
        const QImage released = window.grab().toImage();

        for (const QWidget* captioned :
            { static_cast<QWidget*>(button), static_cast<QWidget*>(label) }) {
            const QRect r = captioned->geometry();
            // Only the region of each captioned widget is compared, so underlines elsewhere do not
            // count.
            EXPECT_NE(plain.copy(r), held.copy(r)) << captioned->metaObject()->className();
        }
        // The whole window must come back pixel for pixel, not only the captions.
        EXPECT_EQ(plain, released);
    }
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(before)));
}

// A menu opened with Alt and its letter keeps its letters underlined after
// Alt is let go, as it goes on being used by the keyboard, until it closes.
TEST_F(Keyboard, AMenuOpenedWithAltKeepsItsUnderlinesUntilItCloses)
{
    QWidget* window = &program_->window();
    EXPECT_FALSE(AccessKeyUnderlines::shown());
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(AccessKeyUnderlines::shown());
    // Alt with T opens a menu; the popup shows up later, so the test waits for it before sending
    // keys to it.
    QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    // Alt is let go inside the open menu, which is used by the keyboard from then on, so the
    // underlines stay.
    QTest::keyRelease(QApplication::activePopupWidget(), Qt::Key_Alt);
    EXPECT_TRUE(AccessKeyUnderlines::shown());
    // Escape closes the menu, and the underlines must go once no popup is open.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_FALSE(AccessKeyUnderlines::shown());
}

} // namespace
} // namespace cashvane::test

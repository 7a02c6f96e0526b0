#include "ui/prompts/QtPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace cashvane::test {
namespace {

TEST(QtPromptsTest, TurnsDescriptionBarPatternIntoQtFilters)
{
    const std::pair<QString, QString> cases[] = {
        { "Orbelin Cashvane Session | *.cfp", "Orbelin Cashvane Session (*.cfp)" },
        { "Rich Text Format | *.rtf", "Rich Text Format (*.rtf)" },
        { "Pictures|*.png *.jpg", "Pictures (*.png *.jpg)" },
        { "*.cfp", "*.cfp" },
        { "Bank Statements | *.ofx *.qfx;;All Files | *",
            "Bank Statements (*.ofx *.qfx);;All Files (*)" },
    };
    for (const auto& [filter, qt] : cases)
        EXPECT_EQ(qtFileFilter(filter), qt) << filter.toStdString();
}

// A pattern fills in no file name; a name is kept for the dialog to fill in.
TEST(QtPromptsTest, StartsInTheInitialFolderWithItsFileName)
{
    const std::pair<QString, QString> cases[] = {
        { "/home/sam/*.cfp", "/home/sam" },
        { "/home/sam/Budget.cfp", "/home/sam/Budget.cfp" },
        { "/home/sam/", "/home/sam/" },
    };
    for (const auto& [initial, start] : cases)
        EXPECT_EQ(dialogStartPath(initial), start) << initial.toStdString();
}

// A person at the keyboard: whenever another modal window comes on top, the
// next step acts on it. A window no step expects is a failure, and is closed
// as Escape would close it, so the test ends.
class PersonAtTheKeyboard {
public:
    explicit PersonAtTheKeyboard(std::vector<std::function<void(QWidget&)>> steps)
        : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(10);
    }

    std::size_t stepsTaken() const { return next_; }

private:
    void look()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (top && top == last_ && next_ == steps_.size() && ++unchanged_ == kPatience) {
            QTimer::singleShot(
                0, top, [top] { giveUp(*top, "a window stays open after the last step"); });
        }
        if (!top || top == last_)
            return;
        last_ = top;
        unchanged_ = 0;
        // A step may open a window of its own, whose event loop must not
        // keep this look from running again: each step runs on its own.
        if (next_ < steps_.size()) {
            QTimer::singleShot(0, top, [top, step = steps_[next_++]] { step(*top); });
            return;
        }
        QTimer::singleShot(0, top, [top] { giveUp(*top, "unexpected window"); });
    }

    static void giveUp(QWidget& top, const char* why)
    {
        const auto* box = qobject_cast<QMessageBox*>(&top);
        ADD_FAILURE() << why << " \"" << top.windowTitle().toStdString() << "\" "
                      << (box ? box->text().toStdString() : std::string());
        if (auto* dialog = qobject_cast<QDialog*>(&top))
            dialog->reject();
    }

    // Looks, at 10 ms each, before a window left open counts as stuck.
    static constexpr int kPatience = 500;
    int unchanged_ = 0;

    std::vector<std::function<void(QWidget&)>> steps_;
    std::size_t next_ = 0;
    QWidget* last_ = nullptr;
    QTimer timer_;
};

// Types a name into the open dialog's file name field and presses Enter.
std::function<void(QWidget&)> typeName(const QString& name)
{
    return [name](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        field->clear();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

void pressKey(QWidget& window, Qt::Key key)
{
    QTest::keyClick(&window, key);
}

const QString kFilter = "Orbelin Cashvane Session | *.cfp";

// Open Session takes a name that does not exist yet, in a folder that does,
// as well as an existing file.
TEST(QtPromptsOpenDialog, TakesAnExistingFileOrANewNameInAnExistingFolder)
{
    QTemporaryDir home;
    QFile existing(home.filePath("Budget.cfp"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    for (const QString name : { "Budget.cfp", "New plan.cfp" }) {
        QtPrompts prompts;
        PersonAtTheKeyboard person({ typeName(name) });
        EXPECT_EQ(
            prompts.openFileName("Open Session...", home.path() + "/*.cfp", kFilter).toStdString(),
            home.filePath(name).toStdString());
        EXPECT_EQ(person.stepsTaken(), 1u);
    }
    EXPECT_FALSE(QFile::exists(home.filePath("New plan.cfp"))) << "opening creates nothing";
}

TEST(QtPromptsOpenDialog, RefusesAFolderThatDoesNotExistAndStaysOpen)
{
    QTemporaryDir home;
    QString warning;
    QtPrompts prompts;
    PersonAtTheKeyboard person({ typeName(home.filePath("no such folder/Plan.cfp")),
        [&warning](QWidget& box) {
            ASSERT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
            warning = qobject_cast<QMessageBox*>(&box)->text();
            pressKey(box, Qt::Key_Return);
        },
        [](QWidget& dialog) {
            EXPECT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr) << "the dialog is open again";
            pressKey(dialog, Qt::Key_Escape);
        } });
    EXPECT_EQ(prompts.openFileName("Open Session...", home.path() + "/*.cfp", kFilter), QString());
    EXPECT_EQ(person.stepsTaken(), 3u);
    EXPECT_EQ(warning.toStdString(),
        "The folder \"" + home.filePath("no such folder").toStdString()
            + "\" does not exist.\nPlease choose a folder that exists.");
}

CsvQuestion headerlessQuestion()
{
    CsvQuestion question;
    question.firstRows = { { "05/01/2024", "-12.50", "Grocer" } };
    question.columnCount = 3;
    question.suggested = { 0, 1, -1, -1, 2, false, DateOrder::DayMonthYear };
    question.askColumns = true;
    return question;
}

// Enter takes the choice as the window shows it; Escape leaves it.
TEST(QtPromptsColumnsDialog, EnterGivesTheChoiceAndEscapeNone)
{
    QtPrompts prompts;
    {
        PersonAtTheKeyboard person({ [](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Choose the Columns");
            auto* payee = dialog.findChild<QComboBox*>("csvPayee");
            ASSERT_NE(payee, nullptr);
            payee->setCurrentIndex(0);
            pressKey(dialog, Qt::Key_Return);
        } });
        CsvColumnChoice expected = headerlessQuestion().suggested;
        expected.payee = -1;
        EXPECT_EQ(prompts.chooseCsvColumns("/tmp/bank.csv", headerlessQuestion()), expected);
        EXPECT_EQ(person.stepsTaken(), 1u);
    }
    PersonAtTheKeyboard person({ [](QWidget& dialog) { pressKey(dialog, Qt::Key_Escape); } });
    EXPECT_EQ(prompts.chooseCsvColumns("/tmp/bank.csv", headerlessQuestion()), std::nullopt);
    EXPECT_EQ(person.stepsTaken(), 1u);
}

} // namespace
} // namespace cashvane::test

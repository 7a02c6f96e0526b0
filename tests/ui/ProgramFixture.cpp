/*
 * Builds the program each UI test drives. It has a temporary home folder, a fixed clock, a seeded
 * random source, scripted prompts and a desktop callback that records every URL it is asked to
 * open. An event filter logs the finance panel's current page on each paint. makeProgram can run
 * again within a test to act as the next start on the same home folder. reshapeProfile replaces
 * the document with a changed copy, while changeFileState passes only the file state on.
 */
#include "ProgramFixture.h"
#include "session/LastSession.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"

#include "tests/support/TestFiles.h"

#include <QEvent>
#include <QTabWidget>

namespace cashvane::test {

QString buildProgramDir()
{
    return QStringLiteral(CASHVANE_BUILD_DIR "/");
}

CalendarTime testStartTime()
{
    return calendarTime(2010, 8, 13, 9, 30, 0);
}

// folders_ reads home_'s path, which is safe only because home_ is declared before folders_ and so
// is constructed first.
ProgramFixture::ProgramFixture()
    : folders_ { buildProgramDir(), home_.path() + "/", home_.path() + "/.local/share/cashvane/",
        home_.path() + "/.config/Orbelin/cashvane.conf" }
{
    makeProgram();
}

namespace {

// Notes the finance panel's page each time the panel is painted.
class PaintedPages : public QObject {
public:
    PaintedPages(QTabWidget* panel, std::vector<int>& pages)
        : QObject(panel)
        , panel_(panel)
        , pages_(pages)
    {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == panel_ && event->type() == QEvent::Paint)
            pages_.push_back(panel_->currentIndex());
        // Returning false lets the paint go on, so the filter only observes.
        return false;
    }

private:
    QTabWidget* panel_;
    std::vector<int>& pages_;
};

} // namespace

void ProgramFixture::makeProgram()
{
    // The old program is destroyed before the new one is built, so two programs never hold the
    // same home folder at once.
    program_.reset();
    Desktop desktop { [this](const QUrl& url) {
        opened_.push_back(url);
        return desktopShowsPages_;
    } };
    // The clock callback returns the same fixed time on every call, and the seeded source draws
    // the same sequence each run.
    program_ = std::make_unique<Program>(
        folders_, prompts_, std::move(desktop), testStartTime(), [] { return testStartTime(); },
        std::make_unique<SeededRandom>(7), std::chrono::milliseconds(0));
    // The panel is the filter's parent, so the filter dies with the window. paintedPages_ is never
    // cleared here and keeps collecting across programs.
    new PaintedPages(program_->window().findChild<QTabWidget*>(controlName(control::kFinancePanel)),
        paintedPages_);
}

void ProgramFixture::writeLastSession(const QByteArray& bytes)
{
    writeBytes(lastSessionFilePath(folders_.homeDir), bytes);
}

QString ProgramFixture::sampleCopy()
{
    // The copy is made once per home folder. Later calls reuse it, along with anything a test
    // saved into it.
    const QString copy = homePath("Sam_Reyes.cfp");
    if (!QFile::exists(copy)) {
        EXPECT_TRUE(QFile::copy(folders_.programDir + "samples/Sam_Reyes.cfp", copy));
    }
    return copy;
}

void ProgramFixture::loadSample()
{
    program_->openFile(sampleCopy());
    ASSERT_EQ(program_->profile().profileName, "Sam Reyes");
}

void ProgramFixture::reshapeProfile(const std::function<void(Profile&)>& change)
{
    // The change works on a copy of the profile, and the document then takes the whole result at
    // once.
    Profile reshaped = program_->profile();
    change(reshaped);
    program_->document().replace(std::move(reshaped));
}

void ProgramFixture::changeFileState(const std::function<void(Profile&)>& change)
{
    Profile changed = program_->profile();
    change(changed);
    program_->document().keepFileState(changed);
}

} // namespace cashvane::test

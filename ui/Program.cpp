#include "Program.h"
#include "session/LastSession.h"
#include "session/ReminderRecord.h"
#include "session/SampleCopy.h"

#include "ui/dispatch/Dispatch.h"
#include "ui/pictures/Pictures.h"

#include "engine/report/QuickReport.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace cashvane {

namespace {

const QString kWelcomeTitle = QStringLiteral("Welcome!");
const QString kWelcomeText = QStringLiteral("As this is your first session, would you like to load "
                                            "a sample profile to practice with? This may help "
                                            "you find your way around.\n \nWhen you're ready to "
                                            "start your own profile, click File-->New Profile to "
                                            "begin.");
const QString kSamplePath = QStringLiteral("samples/Sam_Reyes.cfp");

// A picture that cannot be decoded leaves a blank one of its size: the
// window still works, and the chart is painted over it anyway.
QImage pictureOrBlank(const Result<QImage>& decoded, QSize size)
{
    if (decoded.ok())
        return decoded.value();
    qWarning("A built-in picture could not be decoded: %s", qPrintable(decoded.reason()));
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(Qt::lightGray);
    return blank;
}

} // namespace

Program::Program(ProgramFolders folders, Prompts& prompts, Desktop desktop, CalendarTime startTime,
    WindowView::Clock clock, std::unique_ptr<RandomSource> random,
    std::chrono::milliseconds pagePause)
    : folders_(std::move(folders))
    , prompts_(prompts)
    , view_(document_,
          { pictureOrBlank(bannerPicture(), { 560, 50 }),
              [] {
                  return pictureOrBlank(initialChartPicture(), { 300, 220 });
              } },
          { startTime, std::move(clock), std::move(random),
              reportTemplatePath(folders_.programDir) },
          *this, pagePause)
    , commands_(document_, prompts_, view_, folders_, std::move(desktop))
{
    view_.keepHorizonIn(folders_.settingsFile);
}

void Program::startUp(const QString& file)
{
    view_.window().showCentred();
    const WindowCommands::RecoveryOutcome recovery = commands_.offerRecovery();
    if (!recovery.recovered && (file.isEmpty() || !commands_.openFile(file)))
        startWithoutRecovery(recovery);
    commands_.showStartingProfile();
}

// Changes given up were made to a session file: it opens as it was last
// saved, as the start after a proper ending would open it. Changes given up
// that no file held leave the empty profile; a program ran here before, so
// this is no first start to greet.
void Program::startWithoutRecovery(const WindowCommands::RecoveryOutcome& recovery)
{
    if (!recovery.declinedFile.isEmpty())
        commands_.openFile(recovery.declinedFile);
    else if (!recovery.declined)
        reopenLastSession();
}

// A recorded session that cannot be opened, or that the user leaves to the
// other window holding it, leaves the empty profile: this is no first start.
void Program::reopenLastSession()
{
    if (const std::optional<QString> last = readLastSession(folders_.homeDir)) {
        commands_.openFile(*last);
        return;
    }
    // The window is drawn completely before the question covers it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (prompts_.message(Tone::Question, kWelcomeTitle, kWelcomeText, Buttons::YesNo)
        == Answer::Yes)
        openSample();
}

// The shipped sample is read-only once installed and shared by every user,
// so the profile is bound to the user's own copy of it. Without a copy the
// sample still opens, bound to no file, so nothing is saved over it.
void Program::openSample()
{
    const QString shipped = folders_.programDir + kSamplePath;
    const Result<QString> copy = copySample(shipped, folders_.dataDir);
    if (copy.ok()) {
        commands_.openFile(copy.value());
        return;
    }
    prompts_.message(Tone::Error, QStringLiteral("Error"), copy.reason(), Buttons::Ok);
    commands_.openFile(shipped);
    Profile unbound = document_.profile();
    unbound.sessionPath.clear();
    document_.keepFileState(unbound);
}

void Program::startReminders(Notifier& notifier)
{
    reminders_ = std::make_unique<DailyReminders>(
        ReminderPlaces { folders_.settingsFile, reminderRecordPath(folders_.dataDir) },
        [this] { return view_.now(); }, [this]() -> const Profile& { return document_.profile(); },
        notifier);
    reminders_->start();
}

void Program::openFile(const QString& path)
{
    commands_.openFile(path);
    commands_.lockSession();
}

void Program::recalculate()
{
    view_.refresh();
}

void Program::menuCommand(int id)
{
    runMenuCommand(commands_, id);
}

void Program::controlEvent(int id)
{
    runControlEvent(commands_, id);
}

void Program::endWithoutQuestions()
{
    if (ending_)
        return;
    ending_ = true;
    finishEnding();
}

// A modal dialog belongs to a command further down the stack, in a loop of
// its own: it is closed, which answers it as Cancel would, and the ending
// waits until the command has returned and the program's own loop runs.
void Program::finishEnding()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    if (QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(0, &view_.window(), [this] { finishEnding(); });
        return;
    }
    commands_.leaveWithoutQuestions();
}

bool Program::closeRequested()
{
    return commands_.closeWindow();
}

void Program::fileDropped(const QString& path)
{
    commands_.importStatementFile(path);
}

} // namespace cashvane

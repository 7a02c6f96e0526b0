/*
 * Carries out the File menu commands and the close button as free functions. Each one asks through
 * Prompts, changes the Profile and returns the NextStep the window must take. Before replacing or
 * leaving a changed profile they ask the user to confirm, and only a Yes answer goes on. A profile
 * is bound when it has a session path: Save writes in place only for a bound profile, and leaving
 * records the bound file through recordLastSession.
 */
#include "ui/commands/FileMenu.h"

#include "model/SessionFile.h"
#include "session/LastSession.h"
#include "session/SessionFileName.h"

namespace cashvane {

namespace {

const QString kFilter = QString::fromLatin1(kSessionFilter);

bool confirm(Prompts& prompts, const QString& question, Buttons buttons)
{
    const QString text = question + QStringLiteral("\nAll unsaved data will be lost.");
    // Only an explicit Yes counts, so closing the box or answering Cancel has the same effect as
    // No.
    return prompts.message(Tone::Question, QStringLiteral("Confirm"), text, buttons) == Answer::Yes;
}

// Only Yes goes on; No, and Cancel where it is offered, keep everything.
bool mayDiscardChanges(
    Prompts& prompts, const Profile& profile, const QString& question, Buttons buttons)
{
    return profile.profileSaved || confirm(prompts, question, buttons);
}

QString askProfileName(Prompts& prompts)
{
    return prompts.inputText(QStringLiteral("Profile Name"),
        QStringLiteral("Enter a New Profile Name. For example.. \"Sam Reyes\"."), QString());
}

void showFailure(Prompts& prompts, const SessionResult& result)
{
    prompts.message(Tone::Error, QStringLiteral("Error"), result.failure().message(), Buttons::Ok);
}

// After a successful save the message shows profile.sessionPath as it stands after saveSession,
// not the target that was passed in. The result reports whether the save worked, and the callers
// here ignore it.
bool saveAndConfirm(Prompts& prompts, Profile& profile, const QString& target)
{
    const SessionResult result = saveSession(profile, target);
    if (!result.ok()) {
        showFailure(prompts, result);
        return false;
    }
    prompts.message(Tone::Information, QStringLiteral("Message"),
        QStringLiteral("Session Saved.\n") + profile.sessionPath, Buttons::Ok);
    return true;
}

QString askWhereToSave(Prompts& prompts, const QString& initialPath)
{
    return prompts.saveFileName(QStringLiteral("Save Session As.."), initialPath, kFilter);
}

QString unboundInitialPath(const Profile& profile, const QString& homeDir)
{
    return inFolder(homeDir, proposedFileName(profile.profileName));
}

bool isBound(const Profile& profile)
{
    return !profile.sessionPath.isEmpty();
}

// Always answers Quit. An unbound profile leaves with no file recorded.
NextStep leave(const Profile& profile, const QString& homeDir)
{
    // A file that cannot be written only costs the next start its reopening.
    if (isBound(profile))
        recordLastSession(homeDir, profile.sessionPath);
    return NextStep::Quit;
}

const QString kExitQuestion = QStringLiteral("Are you sure you want to exit the program?");
const QString kOpenElsewhereQuestion
    = QStringLiteral("This session is open in another Orbelin Cashvane window. Open it anyway?");

} // namespace

NextStep newProfile(Prompts& prompts, Profile& profile)
{
    if (!mayDiscardChanges(prompts, profile,
            QStringLiteral("Are you sure you want to create a new profile?"), Buttons::YesNoCancel))
        return NextStep::Stay;
    resetProfile(profile);
    profile.profileName = askProfileName(prompts);
    return NextStep::ProfileReplaced;
}

NextStep openSession(
    Prompts& prompts, Profile& profile, const QString& homeDir, const SessionLock& lock)
{
    if (!mayDiscardChanges(prompts, profile,
            QStringLiteral("Are you sure you want to open a new profile?"), Buttons::YesNoCancel))
        return NextStep::Stay;
    const QString path = prompts.openFileName(
        QStringLiteral("Open Session..."), inFolder(homeDir, QStringLiteral("*.cfp")), kFilter);
    if (path.isEmpty())
        return NextStep::Stay;
    return openChosenSession(prompts, profile, path, lock);
}

NextStep openChosenSession(
    Prompts& prompts, Profile& profile, const QString& path, const SessionLock& lock)
{
    // The lock check comes before loading; declining the prompt keeps the current profile
    // untouched.
    if (lock.heldElsewhere(sessionFilePath(path, profile.sessionPath))
        && prompts.message(
               Tone::Question, QStringLiteral("Confirm"), kOpenElsewhereQuestion, Buttons::YesNo)
            != Answer::Yes)
        return NextStep::Stay;
    const SessionResult result = loadSession(profile, path);
    if (!result.ok()) {
        showFailure(prompts, result);
        return NextStep::Stay;
    }
    return NextStep::ProfileReplaced;
}

NextStep saveCurrentSession(Prompts& prompts, Profile& profile, const QString& homeDir)
{
    if (isBound(profile)) {
        // A bound profile is saved in place without any dialog, and the result is Stay even when
        // the save fails, because the failure has already been shown.
        saveAndConfirm(prompts, profile, profile.sessionPath);
        return NextStep::Stay;
    }
    NextStep next = NextStep::Stay;
    // The name is asked for before the save dialog, and ShowProfileName is still returned when
    // that dialog is then cancelled, so the label shows the newly entered name either way.
    if (profile.profileName.isEmpty()) {
        profile.profileName = askProfileName(prompts);
        next = NextStep::ShowProfileName;
    }
    const QString target = askWhereToSave(prompts, unboundInitialPath(profile, homeDir));
    if (!target.isEmpty())
        saveAndConfirm(prompts, profile, target);
    return next;
}

NextStep saveSessionAs(Prompts& prompts, Profile& profile, const QString& homeDir)
{
    const QString initial
        = isBound(profile) ? profile.sessionPath : unboundInitialPath(profile, homeDir);
    // Surrounding blanks are trimmed from the proposed path before the dialog opens.
    const QString target = askWhereToSave(prompts, trimBlanks(initial));
    if (!target.isEmpty())
        saveAndConfirm(prompts, profile, target);
    return NextStep::Stay;
}

NextStep exitProgram(Prompts& prompts, const Profile& profile, const QString& homeDir)
{
    if (!mayDiscardChanges(prompts, profile, kExitQuestion, Buttons::YesNo))
        return NextStep::Stay;
    return leave(profile, homeDir);
}

NextStep closeMainWindow(Prompts& prompts, Profile& profile, const QString& homeDir)
{
    // A profile without a file cannot be saved without asking where, so it gets the same question
    // as the Exit menu item.
    if (!isBound(profile))
        return exitProgram(prompts, profile, homeDir);
    // A bound profile that is already saved is not written again before leaving.
    if (!profile.profileSaved) {
        const SessionResult result = saveSession(profile, profile.sessionPath);
        if (!result.ok()) {
            showFailure(prompts, result);
            return NextStep::Stay;
        }
    }
    return leave(profile, homeDir);
}

void leaveWithoutQuestions(Profile& profile, const QString& homeDir)
{
    // No one is there to be told of a failed save: the profile stays
    // unsaved, and the recovery copy keeps it.
    if (isBound(profile) && !profile.profileSaved)
        static_cast<void>(saveSession(profile, profile.sessionPath));
    // The Quit that leave returns is discarded here, because the caller is already on its way out.
    leave(profile, homeDir);
}

} // namespace cashvane

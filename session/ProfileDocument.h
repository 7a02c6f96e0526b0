#pragma once

#include "UndoSteps.h"

#include "model/Calendar.h"
#include "model/ChangeList.h"
#include "model/EditingCommands.h"
#include "model/Profile.h"

#include <QObject>
#include <QString>

#include <functional>

// The open profile as one document: the profile, the session file it is
// bound to, whether it counts as saved, and the steps Undo and Redo take.
// Every change goes through it, and it announces each one with changed(),
// once the change is complete; the window's pages, the Undo and Redo items,
// the recovery copy and an open What If window follow that signal, and no
// one else has to remember to tell them. Asking the user, reading dialogs
// and drawing figures are left to those who follow it.
namespace cashvane {

// What a change touched, so that each follower does only what it needs.
enum class DocumentChange {
    Records, // one editing command, as an entry window or Remove makes it
    Steps, // a change list, Undo or Redo: the records as a whole step
    Replaced, // another profile altogether: New Profile, Open Session, a recovery
    FileState, // saved, bound to another file or renamed; the records stay as they are
    HistoryCleared,
};

class ProfileDocument final : public QObject {
    Q_OBJECT

public:
    using Command = std::function<EditResult(Profile&)>;

    explicit ProfileDocument(Profile profile = {});

    const Profile& profile() const { return profile_; }
    const UndoSteps& steps() const { return steps_; }

    // Runs one editing command; when it changed the profile, that is an Undo
    // step named "<commandName>: <what its history line names>".
    EditResult edit(const QString& commandName, const Command& command);
    // Runs the change list as one Undo step, "<origin>: 3 changes"; how many
    // of its commands changed the profile. A list that changed nothing is no
    // step and no change.
    int apply(const ChangeList& changes, const QString& origin, CalendarTime now);
    // Puts the records back as they were before the last step, or as they
    // were after the step last undone; each writes its history line
    // ("Undo: ...") and leaves the profile unsaved. Without a step, nothing.
    void undo(CalendarTime now);
    void redo(CalendarTime now);

    // Another profile takes this one's place; no step of the old one can be
    // taken back.
    void replace(Profile profile);
    // Takes the file side of `from` (its session file, name and saved flag),
    // as a file command left it; announced when any of them differs.
    void keepFileState(const Profile& from);
    // The history was cleared: the steps' lines are gone with it. Whether
    // the profile counts as saved does not change.
    void clearHistory();

signals:
    void changed(DocumentChange change);

private:
    void stepTaken(const RecordsState& records, const QString& line, CalendarTime now);

    Profile profile_;
    UndoSteps steps_;
};

} // namespace cashvane

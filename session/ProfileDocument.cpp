/*
 * Wraps the profile so that each change is recorded as an Undo step and announced afterwards. edit
 * and apply snapshot the profile, run the change in place, and push a step from the snapshot to
 * the result only when something changed. undo and redo put back a recorded records state and log
 * a history line. replace and clearHistory drop every step.
 */
#include "ProfileDocument.h"

namespace cashvane {

namespace {

// A history line names what it acted on after its first ": ".
QString subjectOf(const QString& line)
{
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    // "Remove: Rent" gives "Rent"; a line without ": " gives an empty subject.
    return colon < 0 ? QString() : line.mid(colon + 2);
}

QString changeCount(const QString& origin, int done)
{
    // One change reads "Import: 1 change", three read "Import: 3 changes".
    return done == 1 ? origin + QStringLiteral(": 1 change")
                     : QStringLiteral("%1: %2 changes").arg(origin).arg(done);
}

} // namespace

ProfileDocument::ProfileDocument(Profile profile)
    : profile_(std::move(profile))
{
}

EditResult ProfileDocument::edit(const QString& commandName, const Command& command)
{
    // The copy must be taken first: the command edits profile_ in place, and the step needs both
    // states.
    const Profile before = profile_;
    const EditResult result = command(profile_);
    if (result != EditResult::Done)
        return result;
    // The history entry at index 1 is taken as the line the command just logged; its subject names
    // the step, e.g. "Delete" with line "Removed: Rent" gives "Delete: Rent".
    const QString line = profile_.history.entry(1).actionText;
    steps_.push(
        stepTo(before, profile_, commandName + QStringLiteral(": ") + subjectOf(line), line));
    emit changed(DocumentChange::Records);
    return result;
}

int ProfileDocument::apply(const ChangeList& changes, const QString& origin, CalendarTime now)
{
    const Profile before = profile_;
    const int done = applyChanges(profile_, changes, now);
    // A list that changed nothing pushes no step and emits nothing.
    if (done == 0)
        return 0;
    const QString name = changeCount(origin, done);
    steps_.push(stepTo(before, profile_, name, name));
    emit changed(DocumentChange::Steps);
    return done;
}

void ProfileDocument::undo(CalendarTime now)
{
    // Checking first avoids taking a step from an empty stack.
    if (steps_.toUndo() == nullptr)
        return;
    const UndoStep step = steps_.undone();
    stepTaken(step.before, QStringLiteral("Undo: ") + step.line, now);
}

void ProfileDocument::redo(CalendarTime now)
{
    if (steps_.toRedo() == nullptr)
        return;
    const UndoStep step = steps_.redone();
    stepTaken(step.after, QStringLiteral("Redo: ") + step.line, now);
}

void ProfileDocument::stepTaken(const RecordsState& records, const QString& line, CalendarTime now)
{
    records.applyTo(profile_);
    profile_.history.logAction(line, now);
    // Any undo or redo leaves the profile unsaved, even when it returns to the saved records.
    profile_.profileSaved = false;
    emit changed(DocumentChange::Steps);
}

void ProfileDocument::replace(Profile profile)
{
    profile_ = std::move(profile);
    // Old steps describe the previous profile and must not be applied to the new one.
    steps_.clear();
    emit changed(DocumentChange::Replaced);
}

void ProfileDocument::keepFileState(const Profile& from)
{
    // Emitting only on a real difference spares followers a redundant refresh.
    if (profile_.sessionPath == from.sessionPath && profile_.profileName == from.profileName
        && profile_.profileSaved == from.profileSaved)
        return;
    profile_.sessionPath = from.sessionPath;
    profile_.profileName = from.profileName;
    profile_.profileSaved = from.profileSaved;
    emit changed(DocumentChange::FileState);
}

void ProfileDocument::clearHistory()
{
    profile_.history.clearHistory();
    steps_.clear();
    emit changed(DocumentChange::HistoryCleared);
}

} // namespace cashvane

#pragma once

#include "tests/support/ScriptedPrompts.h"
#include "ui/Program.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A program as a person would start it, with a private home folder, a fixed
// clock (13 August 2010), seeded colours, scripted answers, a desktop that
// records what it was asked to open, and a record of the finance panel's
// pages as they were painted. Refresh Report keeps no page on screen for
// long.
namespace cashvane::test {

// The build folder, which holds help/, samples/ and reports/ as an installed
// program's share folder does.
QString buildProgramDir();

CalendarTime testStartTime();

class ProgramFixture : public testing::Test {
protected:
    ProgramFixture();

    QString homePath(const QString& name) const { return folders_.homeDir + name; }
    void writeLastSession(const QByteArray& bytes);

    // A fresh program on the same home folder, as at the next start.
    void makeProgram();

    // A copy of the sample profile in the home folder. Tests open copies, so
    // that no two test programs running at once hold the same session file.
    QString sampleCopy();

    // Loads a copy of the sample profile directly and shows it.
    void loadSample();

    // Sets the profile up as a test needs it: as if opened that way, which
    // shows it afresh and leaves no step to undo.
    void reshapeProfile(const std::function<void(Profile&)>& change);
    // Changes only the profile's file side (its file, name and saved flag),
    // as a file command would.
    void changeFileState(const std::function<void(Profile&)>& change);

    QTemporaryDir home_;
    ProgramFolders folders_;
    ScriptedPrompts prompts_;
    std::vector<QUrl> opened_;
    bool desktopShowsPages_ = true;
    std::vector<int> paintedPages_;
    std::unique_ptr<Program> program_;
};

} // namespace cashvane::test

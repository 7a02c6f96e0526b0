/*
 * Tests exportQuickReport against scripted prompts. Each test scripts the save dialog's choice and
 * the answers to any later message, exports a fixed two-line document into a temporary folder,
 * then checks the prompts shown, in order, and the file left on disk. The save dialog always comes
 * first, and a result message follows only when a path was chosen.
 */
#include "ui/commands/QuickReportExport.h"
#include "engine/report/RichTextDocument.h"
#include "engine/report/RtfReader.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

class ExportReportTest : public testing::Test {
protected:
    // This text is what the first test expects to read back out of the written RTF.
    ExportReportTest() { report_.setPlainText("Quick report\nedited by hand"); }

    QString pathOf(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    QTemporaryDir folder_;
    QTextDocument report_;
    test::ScriptedPrompts prompts_;
};

TEST_F(ExportReportTest, AsksWhereInTheHomeFolderAndWritesTheViewAsRtf)
{
    // The chosen name has no extension, so the export is expected to append ".rtf" and write
    // Report.rtf.
    prompts_.choose(pathOf("Report")).answer(Answer::Ok);
    // The folder is passed with a trailing slash, and it must reach the dialog's text unchanged.
    exportQuickReport(prompts_, report_, "Sam Reyes", folder_.path() + "/");

    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[0].kind, "save");
    EXPECT_EQ(prompts_.shown[0].title, "Export Quick-Report to File..");
    EXPECT_EQ(prompts_.shown[0].text, folder_.path() + "/");
    EXPECT_EQ(prompts_.shown[0].extra, "Rich Text Format | *.rtf");
    EXPECT_EQ(prompts_.shown[1].title, "Success!");
    EXPECT_EQ(prompts_.shown[1].text,
        "The Quick-Report for Sam Reyes has been exported to...\n\"" + pathOf("Report.rtf") + "\"");

    QTextDocument written;
    // The file is parsed back through the RTF reader, so the check is on its content rather than
    // its exact bytes.
    setRichText(written, readRtf(test::readBytes(pathOf("Report.rtf"))));
    EXPECT_EQ(written.toPlainText(), "Quick report\nedited by hand");
}

TEST_F(ExportReportTest, KeepsAnExtensionInCapitalsAndReplacesAnExistingFile)
{
    // An older file with a capitalised extension already exists: the export must keep "Report.RTF"
    // as named, overwrite it, and not add a second ".rtf".
    test::writeBytes(pathOf("Report.RTF"), "an older report");
    prompts_.choose(pathOf("Report.RTF")).answer(Answer::Ok);
    // An empty profile name leaves a double space in the success message.
    exportQuickReport(prompts_, report_, "", folder_.path());

    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[1].text,
        "The Quick-Report for  has been exported to...\n\"" + pathOf("Report.RTF") + "\"");
    EXPECT_TRUE(test::readBytes(pathOf("Report.RTF")).startsWith("{\\rtf1"));
    EXPECT_FALSE(QFile::exists(pathOf("Report.RTF.rtf")));
}

TEST_F(ExportReportTest, ACancelledDialogDoesNothing)
{
    // An empty choice stands for a cancelled dialog; no answer is scripted because no further
    // prompt may appear.
    prompts_.choose("");
    exportQuickReport(prompts_, report_, "Sam Reyes", folder_.path());
    EXPECT_EQ(prompts_.shown.size(), 1u);
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(ExportReportTest, AFileThatCannotBeCreatedGivesErrorCodeOne)
{
    // The parent folder does not exist, so the file cannot be created; the message shows the path
    // with ".rtf" appended and code 1.
    prompts_.choose(pathOf("no such folder/report")).answer(Answer::Ok);
    exportQuickReport(prompts_, report_, "Sam Reyes", folder_.path());
    ASSERT_EQ(prompts_.shown.size(), 2u);
    EXPECT_EQ(prompts_.shown[1].title, "Error");
    EXPECT_EQ(prompts_.shown[1].text,
        "Error saving report file to...\n" + pathOf("no such folder/report.rtf")
            + "\nError Code: 1");
    // Checks that the scripted Ok was used up by the error message.
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

} // namespace
} // namespace cashvane

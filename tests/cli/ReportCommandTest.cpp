#include "engine/report/RichTextDocument.h"
#include "engine/report/RtfReader.h"
#include "model/SessionFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/GoldenText.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

RecurringEntry entry(const QString& title, float amount)
{
    RecurringEntry e;
    e.title = title;
    e.frequency = FrequencyCode::Monthly;
    e.startDay = 1;
    e.startMonth = 1;
    e.startYear = 2010;
    e.noEndDate = 1;
    e.amount = amount;
    return e;
}

// Texts that RTF escapes or writes as Unicode, in the profile name, an
// entry's own name and an account.
Profile profileWithEscapedTexts()
{
    Profile profile;
    profile.profileName = QString::fromUtf8("Zoë {braces} \\back £ €");
    RecurringEntry custom = entry("Other..", 12.5f);
    custom.useCustom = 1;
    custom.customTitle = QString::fromUtf8("Café } { \\par £5");
    profile.incomes.append(custom);
    profile.accounts.append({ QString::fromUtf8("Épargne €"), 2, "Banque", -20.0f, 0.0f });
    return profile;
}

// Every list full, so the report runs over several pages.
Profile profileWithFullLists()
{
    Profile profile = profileWithEscapedTexts();
    RecurringEntry longName = entry("Other..", 1.0f);
    longName.useCustom = 1;
    longName.customTitle
        = QStringLiteral("A name far too long for one line of the page, ").repeated(4);
    profile.incomes.append(longName);
    for (int k = profile.incomeCount(); k < 100; ++k) {
        RecurringEntry custom = entry("Other..", 10.0f * static_cast<float>(k));
        custom.useCustom = 1;
        custom.customTitle = QString::fromUtf8("Income {%1} \\ £").arg(k);
        profile.incomes.append(custom);
    }
    for (int k = 0; k < 100; ++k)
        profile.expenses.append(
            entry(QString::fromUtf8("Expense %1 } € {").arg(k), 5.25f * static_cast<float>(k)));
    for (int k = profile.bankCount(); k < 100; ++k)
        profile.accounts.append({ QString::fromUtf8("Account \\%1 €").arg(k), 1, "Bank",
            100.0f * static_cast<float>(k), 0.0f });
    return profile;
}

// Runs a program that is not ours and returns its standard output. It runs
// without the sanitizer settings the sanitized test run sets for our programs.
QByteArray runTool(const QString& program, const QStringList& arguments, int timeoutMs = 60'000)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : { QStringLiteral("ASAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS"),
             QStringLiteral("LSAN_OPTIONS") })
        environment.remove(name);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    EXPECT_TRUE(tool.waitForFinished(timeoutMs)) << program.toStdString() << " did not finish";
    EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput();
}

// The lines as a reader sees them: white space between words shown as one
// blank, and the empty lines left out, since a PDF places lines by position
// rather than keeping tabs and empty paragraphs.
QStringList readLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString simplified = line.simplified();
        if (!simplified.isEmpty())
            lines.push_back(simplified);
    }
    return lines;
}

// The PDF's lines, where a line too wide for the page went on over the next
// ones, joined back as the RTF has them; each line read in turn.
QStringList joinWrappedLines(const QStringList& pdfLines, const QStringList& rtfLines)
{
    QStringList joined;
    qsizetype next = 0;
    for (const QString& expected : rtfLines) {
        if (next == pdfLines.size())
            break;
        QString line = pdfLines[next++];
        while (line != expected && expected.startsWith(line + u' ') && next < pdfLines.size())
            line += u' ' + pdfLines[next++];
        joined.push_back(line);
    }
    return joined + pdfLines.mid(next);
}

class ReportCommandTest : public testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    // Saves the profile and runs "report" on it, writing to `out`.
    void writeReport(const Profile& profile, const QString& out)
    {
        Profile saved = profile;
        EXPECT_TRUE(saveSession(saved, pathOf("profile.cfp")).ok());
        const test::CliRun run = test::runCli(
            { "report", pathOf("profile.cfp"), "-o", pathOf(out), "--now", "2010-08-11 09:00:00" });
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
    }

    // Runs "report" on the profile and reads back the lines of the RTF file it wrote.
    QStringList reportLines(const Profile& profile)
    {
        writeReport(profile, "report");
        QTextDocument document;
        setRichText(document, readRtf(test::readBytes(pathOf("report.rtf"))));
        return document.toPlainText().split(u'\n');
    }

    QTemporaryDir folder_;
};

// The RTF the command writes for the sample profile reads back as the report
// the window shows: golden/sam-reyes-report.txt of the report tests.
TEST_F(ReportCommandTest, TheSampleProfilesReportReadsAsTheCommittedReport)
{
    const QString golden
        = QStringLiteral(CASHVANE_SOURCE_DIR "/tests/report/golden/sam-reyes-report.txt");
    const QString actual = QStringLiteral(CASHVANE_ACTUAL_DIR "/sam-reyes-report.actual.txt");
    const test::CliRun run = test::runCli({ "report", QStringLiteral(CASHVANE_SAMPLE_PROFILE), "-o",
        pathOf("report.rtf"), "--now", "2026-12-09 09:30:00" });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QTextDocument document;
    setRichText(document, readRtf(test::readBytes(pathOf("report.rtf"))));
    EXPECT_TRUE(test::matchesGoldenText(golden, document.toPlainText().toUtf8() + '\n', actual));
}

TEST_F(ReportCommandTest, AnEmptyListLeavesItsLineEmptyAndMovesNothing)
{
    Profile profile;
    profile.expenses.append(entry("Taxes", 10.0f));
    const QStringList lines = reportLines(profile);
    EXPECT_EQ(lines[1], "Prepared for profile ");
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[25], "Taxes (10.00)");
}

TEST_F(ReportCommandTest, AnIndependentReaderSeesTheSameReport)
{
    QStringList ours = reportLines(profileWithEscapedTexts());
    EXPECT_EQ(ours[1], QString::fromUtf8("Prepared for profile Zoë {braces} \\back £ €"));

    // LibreOffice writes the text as UTF-8 with a byte-order mark, and marks
    // each space of a run of spaces with a six-per-em space before it.
    const QString profileFolder = QStringLiteral("file://") + pathOf("office-profile");
    runTool("soffice",
        { "--headless", "-env:UserInstallation=" + profileFolder, "--convert-to",
            "txt:Text (encoded):UTF8", "--outdir", folder_.path(), pathOf("report.rtf") },
        180'000);
    QString theirs = QString::fromUtf8(test::readBytes(pathOf("report.txt")));
    theirs.remove(QChar(0xFEFF)).remove(QChar(0x2006));
    QStringList theirLines = theirs.split(u'\n');
    for (QString& line : theirLines)
        line.remove(u'\r');
    while (!ours.isEmpty() && ours.back().isEmpty())
        ours.removeLast();
    while (!theirLines.isEmpty() && theirLines.back().isEmpty())
        theirLines.removeLast();
    EXPECT_EQ(theirLines.join(u'\n').toStdString(), ours.join(u'\n').toStdString());
}

struct PdfCase {
    const char* name;
    Profile (*profile)();
    const char* out;
    int pages;
    qsizetype wrappedLines; // continuations of lines too wide for the page

    friend void PrintTo(const PdfCase& c, std::ostream* out) { *out << c.name; }
};

class ReportPdf : public ReportCommandTest, public testing::WithParamInterface<PdfCase> { };

// A4 is 595 x 842 points, and the text keeps 20 mm (56.7 points) from every
// edge; a glyph's box may reach a little past its line.
constexpr double kPageWidth = 595.28;
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 56.69;
constexpr double kSlack = 0.5;

TEST_P(ReportPdf, ReadsLineForLineAsTheRtf)
{
    const PdfCase& c = GetParam();
    const QStringList rtf = readLines(reportLines(c.profile()).join(u'\n'));
    writeReport(c.profile(), c.out);
    const QString pdf = pathOf(c.out);
    ASSERT_TRUE(QFile::exists(pdf)) << "no PDF at " << pdf.toStdString();

    const QString info = QString::fromUtf8(runTool("pdfinfo", { pdf }));
    EXPECT_TRUE(
        info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\n").arg(c.pages))))
        << info.toStdString();

    const QStringList fonts
        = QString::fromUtf8(runTool("pdffonts", { pdf })).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2) << "no fonts";
    const qsizetype embedded = fonts[0].indexOf("emb");
    for (const QString& font : fonts.mid(2))
        EXPECT_EQ(font.mid(embedded, 3), "yes") << font.toStdString();

    const QString text
        = QString::fromUtf8(runTool("pdftotext", { "-layout", "-enc", "UTF-8", pdf, "-" }));
    EXPECT_EQ(text.count(u'\f'), c.pages);
    QString textWithoutPageBreaks = text;
    const QStringList pdfLines = readLines(textWithoutPageBreaks.remove(u'\f'));
    EXPECT_EQ(
        joinWrappedLines(pdfLines, rtf).join(u'\n').toStdString(), rtf.join(u'\n').toStdString());
    EXPECT_EQ(pdfLines.size() - rtf.size(), c.wrappedLines);

    // No line runs past the text area of its page, so none is cut at a page
    // break or at the right edge.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re"));
    const QString boxes = QString::fromUtf8(runTool("pdftotext", { "-bbox", pdf, "-" }));
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
        const auto at = [&m](int n) { return m.captured(n).toDouble(); };
        EXPECT_GE(at(1), kMargin - kSlack) << m.captured(5).toStdString();
        EXPECT_GE(at(2), kMargin - kSlack) << m.captured(5).toStdString();
        EXPECT_LE(at(3), kPageWidth - kMargin + kSlack) << m.captured(5).toStdString();
        EXPECT_LE(at(4), kPageHeight - kMargin + kSlack) << m.captured(5).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, ReportPdf,
    testing::Values(PdfCase { "EscapedTexts", profileWithEscapedTexts, "report.pdf", 2, 1 },
        PdfCase { "FullLists", profileWithFullLists, "Report.Pdf", 7, 2 }),
    test::CaseName());

TEST_F(ReportCommandTest, RefusesBadWordsWithOneLine)
{
    const std::pair<QStringList, const char*> cases[] = {
        { { "report", pathOf("x.cfp") }, "no -o OUT.rtf given" },
        { { "report", pathOf("missing.cfp"), "-o", pathOf("r.rtf") }, "does not exist" },
        { { "report", pathOf("x.cfp"), "-o", pathOf("r.rtf"), "--now", "2010-02-30 00:00:00" },
            "--now" },
        { { "report", pathOf("x.cfp"), "-o", pathOf("r.rtf"), "--now", "2010-08-11 09:00:00\n" },
            "--now" },
        { { "report", pathOf("x.cfp"), "-o", pathOf("r.rtf"), "--seed", "7\n" }, "--seed" },
    };
    for (const auto& [arguments, says] : cases) {
        const test::CliRun run = test::runCli(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(says)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

} // namespace
} // namespace cashvane

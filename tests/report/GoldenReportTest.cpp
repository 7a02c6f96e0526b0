#include "engine/RandomSource.h"
#include "engine/Recalculate.h"
#include "engine/report/QuickReport.h"
#include "model/SessionFile.h"
#include "tests/support/GoldenText.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// The quick report of the sample profile as a reader sees it, line for line,
// against golden/sam-reyes-report.txt, on a day within the sample's year. The
// report shows no random colours; the seed only completes the pass.
TEST(GoldenReport, TheSampleProfileReadsAsTheCommittedReport)
{
    const QString templatePath = QStringLiteral(CASHVANE_SOURCE_DIR "/reports/_template.rtf");
    const QString golden
        = QStringLiteral(CASHVANE_SOURCE_DIR "/tests/report/golden/sam-reyes-report.txt");
    const QString actual = QStringLiteral(CASHVANE_ACTUAL_DIR "/sam-reyes-report.actual.txt");
    Profile profile;
    ASSERT_TRUE(loadSession(profile, QStringLiteral(CASHVANE_SAMPLE_PROFILE)).ok());
    const CalendarTime now = calendarTime(2026, 12, 9, 9, 30, 0);
    SeededRandom random(7);
    const RecalculationResult result = recalculate(profile, now, now, random);

    QTextDocument report;
    ASSERT_TRUE(fillQuickReport(report, templatePath, result.reportFields));
    EXPECT_TRUE(test::matchesGoldenText(golden, report.toPlainText().toUtf8() + '\n', actual));
}

} // namespace
} // namespace cashvane

/*
 * Tests readCsvRecords, which splits text into records of fields, each with the line it starts on,
 * and refuses an unclosed quote. It also tests guessCsvDelimiter.
 */
#include "statement/CsvRecords.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// Reads with the given delimiter and keeps only the field lists; a refusal is recorded as a test
// failure and gives an empty vector.
std::vector<QStringList> fieldsOf(const QString& text, QChar delimiter = u',')
{
    const Result<std::vector<CsvRecord>> records = readCsvRecords(text, delimiter);
    EXPECT_TRUE(records.ok()) << qPrintable(records.reason());
    std::vector<QStringList> fields;
    if (records.ok()) {
        for (const CsvRecord& record : records.value())
            fields.push_back(record.fields);
    }
    return fields;
}

TEST(CsvRecords, QuotedFieldsHoldDelimitersLineEndsAndDoubledQuotes)
{
    const std::vector<QStringList> expected = {
        { "a,b", "say \"hi\"", "two\r\nlines" },
        { "", "plain", "" },
    };
    EXPECT_EQ(fieldsOf("\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n,plain,\r\n"), expected);
}

TEST(CsvRecords, RecordsEndAtCrlfLfOrCr)
{
    const std::vector<QStringList> expected = { { "1", "2" }, { "3", "4" }, { "5", "6" } };
    EXPECT_EQ(fieldsOf("1,2\r\n3,4\n5,6\r"), expected);
    EXPECT_EQ(fieldsOf("1;2\n3;4\n5;6", u';'), expected);
}

TEST(CsvRecords, EachRecordKnowsTheLineItStartsOn)
{
    const Result<std::vector<CsvRecord>> records = readCsvRecords(u"h\r\n\"x\ny\"\r\nz\r\n", u',');
    ASSERT_TRUE(records.ok());
    ASSERT_EQ(records.value().size(), 3U);
    EXPECT_EQ(records.value()[1].line, 2);
    EXPECT_EQ(records.value()[2].line, 4);
}

TEST(CsvRecords, AQuoteLeftOpenIsRefusedWithItsLine)
{
    const Result<std::vector<CsvRecord>> records = readCsvRecords(u"a,b\nc,\"d\ne", u',');
    ASSERT_FALSE(records.ok());
    EXPECT_EQ(records.reason(), u"line 2: a quoted field is never closed");
}

TEST(CsvRecords, TheDelimiterIsTheOneThatSplitsLinesAlike)
{
    EXPECT_EQ(guessCsvDelimiter(u"Date;Betrag\n01.02.2024;-1,25\n02.02.2024;3,50\n"), u';');
    EXPECT_EQ(guessCsvDelimiter(u"Date\tAmount\n2024-01-01\t1,250.00\n"), u'\t');
    // The comma inside quotes does not count, so both lines split into two fields by the comma.
    EXPECT_EQ(guessCsvDelimiter(u"Date,Amount\n2024-01-01,\"1,5\"\n"), u',');
}

} // namespace
} // namespace cashvane

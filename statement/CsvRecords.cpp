/*
 * Splits text into CSV records and guesses their delimiter. A private scanner walks the text once,
 * keeping its position, the current line and whether the current field has already had a quoted
 * part. readCsvRecords drains one scanner into a vector of records. guessCsvDelimiter runs a fresh
 * scanner for each candidate over at most 40 records, and keeps the delimiter under which the most
 * records share one field count above one.
 */
#include "CsvRecords.h"

#include <array>
#include <map>

namespace cashvane {

namespace {

class CsvScanner {
public:
    CsvScanner(QStringView text, QChar delimiter)
        : text_(text)
        , delimiter_(delimiter)
    {
    }

    bool atEnd() const { return at_ >= text_.size(); }

    // The next record, or none when a quoted field runs to the end.
    std::optional<CsvRecord> next()
    {
        CsvRecord record { {}, line_ };
        QString field;
        while (true) {
            // The last field is kept here when the text ends without a line end. A final line end
            // has already returned its record, so no empty record follows it.
            if (atEnd()) {
                record.fields.push_back(field);
                return record;
            }
            const QChar c = text_[at_++];
            // A quote opens a quoted field only at the start of a field, and only once per field.
            // After `"ab"c` the c is added plainly, giving abc. After an empty `""` a further
            // quote is also taken as text.
            if (c == u'"' && field.isEmpty() && !quotedBefore_) {
                if (!readQuoted(field))
                    return std::nullopt;
                quotedBefore_ = true;
            } else if (c == delimiter_) {
                record.fields.push_back(std::exchange(field, {}));
                quotedBefore_ = false;
            } else if (c == u'\r' || c == u'\n') {
                // A CRLF pair is consumed as one line end, so it counts as one line.
                if (c == u'\r' && !atEnd() && text_[at_] == u'\n')
                    ++at_;
                ++line_;
                record.fields.push_back(field);
                quotedBefore_ = false;
                return record;
            } else {
                field += c;
            }
        }
    }

    qsizetype line() const { return line_; }

private:
    // After the opening quote: up to the closing one, a doubled quote
    // standing for one.
    bool readQuoted(QString& field)
    {
        while (!atEnd()) {
            const QChar c = text_[at_++];
            if (c == u'"') {
                if (!atEnd() && text_[at_] == u'"') {
                    field += u'"';
                    ++at_;
                    continue;
                }
                return true;
            }
            // A CR that is followed by an LF is not counted here, because the LF is counted when
            // it is read.
            if (c == u'\n' || (c == u'\r' && (atEnd() || text_[at_] != u'\n')))
                ++line_;
            field += c;
        }
        return false;
    }

    QStringView text_;
    QChar delimiter_;
    qsizetype at_ = 0;
    qsizetype line_ = 1;
    bool quotedBefore_ = false;
};

} // namespace

Result<std::vector<CsvRecord>> readCsvRecords(QStringView text, QChar delimiter)
{
    std::vector<CsvRecord> records;
    CsvScanner scanner(text, delimiter);
    while (!scanner.atEnd()) {
        // The line is taken before next() advances it, so an unclosed quote is reported at the
        // line where its record starts.
        const qsizetype line = scanner.line();
        std::optional<CsvRecord> record = scanner.next();
        if (!record)
            return Failure { QStringLiteral("line %1: a quoted field is never closed").arg(line) };
        records.push_back(std::move(*record));
    }
    return records;
}

QChar guessCsvDelimiter(QStringView text)
{
    constexpr qsizetype kSampleLines = 40;
    const std::array<QChar, 3> candidates = { u',', u';', u'\t' };
    QChar best = candidates[0];
    qsizetype bestScore = 0;
    for (QChar candidate : candidates) {
        CsvScanner scanner(text, candidate);
        std::map<qsizetype, qsizetype> linesWithCount;
        for (qsizetype n = 0; n < kSampleLines && !scanner.atEnd(); ++n) {
            const std::optional<CsvRecord> record = scanner.next();
            // An unclosed quote ends the sample for this candidate, but the counts gathered so far
            // still score it.
            if (!record)
                break;
            if (record->fields.size() > 1)
                ++linesWithCount[record->fields.size()];
        }
        for (const auto& [count, lines] : linesWithCount) {
            // Ties keep the earlier candidate. For example, 10 records of 5 fields under ";" score
            // 10 and beat 10 records under tab. If no candidate splits any record, the result is
            // ",".
            if (lines > bestScore) {
                bestScore = lines;
                best = candidate;
            }
        }
    }
    return best;
}

} // namespace cashvane

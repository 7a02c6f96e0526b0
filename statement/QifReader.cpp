/*
 * Builds one statement per QIF bank, cash or credit card section. QifParser walks the text line by
 * line in one of three modes: passing a section over, reading an !Account block's N line, or
 * collecting transactions into the newest cash section. A record opens at its first field line and
 * closes at "^". readQifStatement gathers every record's date so one date order holds for the
 * whole file. It then picks one decimal mark from what the amounts show and turns each record into
 * a transaction of its section's statement.
 */
#include "QifReader.h"

#include "Amounts.h"
#include "ReadLimits.h"
#include "StatementDates.h"

namespace cashvane {

namespace {

// The texts of one transaction as written; `line` is the line of its first field, so a refusal can
// point at where the record began.
struct QifRecord {
    DateCell date;
    QString amount;
    QString payee;
    QString memo;
    qsizetype line = 0;
};

struct QifSection {
    Statement statement; // the account; transactions come later
    std::vector<QifRecord> records;
};

bool isCashSection(QStringView header)
{
    // mid(6) drops the six characters of "!Type:", so "!Type:CCard " gives "ccard"; header() has
    // already checked that prefix without regard to case.
    const QString type = header.mid(6).trimmed().toString().toLower();
    return type == u"bank" || type == u"cash" || type == u"ccard" || type == u"oth a"
        || type == u"oth l";
}

class QifParser {
public:
    Result<std::vector<QifSection>> parse(QStringView text)
    {
        // Lines are split on '\n' alone; trimmed() also strips the '\r' of CRLF lines, and numbers
        // count from 1.
        const QList<QStringView> lines = text.split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QStringView line = lines[n].trimmed();
            if (line.isEmpty())
                continue;
            if (Result<void> step = take(line, n + 1); !step.ok())
                return step.failure();
        }
        // A record opened by a field line but never closed by "^" before the text ran out.
        if (open_)
            return Failure { QStringLiteral("line %1: the last transaction has no closing \"^\"; "
                                            "the file may be cut off")
                                 .arg(current_.line) };
        if (sections_.empty())
            return Failure { QStringLiteral("no bank, cash or credit card section (!Type:Bank)") };
        return std::move(sections_);
    }

private:
    enum class Mode { Skip, Account, Transactions };

    Result<void> take(QStringView line, qsizetype number)
    {
        // A header while a record is open refuses, since the record would otherwise end up in the
        // section the header starts.
        if (line.startsWith(u'!')) {
            if (open_)
                return Failure {
                    QStringLiteral("line %1: a new section inside a transaction").arg(number)
                };
            header(line);
            return {};
        }
        // Empty lines never reach here, so line[0] exists; field codes are matched without regard
        // to case.
        const QChar code = line[0].toUpper();
        const QString value = line.mid(1).trimmed().toString();
        // account_ is only overwritten by an N line, so an !Account block without N leaves the
        // previous name for the next section.
        if (mode_ == Mode::Account) {
            if (code == u'N')
                account_ = value;
            return {};
        }
        // In Skip mode every line, "^" included, is ignored, so records of categories or
        // investments never open.
        if (mode_ != Mode::Transactions)
            return {};
        if (code == u'^')
            return end(number);
        if (!open_) {
            current_ = QifRecord {};
            current_.line = number;
            open_ = true;
        }
        // U only fills an amount still empty, so T wins whichever comes first; a repeated D, P or
        // M line replaces the earlier one.
        if (code == u'D')
            current_.date = { value, number };
        else if (code == u'T' || (code == u'U' && current_.amount.isEmpty()))
            current_.amount = value;
        else if (code == u'P')
            current_.payee = value;
        else if (code == u'M')
            current_.memo = value;
        return {};
    }

    void header(QStringView line)
    {
        const QString lower = line.toString().toLower();
        if (lower.startsWith(u"!account")) {
            mode_ = Mode::Account;
        } else if (lower.startsWith(u"!type:") && isCashSection(line)) {
            mode_ = Mode::Transactions;
            sections_.push_back({});
            sections_.back().statement.account = account_;
        } else if (lower.startsWith(u"!type:")) {
            mode_ = Mode::Skip;
        }
        // !Option and !Clear lines leave the section as it is.
    }

    // A "^" with no record open, such as a doubled one, is ignored.
    Result<void> end(qsizetype number)
    {
        if (!open_)
            return {};
        open_ = false;
        if (current_.date.text.isEmpty())
            return Failure {
                QStringLiteral("line %1: a transaction without a date (D)").arg(current_.line)
            };
        if (current_.amount.isEmpty())
            return Failure {
                QStringLiteral("line %1: a transaction without an amount (T)").arg(current_.line)
            };
        // count_ runs over every section, so the limit holds for the whole file; `number` is the
        // line of the "^" that went over it.
        if (++count_ > kMostTransactions)
            return Failure { QStringLiteral("line %1: more than %2 transactions")
                                 .arg(number)
                                 .arg(kMostTransactions) };
        // There is always a back section here: Transactions mode is set only right after a section
        // is pushed.
        sections_.back().records.push_back(current_);
        return {};
    }

    std::vector<QifSection> sections_;
    QString account_;
    Mode mode_ = Mode::Skip;
    QifRecord current_;
    bool open_ = false;
    qsizetype count_ = 0;
};

// Counts the amounts that show each mark; a tie or no marks at all gives Point. For "1.234,56",
// "-5,00" and "12.50" the commas win 2 to 1.
DecimalMark qifDecimalMark(const std::vector<QifSection>& sections)
{
    int points = 0;
    int commas = 0;
    for (const QifSection& section : sections) {
        for (const QifRecord& record : section.records) {
            const std::optional<DecimalMark> shown = decimalMarkShown(record.amount);
            points += shown == DecimalMark::Point ? 1 : 0;
            commas += shown == DecimalMark::Comma ? 1 : 0;
        }
    }
    return commas > points ? DecimalMark::Comma : DecimalMark::Point;
}

} // namespace

Result<StatementFile> readQifStatement(QStringView text, std::optional<DateOrder> order)
{
    Result<std::vector<QifSection>> sections = QifParser().parse(text);
    if (!sections.ok())
        return sections.failure();
    // Dates from all sections go into one list, so a single order is chosen for the whole file.
    std::vector<DateCell> dates;
    for (const QifSection& section : sections.value()) {
        for (const QifRecord& record : section.records)
            dates.push_back(record.date);
    }
    const Result<DateOrder> chosen = chooseDateOrder(dates, order);
    if (!chosen.ok())
        return chosen.failure();
    const DecimalMark mark = qifDecimalMark(sections.value());

    StatementFile file;
    file.format = StatementFormat::Qif;
    for (QifSection& section : sections.value()) {
        for (const QifRecord& record : section.records) {
            const Result<Cents> amount = parseAmount(record.amount, mark);
            if (!amount.ok())
                return Failure {
                    QStringLiteral("line %1: %2").arg(record.line).arg(amount.reason())
                };
            // The dereference holds: chooseDateOrder has read every one of these cells in the
            // order it returns, or refused.
            section.statement.transactions.push_back({ *readDate(record.date.text, chosen.value()),
                amount.value(), record.payee, record.memo });
        }
        // A section with no transactions still becomes a statement, carrying its account.
        file.statements.push_back(std::move(section.statement));
    }
    return file;
}

} // namespace cashvane

#include "OfxReader.h"

#include "Amounts.h"
#include "OfxParts.h"
#include "ReadLimits.h"
#include "StatementText.h"
#include "model/TextCodec.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <libofx/libofx.h>

#include <charconv>
#include <mutex>

namespace cashvane {

namespace {

// libofx's message switches are process-wide, so one file is read at a time.
std::mutex& libofxLock()
{
    static std::mutex lock;
    return lock;
}

void silenceLibofx()
{
    for (int* flag : { &ofx_PARSER_msg, &ofx_DEBUG_msg, &ofx_DEBUG1_msg, &ofx_DEBUG2_msg,
             &ofx_DEBUG3_msg, &ofx_DEBUG4_msg, &ofx_DEBUG5_msg, &ofx_STATUS_msg, &ofx_INFO_msg,
             &ofx_WARNING_msg, &ofx_ERROR_msg })
        *flag = 0;
}

QString textOf(const char* field, int valid)
{
    if (!valid)
        return {};
    const Result<QString> text = decodeStatementText(QByteArrayView(field));
    return text.ok() ? text.value().simplified() : QString();
}

Result<Cents> centsOf(double amount)
{
    char digits[64];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, amount);
    return parseAmount(QString::fromLatin1(digits, written.ptr - digits), DecimalMark::Point);
}

QDate postedDay(time_t moment)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(moment), Qt::UTC).date();
}

class OfxCollector {
public:
    // `counted`: the transactions of the file's earlier parts, so that a
    // refusal numbers a transaction within the whole file.
    explicit OfxCollector(qsizetype counted)
        : count_(counted)
    {
    }

    static int onTransaction(const OfxTransactionData data, void* self)
    {
        static_cast<OfxCollector*>(self)->take(data);
        return 0;
    }
    static int onStatement(const OfxStatementData data, void* self)
    {
        static_cast<OfxCollector*>(self)->close(data);
        return 0;
    }

    Result<StatementFile> result()
    {
        if (!problem_.isEmpty())
            return Failure { problem_ };
        if (!orphans_.empty())
            return Failure { QStringLiteral("transactions outside any statement (STMTRS)") };
        if (statements_.empty())
            return Failure { QStringLiteral("no bank or credit card statement (STMTRS) in it") };
        StatementFile file;
        file.format = StatementFormat::Ofx;
        for (Held& held : statements_)
            file.statements.push_back(std::move(held.statement));
        return file;
    }

private:
    void take(const OfxTransactionData& data)
    {
        ++count_;
        if (!problem_.isEmpty())
            return;
        const QString which
            = QStringLiteral("transaction %1%2")
                  .arg(count_)
                  .arg(data.fi_id_valid && data.fi_id[0] != '\0'
                          ? QStringLiteral(" (FITID %1)")
                                .arg(oneLineExcerpt(QString::fromLatin1(data.fi_id)))
                          : QString());
        if (count_ > kMostTransactions) {
            problem_ = QStringLiteral("more than %1 transactions").arg(kMostTransactions);
            return;
        }
        // libofx gives a missing DTPOSTED as the start of 1970.
        if (!data.date_posted_valid || data.date_posted <= 0) {
            problem_ = which + QStringLiteral(": no date posted (DTPOSTED)");
            return;
        }
        if (!data.amount_valid) {
            problem_ = which + QStringLiteral(": no amount (TRNAMT)");
            return;
        }
        const Result<Cents> amount = centsOf(data.amount);
        if (!amount.ok()) {
            problem_ = which + QStringLiteral(": ") + amount.reason();
            return;
        }
        StatementTransaction transaction { postedDay(data.date_posted), amount.value(),
            textOf(data.name, data.name_valid), textOf(data.memo, data.memo_valid) };
        const QString account = textOf(data.account_id, data.account_id_valid);
        const auto statement = std::find_if(statements_.rbegin(), statements_.rend(),
            [&account](const Held& held) { return held.libofxAccount == account; });
        if (statement != statements_.rend())
            statement->statement.transactions.push_back(std::move(transaction));
        else
            orphans_.push_back(std::move(transaction));
    }

    void close(const OfxStatementData& data)
    {
        Statement statement;
        const OfxAccountData* account = data.account_ptr;
        statement.account = account && account->account_number_valid
            ? textOf(account->account_number, 1)
            : textOf(data.account_id, data.account_id_valid);
        statement.currency = textOf(data.currency, data.currency_valid);
        if (statement.currency.isEmpty() && account)
            statement.currency = textOf(account->currency, account->currency_valid);
        if (data.ledger_balance_valid) {
            const Result<Cents> balance = centsOf(data.ledger_balance);
            if (!balance.ok() && problem_.isEmpty())
                problem_ = QStringLiteral("the ledger balance (LEDGERBAL): ") + balance.reason();
            if (balance.ok())
                statement.closingBalance = balance.value();
            if (data.ledger_balance_date_valid)
                statement.closingDate = postedDay(data.ledger_balance_date);
        }
        statements_.push_back(
            { std::move(statement), textOf(data.account_id, data.account_id_valid) });
    }

    // libofx reports each statement before its transactions, which name it
    // by the id libofx makes of the bank, branch and account numbers.
    struct Held {
        Statement statement;
        QString libofxAccount;
    };
    std::vector<Held> statements_;
    std::vector<StatementTransaction> orphans_; // of no statement the file holds
    QString problem_;
    qsizetype count_ = 0;
};

// The file's text without its comments, for what libofx does not tell.
QString uncommented(QByteArrayView bytes)
{
    static const QRegularExpression comment(
        QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    QString text = QString::fromLatin1(bytes);
    text.remove(comment);
    return text;
}

// libofx reads what it can of a file cut short, or of a transaction it cannot
// place, and says nothing; a file is read whole or refused, so the file must
// end its OFX element and every transaction it writes must have come back.
Result<void> checkWhole(const QString& text, const StatementFile& file)
{
    static const QRegularExpression end(
        QStringLiteral("</OFX>\\s*$"), QRegularExpression::CaseInsensitiveOption);
    if (!end.match(text).hasMatch())
        return Failure { QStringLiteral("it does not end with </OFX>; it may be cut off") };
    const qsizetype written = text.count(QStringLiteral("<STMTTRN>"), Qt::CaseInsensitive);
    qsizetype read = 0;
    for (const Statement& statement : file.statements)
        read += static_cast<qsizetype>(statement.transactions.size());
    if (read != written)
        return Failure { QStringLiteral("only %1 of its %2 transactions (STMTTRN) could be read")
                             .arg(read)
                             .arg(written) };
    return {};
}

// The texts of the file's `element` elements in order, up to the next tag or
// line end: "<TRNAMT>-5.50" and "<TRNAMT>-5.50</TRNAMT>" both give "-5.50".
QStringList writtenValues(const QString& text, const QString& element)
{
    const QRegularExpression value(QStringLiteral("<%1>([^<\\r\\n]*)").arg(element),
        QRegularExpression::CaseInsensitiveOption);
    QStringList values;
    for (const QRegularExpressionMatch& match : value.globalMatch(text))
        values << match.captured(1).trimmed();
    return values;
}

// libofx takes an amount it cannot read ("$120", " . ") for some number; the
// file is refused instead.
Result<void> checkAmounts(const QString& text)
{
    for (const QString& amount : writtenValues(text, QStringLiteral("TRNAMT"))) {
        const DecimalMark mark = decimalMarkShown(amount).value_or(DecimalMark::Point);
        if (const Result<Cents> cents = parseAmount(amount, mark); !cents.ok())
            return Failure { QStringLiteral("TRNAMT: ") + cents.reason() };
    }
    return {};
}

// A ledger balance written empty is unknown, where libofx makes it 0.
void dropEmptyBalances(const QString& text, StatementFile& file)
{
    static const QRegularExpression balance(QStringLiteral("<LEDGERBAL>\\s*<BALAMT>([^<]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList written;
    for (const QRegularExpressionMatch& match : balance.globalMatch(text))
        written << match.captured(1).trimmed();
    if (written.size() != static_cast<qsizetype>(file.statements.size()))
        return;
    for (std::size_t s = 0; s < file.statements.size(); ++s) {
        if (written[static_cast<qsizetype>(s)].isEmpty()) {
            file.statements[s].closingBalance.reset();
            file.statements[s].closingDate.reset();
        }
    }
}

// A text libofx took from UTF-8 bytes for the header's single-byte charset
// ("Café" read as "CafÃ©"), as the bytes meant it; any other text as it is.
QString asUtf8Meant(const QString& text)
{
    QByteArray bytes;
    bool wide = false;
    for (QChar c : text) {
        const std::optional<char> byte
            = c.unicode() < 0x100 ? static_cast<char>(c.unicode()) : windows1252Byte(c);
        if (!byte)
            return text;
        wide = wide || c.unicode() >= 0x80;
        bytes += *byte;
    }
    if (!wide)
        return text;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString meant = decoder.decode(bytes);
    return decoder.hasError() ? text : meant;
}

// Banks write UTF-8 under a header that still says CHARSET:1252, and libofx
// converts by the header; where the whole file is UTF-8, its texts are put
// back as the bytes meant them.
void undoCharsetMisreading(QByteArrayView bytes, StatementFile& file)
{
    const bool wide = std::any_of(
        bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString whole = decoder.decode(bytes);
    if (!wide || decoder.hasError())
        return;
    for (Statement& statement : file.statements) {
        statement.account = asUtf8Meant(statement.account);
        for (StatementTransaction& transaction : statement.transactions) {
            transaction.payee = asUtf8Meant(transaction.payee);
            transaction.memo = asUtf8Meant(transaction.memo);
        }
    }
}

// The days of the file's DTPOSTED elements, in the order it lists them.
std::vector<QDate> writtenPostingDays(const QString& text)
{
    static const QRegularExpression posted(
        QStringLiteral("<DTPOSTED>\\s*(\\d{8})"), QRegularExpression::CaseInsensitiveOption);
    std::vector<QDate> days;
    for (const QRegularExpressionMatch& match : posted.globalMatch(text))
        days.push_back(QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd")));
    return days;
}

void useWrittenDays(StatementFile& file, const std::vector<QDate>& days)
{
    std::size_t count = 0;
    for (const Statement& statement : file.statements)
        count += statement.transactions.size();
    if (count != days.size()
        || std::any_of(days.begin(), days.end(), [](const QDate& day) { return !day.isValid(); }))
        return;
    // Each written day must lie within a day of libofx's moment, or the two
    // lists are not in the same order and libofx's days stand.
    auto day = days.begin();
    for (const Statement& statement : file.statements) {
        for (const StatementTransaction& transaction : statement.transactions) {
            if (std::abs((day++)->daysTo(transaction.date)) > 1)
                return;
        }
    }
    day = days.begin();
    for (Statement& statement : file.statements) {
        for (StatementTransaction& transaction : statement.transactions)
            transaction.date = *day++;
    }
}

Result<StatementFile> runLibofx(const QString& path, qsizetype counted)
{
    OfxCollector collector(counted);
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, &OfxCollector::onTransaction, &collector);
    ofx_set_statement_cb(context, &OfxCollector::onStatement, &collector);
    libofx_proc_file(context, QFile::encodeName(path).constData(), AUTODETECT);
    libofx_free_context(context);
    return collector.result();
}

// The parts read one after the other, each a statement of the same account
// whose transactions follow those of the part before.
std::optional<Result<StatementFile>> readInParts(const QString& text)
{
    const std::optional<std::vector<QByteArray>> parts = ofxParts(text);
    if (!parts)
        return std::nullopt;
    std::optional<StatementFile> whole;
    qsizetype counted = 0;
    for (const QByteArray& part : *parts) {
        QTemporaryFile file;
        if (!file.open() || file.write(part) != part.size() || !file.flush())
            return Result<StatementFile>(
                Failure { QStringLiteral("no temporary file for libofx") });
        Result<StatementFile> read = runLibofx(file.fileName(), counted);
        if (!read.ok())
            return read;
        if (read.value().statements.size() != 1)
            return std::nullopt;
        std::vector<StatementTransaction>& more = read.value().statements.front().transactions;
        counted += static_cast<qsizetype>(more.size());
        if (!whole) {
            whole = std::move(read).value();
            continue;
        }
        std::vector<StatementTransaction>& all = whole->statements.front().transactions;
        all.insert(
            all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return Result<StatementFile>(std::move(*whole));
}

} // namespace

Result<StatementFile> readOfxStatement(const QString& path, QByteArrayView bytes)
{
    const std::lock_guard<std::mutex> hold(libofxLock());
    silenceLibofx();
    const QString text = uncommented(bytes);
    std::optional<Result<StatementFile>> parted = readInParts(text);
    Result<StatementFile> file = parted ? std::move(*parted) : runLibofx(path, 0);
    if (!file.ok())
        return file;
    if (Result<void> whole = checkWhole(text, file.value()); !whole.ok())
        return whole.failure();
    if (Result<void> amounts = checkAmounts(text); !amounts.ok())
        return amounts.failure();
    dropEmptyBalances(text, file.value());
    undoCharsetMisreading(bytes, file.value());
    useWrittenDays(file.value(), writtenPostingDays(text));
    return file;
}

} // namespace cashvane

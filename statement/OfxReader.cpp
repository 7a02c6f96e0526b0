#include "OfxReader.h"

#include "Amounts.h"
#include "ReadLimits.h"
#include "StatementText.h"

#include <QDateTime>
#include <QFile>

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

QDate dayOf(time_t moment)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(moment), Qt::UTC).date();
}

class OfxCollector {
public:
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
        const QString which = QStringLiteral("transaction %1%2")
                                  .arg(count_)
                                  .arg(data.fi_id_valid && data.fi_id[0] != '\0'
                                          ? QStringLiteral(" (FITID %1)").arg(data.fi_id)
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
        StatementTransaction transaction { dayOf(data.date_posted), amount.value(),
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
                statement.closingDate = dayOf(data.ledger_balance_date);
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

} // namespace

Result<StatementFile> readOfxStatement(const QString& path)
{
    const std::lock_guard<std::mutex> hold(libofxLock());
    silenceLibofx();
    OfxCollector collector;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, &OfxCollector::onTransaction, &collector);
    ofx_set_statement_cb(context, &OfxCollector::onStatement, &collector);
    libofx_proc_file(context, QFile::encodeName(path).constData(), AUTODETECT);
    libofx_free_context(context);
    return collector.result();
}

} // namespace cashvane

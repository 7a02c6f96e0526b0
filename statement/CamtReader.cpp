/*
 * Reads an ISO 20022 camt statement, report or notification file into statements of transactions.
 * When the bytes are not UTF-8, they are decoded by the XML declaration's encoding. The root must
 * be a Document in a camt.05 namespace. Each Stmt, Rpt or Ntfctn element becomes an XmlNode tree
 * and then one Statement, with its account, currency, closing balance and booked entries. One
 * transaction count is shared by all parts to cap the whole file. The first failure is returned,
 * prefixed with its line.
 */
#include "CamtReader.h"

#include "Amounts.h"
#include "ReadLimits.h"
#include "StatementText.h"
#include "XmlTree.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace cashvane {

namespace {

// Matched as a prefix, so any namespace that begins with it is accepted, whatever its version
// suffix.
const QString kCamtNamespace = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:camt.05");

QString where(const XmlNode& node)
{
    return QStringLiteral("line %1: ").arg(node.line);
}

std::optional<QDate> dateIn(const XmlNode& holder)
{
    // A date-time keeps only its first ten characters, its date part. Text that is no ISO date
    // gives nullopt.
    QString text = holder.textAt({ u"Dt" });
    if (text.isEmpty())
        text = holder.textAt({ u"DtTm" });
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The amount under `holder` (its Amt), signed by `indicator`.
Result<Cents> signedAmount(const XmlNode& holder, const QString& indicator)
{
    const XmlNode* amount = holder.find({ u"Amt" });
    if (!amount)
        return Failure { where(holder) + QStringLiteral("%1 without an amount").arg(holder.name) };
    const Result<Cents> cents = parseAmount(amount->text.trimmed(), DecimalMark::Point);
    if (!cents.ok())
        return Failure { where(*amount) + cents.reason() };
    // Amt carries no sign here. DBIT makes the amount negative, CRDT leaves it as it is, and a
    // missing or other indicator is refused.
    if (indicator == u"DBIT")
        return -cents.value();
    if (indicator == u"CRDT")
        return cents.value();
    if (indicator.isEmpty())
        return Failure { where(holder) + QStringLiteral("%1 without CdtDbtInd").arg(holder.name) };
    return Failure { where(holder)
        + QStringLiteral("%1: CdtDbtInd %2 is neither CRDT nor DBIT")
              .arg(holder.name, quotedExcerpt(indicator)) };
}

// A party's name: directly under it (.02) or under its Pty (.08).
QString partyName(const XmlNode* parties, QStringView role)
{
    if (!parties)
        return {};
    QString name = parties->textAt({ role, u"Nm" });
    if (name.isEmpty())
        name = parties->textAt({ role, u"Pty", u"Nm" });
    return name;
}

QString remittance(const XmlNode& details)
{
    QStringList lines;
    if (const XmlNode* info = details.find({ u"RmtInf" })) {
        // Every unstructured line is kept, with its inner white space collapsed. The structured
        // creditor reference is used only when there is no unstructured line.
        for (const XmlNode* line : info->all(u"Ustrd"))
            lines << line->text.simplified();
        if (lines.isEmpty())
            lines << info->textAt({ u"Strd", u"CdtrRefInf", u"Ref" });
    }
    // When the remittance information yields only empty text, the detail's AddtlTxInf replaces it.
    if (lines.join(QString()).isEmpty())
        lines = QStringList { details.textAt({ u"AddtlTxInf" }) };
    return lines.join(u' ').trimmed();
}

struct EntryReader {
    const XmlNode& entry;
    QString indicator;

    StatementTransaction transactionOf(const XmlNode* details, QDate date, Cents amount) const
    {
        StatementTransaction transaction { date, amount, {}, {} };
        const XmlNode* parties = details ? details->find({ u"RltdPties" }) : nullptr;
        // For money coming in (CRDT) the payee is the debtor who paid. For money going out, it is
        // the creditor who was paid. The ultimate parties come next, and then the opposite role.
        transaction.payee = partyName(parties, indicator == u"CRDT" ? u"Dbtr" : u"Cdtr");
        if (transaction.payee.isEmpty())
            transaction.payee
                = partyName(parties, indicator == u"CRDT" ? u"UltmtDbtr" : u"UltmtCdtr");
        // Some banks name only one party whichever way the money goes.
        if (transaction.payee.isEmpty())
            transaction.payee = partyName(parties, indicator == u"CRDT" ? u"Cdtr" : u"Dbtr");
        transaction.memo = details ? remittance(*details) : QString();
        if (transaction.memo.isEmpty())
            transaction.memo = entry.textAt({ u"AddtlNtryInf" });
        return transaction;
    }

    // The batch's own amounts, where every transaction states one and they
    // add up to the entry's.
    std::optional<std::vector<Cents>> splitAmounts(
        const std::vector<const XmlNode*>& details, Cents total) const
    {
        std::vector<Cents> amounts;
        Cents sum = 0;
        for (const XmlNode* detail : details) {
            const XmlNode* holder = detail->find({ u"AmtDtls", u"TxAmt" });
            // A detail with its own Amt but no AmtDtls/TxAmt is treated as its own amount holder.
            if (!holder && detail->find({ u"Amt" }))
                holder = detail;
            if (!holder)
                return std::nullopt;
            const QString own = detail->textAt({ u"CdtDbtInd" });
            // A detail's own CdtDbtInd overrides the entry's, so one batch can mix credits and
            // debits. Any detail without a usable amount gives nullopt.
            const Result<Cents> amount = signedAmount(*holder, own.isEmpty() ? indicator : own);
            if (!amount.ok())
                return std::nullopt;
            amounts.push_back(amount.value());
            sum += amount.value();
        }
        // An entry of -100.00 with details -60.00 and -40.00 splits in two. With details -60.00
        // and -30.00 it does not, and read books the entry as one transaction.
        if (sum != total)
            return std::nullopt;
        return amounts;
    }

    Result<void> read(std::vector<StatementTransaction>& into) const
    {
        const Result<Cents> amount = signedAmount(entry, indicator);
        if (!amount.ok())
            return amount.failure();
        std::optional<QDate> date;
        // The booking date is preferred. The value date is used only when BookgDt is missing or
        // holds no valid date.
        if (const XmlNode* booked = entry.find({ u"BookgDt" }))
            date = dateIn(*booked);
        if (const XmlNode* value = entry.find({ u"ValDt" }); !date && value)
            date = dateIn(*value);
        if (!date)
            return Failure { where(entry) + QStringLiteral("an entry without a booking date") };
        std::vector<const XmlNode*> details;
        for (const XmlNode* group : entry.all(u"NtryDtls")) {
            for (const XmlNode* detail : group->all(u"TxDtls"))
                details.push_back(detail);
        }
        // A single detail, or a batch whose split fails, gives one transaction at the entry's full
        // amount. Its names and memo come from the first detail, if there is one.
        if (details.size() > 1) {
            if (const auto split = splitAmounts(details, amount.value())) {
                for (std::size_t i = 0; i < details.size(); ++i)
                    into.push_back(transactionOf(details[i], *date, (*split)[i]));
                return {};
            }
        }
        into.push_back(
            transactionOf(details.empty() ? nullptr : details[0], *date, amount.value()));
        return {};
    }
};

bool isBooked(const XmlNode& entry)
{
    QString status = entry.textAt({ u"Sts", u"Cd" });
    if (status.isEmpty())
        status = entry.textAt({ u"Sts" });
    // An entry without a status counts as booked. Entries with any status other than BOOK are
    // skipped and add no transactions.
    return status.isEmpty() || status == u"BOOK";
}

void readAccount(const XmlNode& part, Statement& statement)
{
    // The IBAN is preferred. An account identified by another scheme uses Othr/Id instead.
    statement.account = part.textAt({ u"Acct", u"Id", u"IBAN" });
    if (statement.account.isEmpty())
        statement.account = part.textAt({ u"Acct", u"Id", u"Othr", u"Id" });
    statement.currency = part.textAt({ u"Acct", u"Ccy" });
}

Result<void> readClosingBalance(const XmlNode& part, Statement& statement)
{
    // Only CLBD balances are taken. When several appear, the last one overwrites the earlier ones.
    for (const XmlNode* balance : part.all(u"Bal")) {
        QString type = balance->textAt({ u"Tp", u"CdOrPrtry", u"Cd" });
        if (type.isEmpty())
            type = balance->textAt({ u"Tp", u"CdOrPrtry", u"Prtry" });
        if (type != u"CLBD")
            continue;
        const Result<Cents> amount = signedAmount(*balance, balance->textAt({ u"CdtDbtInd" }));
        if (!amount.ok())
            return amount.failure();
        statement.closingBalance = amount.value();
        if (const XmlNode* date = balance->find({ u"Dt" }))
            statement.closingDate = dateIn(*date);
        // When Acct/Ccy is missing, the currency falls back to the currency attribute of the
        // balance's Amt.
        if (statement.currency.isEmpty())
            statement.currency = balance->find({ u"Amt" })->currency;
    }
    return {};
}

// count is shared across every part, so kMostTransactions limits the whole file rather than each
// statement.
Result<Statement> readPart(const XmlNode& part, qsizetype& count)
{
    Statement statement;
    readAccount(part, statement);
    if (Result<void> closing = readClosingBalance(part, statement); !closing.ok())
        return closing.failure();
    for (const XmlNode* entry : part.all(u"Ntry")) {
        if (!isBooked(*entry))
            continue;
        if (Result<void> read
            = EntryReader { *entry, entry->textAt({ u"CdtDbtInd" }) }.read(statement.transactions);
            !read.ok())
            return read.failure();
        // The entry's amount currency is used when neither the account nor a closing balance named
        // one.
        if (statement.currency.isEmpty())
            statement.currency = entry->find({ u"Amt" })->currency;
        // The count rises once per booked entry, not once per split transaction, so a batch counts
        // as one.
        count += 1;
        if (count > kMostTransactions)
            return Failure { where(*entry)
                + QStringLiteral("more than %1 transactions").arg(kMostTransactions) };
    }
    return statement;
}

bool isPart(QStringView name)
{
    return name == u"Stmt" || name == u"Rpt" || name == u"Ntfctn";
}

// The declared encoding, which the text is decoded by when its bytes are not
// UTF-8; the reader then takes characters and no longer looks at it.
QString declaredEncoding(QByteArrayView bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    // Only the first 200 bytes are read, as Latin-1, which is enough for the declaration. The
    // captured name may hold letters, digits, points, underscores and hyphens.
    const QString head = QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 200)));
    return declaration.match(head).captured(1);
}

} // namespace

Result<StatementFile> readCamtStatement(QByteArrayView bytes)
{
    const Result<QString> text = decodeStatementText(bytes, declaredEncoding(bytes));
    if (!text.ok())
        return text.failure();
    QXmlStreamReader reader(text.value());
    StatementFile file;
    file.format = StatementFormat::Camt053;
    qsizetype count = 0;
    bool rootSeen = false;
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!rootSeen) {
            rootSeen = true;
            // The first start element is the root. Anything other than a Document in a camt
            // namespace is refused before any part is read.
            if (reader.name() != u"Document" || !reader.namespaceUri().startsWith(kCamtNamespace))
                return Failure { QStringLiteral("line %1: <%2> in %3 is no ISO 20022 "
                                                "statement (camt.052, .053 or .054)")
                                     .arg(reader.lineNumber())
                                     .arg(oneLineExcerpt(reader.name()),
                                         quotedExcerpt(reader.namespaceUri())) };
            continue;
        }
        // Other elements are passed over. The loop still steps into their children, so a part
        // nested at any depth is found.
        if (!isPart(reader.name()))
            continue;
        const XmlNode part = readXmlNode(reader);
        // A parse error inside a part stops the loop. The error is then reported below with its
        // line, and the half-read part is never turned into a statement.
        if (reader.hasError())
            break;
        Result<Statement> statement = readPart(part, count);
        if (!statement.ok())
            return statement.failure();
        file.statements.push_back(std::move(statement).value());
    }
    if (reader.hasError())
        return Failure { QStringLiteral("line %1: %2")
                             .arg(reader.lineNumber())
                             .arg(reader.errorString().simplified()) };
    // A well-formed camt document with no part at all is refused rather than returned empty.
    if (file.statements.empty())
        return Failure { QStringLiteral("no statement (Stmt, Rpt or Ntfctn) in the file") };
    return file;
}

} // namespace cashvane

/*
 * Maps a header's names to a CsvLayout. namedColumns makes each name plain (plainHeaderName), then
 * walks the role table in its order: each single-column role takes its best-fitting column not yet
 * taken, while the payee and the memo take every fitting column and mark none taken, so they can
 * share one. layoutOfHeader accepts the result only with a date and some amount column.
 * directionIsDebit and isPendingStatus read the values under the direction and status columns.
 */
#include "CsvColumns.h"

#include <array>
#include <vector>

namespace cashvane {

namespace {

enum class Role {
    Date,
    ValueDate,
    Debit,
    Credit,
    Amount,
    Direction,
    Balance,
    Currency,
    Status,
    Payee,
    Memo
};

struct RoleNames {
    Role role;
    std::vector<const char16_t*> names; // best first
};

// The names banks give each column, in plain form. Booking dates come before
// transaction and value dates, as the statement is about what was booked.
const std::vector<RoleNames>& roleTable()
{
    // The order of the roles matters, as earlier ones take their column first: a "Debit/Credit"
    // column ("debitcredit") would also fit the debit role by its start, but the direction role
    // takes it before.
    static const std::vector<RoleNames> table = {
        { Role::Date,
            { u"bookingdate", u"buchungstag", u"buchungsdatum", u"buchung", u"boekdatum",
                u"boekingsdatum", u"postingdate", u"dateposted", u"completeddate", u"datecomptable",
                u"datedecomptabilisation", u"fechacontable", u"dateoperation", u"datedeloperation",
                u"fechaoperacion", u"fechadeoperacion", u"transactiondate", u"transactiedatum",
                u"date", u"datum", u"fecha" } },
        { Role::ValueDate,
            { u"valuedate", u"valutadatum", u"wertstellung", u"valuta", u"datedevaleur",
                u"datevaleur", u"fechavalor", u"rentedatum", u"starteddate" } },
        { Role::Direction,
            { u"afbij", u"creditdebet", u"debetcredit", u"debitcredit", u"creditdebit",
                u"sollhaben", u"dc", u"cd", u"cdtdbtind" } },
        { Role::Debit,
            { u"debit", u"debitamount", u"soll", u"ausgang", u"debet", u"debe", u"cargo", u"cargos",
                u"moneyout", u"paidout", u"withdrawal", u"withdrawals", u"af", u"uitgaven",
                u"retrait", u"retraits" } },
        { Role::Credit,
            { u"credit", u"creditamount", u"haben", u"eingang", u"haber", u"abono", u"abonos",
                u"moneyin", u"paidin", u"deposit", u"deposits", u"bij", u"inkomsten", u"versement",
                u"versements" } },
        { Role::Amount,
            { u"amount", u"betrag", u"umsatz", u"montant", u"bedrag", u"importe", u"net",
                u"transactionamount", u"gross" } },
        { Role::Balance,
            { u"balance", u"saldo", u"solde", u"kontostand", u"runningbalance", u"saldonamutatie",
                u"saldonaboeking" } },
        { Role::Currency,
            { u"currency", u"wahrung", u"waehrung", u"devise", u"munt", u"valutacode", u"divisa",
                u"moneda" } },
        { Role::Status, { u"status", u"state", u"info", u"buchungsstatus", u"estado" } },
        { Role::Payee,
            { u"payee", u"name", u"beneficiary", u"counterparty", u"empfanger", u"empfangername",
                u"auftraggeberempfanger", u"beguenstigterzahlungspflichtiger",
                u"namezahlungsbeteiligter", u"zahlungsempfanger", u"beneficiaire", u"tiers",
                u"naam", u"naamomschrijving", u"tegenpartij", u"tegenrekeninghouder",
                u"naamtegenpartij", u"auftraggebername", u"auftraggeber", u"beneficiario",
                u"ordenante", u"description", u"transactiondescription", u"libelle",
                u"omschrijving", u"concepto", u"descripcion", u"label", u"buchungstext",
                u"text" } },
        { Role::Memo,
            { u"memo", u"verwendungszweck", u"mededelingen", u"communication",
                u"informationscomplementaires", u"reference", u"referenz", u"notes", u"note",
                u"observaciones", u"concepto", u"buchungstext", u"omschrijving", u"description",
                u"libelle", u"text" } },
    };
    return table;
}

// How well `name` fits the role: the place of the first table name it
// equals, or that it starts with (after the whole names); none otherwise.
std::optional<std::size_t> fit(const QString& name, const RoleNames& role)
{
    for (std::size_t i = 0; i < role.names.size(); ++i) {
        if (name == QStringView(role.names[i]))
            return i;
    }
    // Every start fit scores past every whole fit. "Amount (EUR)" is "amounteur", "amount" plus 3
    // letters, so it scores 9 for the amount role, whose 9 names all rank ahead of it.
    for (std::size_t i = 0; i < role.names.size(); ++i) {
        const QStringView start(role.names[i]);
        // "Amount (EUR)" and "Betrag in EUR", not "Datei erstellt am".
        if (start.size() >= 4 && name.startsWith(start) && name.size() - start.size() <= 6)
            return role.names.size() + i;
    }
    return std::nullopt;
}

bool takesMany(Role role)
{
    return role == Role::Payee || role == Role::Memo;
}

// Every free column that fits the role, best first.
std::vector<int> fitting(
    const std::vector<QString>& names, const std::vector<bool>& taken, const RoleNames& role)
{
    std::vector<std::pair<std::size_t, int>> found;
    for (std::size_t c = 0; c < names.size(); ++c) {
        if (const std::optional<std::size_t> score = taken[c] ? std::nullopt : fit(names[c], role))
            found.push_back({ *score, static_cast<int>(c) });
    }
    // Taken columns were skipped above; the stable sort keeps columns with equal scores in their
    // left-to-right order.
    std::stable_sort(
        found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> columns;
    for (const auto& [score, column] : found)
        columns.push_back(column);
    return columns;
}

int& columnOf(CsvLayout& layout, Role role, int& unused)
{
    // The value date, the payee and the memo have no single field here; their writes land in
    // `unused`, which namedColumns throws away.
    switch (role) {
    case Role::Date:
        return layout.date;
    case Role::ValueDate:
        return unused;
    case Role::Debit:
        return layout.debit;
    case Role::Credit:
        return layout.credit;
    case Role::Amount:
        return layout.amount;
    case Role::Direction:
        return layout.direction;
    case Role::Balance:
        return layout.balance;
    case Role::Currency:
        return layout.currency;
    case Role::Status:
        return layout.status;
    case Role::Payee:
    case Role::Memo:
        return unused;
    }
    return unused;
}

} // namespace

int CsvLayout::columnsNeeded() const
{
    // Unset columns are -1, so a layout with none set gives 0.
    int most = std::max({ date, amount, debit, credit, direction, balance, currency, status });
    for (const std::vector<int>* columns : { &payees, &memos }) {
        for (int column : *columns)
            most = std::max(most, column);
    }
    return most + 1;
}

QString plainHeaderName(const QString& name)
{
    // Decomposing splits an accented letter into its base and a combining mark, which is no letter
    // or number and is dropped: "Währung" becomes "wahrung".
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString plain;
    for (QChar c : decomposed) {
        if (c.isLetterOrNumber())
            plain += c.toLower();
    }
    return plain;
}

CsvLayout namedColumns(const QStringList& header)
{
    std::vector<QString> names;
    for (const QString& name : header)
        names.push_back(plainHeaderName(name));
    std::vector<bool> taken(names.size(), false);
    CsvLayout layout;
    int valueDate = -1;
    // One pass in table order; a role whose fitting columns are all taken, or that no name fits,
    // keeps -1.
    for (const RoleNames& role : roleTable()) {
        const std::vector<int> columns = fitting(names, taken, role);
        if (columns.empty())
            continue;
        // The payee's and the memo's columns may be the same ("Omschrijving"):
        // a row's memo is then the next one filled in after its payee's.
        if (takesMany(role.role)) {
            (role.role == Role::Payee ? layout.payees : layout.memos) = columns;
            continue;
        }
        const int bestColumn = columns.front();
        // Marking the best column taken keeps it from every later single-column role, and from the
        // payee and memo lists too, as they come last.
        taken[static_cast<std::size_t>(bestColumn)] = true;
        int unused = -1;
        // The value date takes its column even when a booking date was found, so no later role
        // claims it, but it stands in for the date only where no booking date is named.
        if (role.role == Role::ValueDate)
            valueDate = bestColumn;
        else
            columnOf(layout, role.role, unused) = bestColumn;
    }
    if (layout.date < 0)
        layout.date = valueDate;
    return layout;
}

std::optional<CsvLayout> layoutOfHeader(const QStringList& header)
{
    const CsvLayout layout = namedColumns(header);
    // Without a date, or without any of amount, debit and credit, no row could be read.
    if (layout.date < 0 || (layout.amount < 0 && layout.debit < 0 && layout.credit < 0))
        return std::nullopt;
    return layout;
}

std::optional<bool> directionIsDebit(const QString& value)
{
    static const std::array<QStringView, 9> debits
        = { u"af", u"d", u"debit", u"debet", u"dr", u"s", u"soll", u"dbit", u"-" };
    static const std::array<QStringView, 9> credits
        = { u"bij", u"c", u"credit", u"cr", u"h", u"haben", u"crdt", u"+", u"k" };
    // Only trimmed and lower-cased, not made plain: "D" and " dr " read as debit, "Débit" as
    // neither.
    const QString plain = value.trimmed().toLower();
    if (std::find(debits.begin(), debits.end(), plain) != debits.end())
        return true;
    if (std::find(credits.begin(), credits.end(), plain) != credits.end())
        return false;
    return std::nullopt;
}

bool isPendingStatus(const QString& value)
{
    const QString plain = plainHeaderName(value);
    // Only "vorgemerkt" matches inside a longer value; the other words must be the whole plain
    // value.
    return plain == u"pending" || plain.contains(u"vorgemerkt") || plain == u"enattente"
        || plain == u"inbehandeling" || plain == u"pendiente" || plain == u"nongebucht";
}

} // namespace cashvane

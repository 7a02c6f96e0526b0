/*
 * Generates one synthetic household statement and renders it twice, as a semicolon-separated CSV
 * and as OFX SGML. bookings() walks the calendar day by day and draws amounts from one seeded
 * generator. busyAccount() then writes each booking into both texts in the same order, with
 * amountText formatting the cents for each format's decimal mark. The transaction count is the
 * size of the booking list, which the reading benchmarks compare against what the reader returns.
 */
#include "BusyAccount.h"

#include <QDate>
#include <QString>

#include <random>
#include <vector>

namespace cashvane::bench {

namespace {

struct Booking {
    QDate date;
    long long cents;
    QString payee;
};

std::vector<Booking> bookings(int years)
{
    // A fixed seed gives the same draws on every run, so the files are identical each time; adding
    // a draw anywhere shifts every later amount.
    std::mt19937 random(20240101);
    // Both bounds are inclusive.
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char* shops[] = { "SUPERMARKT NORD", "BAECKEREI KORN", "TANKSTELLE WEST", "APOTHEKE",
        "BUCHLADEN", "CAFE ECKE", "ONLINE SHOP", "BAUMARKT" };
    std::vector<Booking> list;
    const QDate end(2024, 1, 1);
    // Covers the given years up to the day before end; years = 2 walks 2022-01-01 through
    // 2023-12-31.
    for (QDate day = end.addYears(-years); day < end; day = day.addDays(1)) {
        if (day.day() == 1) {
            list.push_back({ day, -95000, QStringLiteral("HAUSVERWALTUNG MIETE") });
            // A utility bill from 60.00 to 90.00 on the first of each month.
            list.push_back({ day, -draw(6000, 9000), QStringLiteral("STADTWERKE STROM") });
        }
        if (day.day() == 27)
            list.push_back({ day, 320000, QStringLiteral("ARBEITGEBER GMBH LOHN") });
        // In Qt, dayOfWeek 5 is Friday.
        if (day.dayOfWeek() == 5)
            list.push_back({ day, -1299, QStringLiteral("STREAMING DIENST") });
        // Each purchase is 1.00 to 120.00, and the shop index 0..7 covers all eight shops.
        const int purchases = draw(7, 13);
        for (int p = 0; p < purchases; ++p)
            list.push_back({ day, -draw(100, 12000), QString::fromLatin1(shops[draw(0, 7)]) });
    }
    return list;
}

// Produces a sign, whole units, the mark and two-digit cents: -1299 with ',' gives "-12,99", and 5
// with '.' gives "0.05" through the zero-padded width of 2.
QByteArray amountText(long long cents, char mark)
{
    // Working on the magnitude keeps both the quotient and the remainder non-negative; with -1299
    // directly, % would yield -99.
    const long long magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2%3%4")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(QChar::fromLatin1(mark))
        .arg(magnitude % 100, 2, 10, QChar(u'0'))
        .toLatin1();
}

} // namespace

BusyAccount busyAccount(int years)
{
    const std::vector<Booking> list = bookings(years);
    BusyAccount account;
    account.transactions = static_cast<int>(list.size());
    account.csv = "Buchungstag;Valutadatum;Auftraggeber/Empfaenger;Verwendungszweck;Betrag;"
                  "Waehrung\r\n";
    // DTSTART is taken from the first booking, which is the earliest because days are walked
    // forward.
    account.ofx = "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
                  "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n"
                  "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
                  "<DTSERVER>20240101<LANGUAGE>DEU</SONRS></SIGNONMSGSRSV1>\n"
                  "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>"
                  "<STMTRS><CURDEF>EUR<BANKACCTFROM><BANKID>10010010<ACCTID>123456789"
                  "<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>"
        + list.front().date.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "<DTEND>20231231\n";
    int id = 0;
    for (const Booking& booking : list) {
        const QByteArray date = booking.date.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        const QByteArray payee = booking.payee.toLatin1();
        // The booking and value dates are the same day, and the purpose text is the same for every
        // row.
        account.csv += date + ';' + date + ';' + payee + ";Kartenzahlung;"
            + amountText(booking.cents, ',') + ";EUR\r\n";
        // The sign chooses DEBIT or CREDIT, and FITID counts from 1 in list order, so every
        // transaction gets a distinct id.
        account.ofx += "<STMTTRN><TRNTYPE>" + QByteArray(booking.cents < 0 ? "DEBIT" : "CREDIT")
            + "<DTPOSTED>" + booking.date.toString(QStringLiteral("yyyyMMdd")).toLatin1()
            + "<TRNAMT>" + amountText(booking.cents, '.') + "<FITID>" + QByteArray::number(++id)
            + "<NAME>" + payee + "</STMTTRN>\n";
    }
    account.ofx += "</BANKTRANLIST><LEDGERBAL><BALAMT>0.00<DTASOF>20231231</LEDGERBAL>"
                   "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    return account;
}

} // namespace cashvane::bench

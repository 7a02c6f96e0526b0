/*
 * Writes a minimal OFX 1.02 SGML statement around the given lines: a fixed header and bank, the
 * account id, one STMTTRN for each line, and a ledger balance dated on the closing day.
 */
#include "OfxStatement.h"

#include <QString>

namespace cashvane::test {

namespace {

QByteArray ofxDate(QDate date)
{
    // QDate(2024, 4, 5) becomes 20240405.
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

} // namespace

QByteArray ofxStatement(
    const char* account, const std::vector<OfxLine>& lines, QDate closed, const char* balance)
{
    QByteArray ofx = "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\n"
                     "ENCODING:USASCII\nCHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\n"
                     "NEWFILEUID:NONE\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS>"
                     "<CURDEF>GBP<BANKACCTFROM><BANKID>400000<ACCTID>";
    ofx += account;
    ofx += "<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST>\n";
    // FITIDs run 1, 2, 3 in list order, so each is unique within the file.
    int fitId = 0;
    for (const OfxLine& line : lines) {
        // The type follows the sign of the amount text: -25.00 gives DEBIT, while 25.00 or 0.00
        // gives CREDIT.
        ofx += "<STMTTRN><TRNTYPE>" + QByteArray(line.amount.startsWith('-') ? "DEBIT" : "CREDIT")
            + "<DTPOSTED>" + ofxDate(line.date) + "<TRNAMT>" + line.amount + "<FITID>"
            + QByteArray::number(++fitId) + "<NAME>" + line.payee + "</STMTTRN>\n";
    }
    ofx += "</BANKTRANLIST><LEDGERBAL><BALAMT>" + QByteArray(balance) + "<DTASOF>" + ofxDate(closed)
        + "</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    return ofx;
}

} // namespace cashvane::test

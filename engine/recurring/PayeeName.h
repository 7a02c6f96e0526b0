#pragma once

#include <QString>
#include <QStringView>

// The payee of a statement line as the finder groups it, and as a person
// would name it. Banks wrap the payee in words that change from one payment
// to the next or say only how the money moved:
//
//   "SEPA-LASTSCHRIFT STADTWERKE MUENCHEN EREF 2024-03-0012 MANDAT M-88231"
//   "CARD PAYMENT TO NETFLIX.COM 4921XXXXXXXX1234 ON 12/03"
//
// Both names leave out those words: the payment kinds in front, reference and
// mandate numbers, dates, card numbers, month names and every word holding
// three digits or more.
namespace cashvane {

// Case folded, without accents, the words joined by single spaces:
// "stadtwerke muenchen", "netflix com". Lines with the same key come from the
// same payee.
QString payeeKey(QStringView text);

// The same words as the text writes them, each capitalised where the text is
// all in capitals: "Stadtwerke Muenchen". Empty where the key is.
QString payeeTitle(QStringView text);

} // namespace cashvane

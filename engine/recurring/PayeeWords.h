#pragma once

#include <QStringView>

// The words of bank statement texts that say how money moved rather than who
// it went to or came from, in English, German, French, Dutch and Spanish.
// Every word is asked for case folded and without accents.
namespace cashvane {

enum PayeeWordKind : unsigned {
    // Payment kinds a bank puts before the payee: "card payment", "dd",
    // "sepa lastschrift", "vir sepa", "prlv", "incasso", "recibo".
    kPaymentKindWord = 1,
    // Little words that join a payment kind to the payee ("to", "from",
    // "par", "aan") or the payee to a date ("on"); dropped right after a
    // payment kind and at the end.
    kJoiningWord = 2,
    // Words that introduce a reference, mandate or invoice number: the word
    // after them changes from one payment to the next.
    kReferenceWord = 4,
    // Month names and their short forms, which a payment's text often
    // carries ("salary march", "loyer janvier").
    kMonthWord = 8,
};

// The kinds the word is of, as PayeeWordKind flags; 0 for a word that may
// name a payee.
unsigned payeeWordKinds(QStringView word);

} // namespace cashvane

/*
 * Classifies one folded word as a payment kind, joining word, reference word or month name, or
 * several at once, using word lists in several languages. A WordTable, built on first use, splits
 * the lists into words and stores their UTF-16 texts. It maps each text to the bitwise OR of its
 * kinds. A lookup first passes a length-and-end-letter filter and only then hashes the word. An
 * unlisted word gets 0.
 */
#include "PayeeWords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cassert>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cashvane {

namespace {

// Ties one kind bit to lines of space-separated words.
struct KindWords {
    PayeeWordKind kind;
    std::initializer_list<const char*> lines; // words separated by spaces
};

const std::initializer_list<KindWords> kKindWords = {
    { kPaymentKindWord,
        {
            "card payment payments debit direct dd so standing order bill faster fps bacs bgc",
            "pos visa mastercard contactless transfer tfr trf cr dr credit purchase online ddr",
            "recurring giro",
            "sepa lastschrift basislastschrift folgelastschrift erstlastschrift ueberweisung",
            "uberweisung dauerauftrag gutschrift kartenzahlung ec girocard einzug zahlung",
            "lastschrifteinzug sammler echtzeitueberweisung",
            "vir virement prlv prelevement cb carte paiement inst recu emis",
            "incasso overboeking betaling pinbetaling betaalautomaat bea gea ideal periodieke",
            "machtiging acceptgiro",
            "recibo adeudo domiciliacion domiciliado transferencia transf pago tarjeta compra",
            "bizum abono cargo recibido emitida",
        } },
    { kJoiningWord,
        {
            "to from on at by for of",
            "an von bei fuer fur",
            "a de du des par pour chez le la",
            "aan van bij naar",
            "en con por del",
        } },
    { kReferenceWord,
        {
            "ref reference invoice inv nr no num txn id",
            "referenz eref kref mref cred svwz mandat mandatsref kundennr kundennummer",
            "vertragsnr rechnung rechnungsnr",
            "mandate facture numero",
            "mandaat kenmerk betalingskenmerk",
            "referencia mandato factura",
        } },
    { kMonthWord,
        {
            "january february march april may june july august september october november",
            "december jan feb mar apr jun jul aug sep sept oct nov dec",
            "januar februar maerz marz mai juni juli oktober dezember",
            "janvier fevrier mars avril juin juillet aout septembre octobre novembre decembre",
            "januari februari maart mei augustus",
            "enero febrero marzo abril mayo junio julio agosto septiembre setiembre octubre",
            "noviembre diciembre",
        } },
};

// Looked up by a word's UTF-16 text without a copy: every word of every line
// of a statement is asked for.
class WordTable {
public:
    WordTable()
    {
        for (const KindWords& kindWords : kKindWords) {
            for (const char* line : kindWords.lines) {
                for (const QString& word :
                    QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts)) {
                    // ends_ is indexed by length only up to kLongest, so every listed word must
                    // fit within it.
                    assert(word.size() <= kLongest);
                    // The text is stored before the map is touched, because the map's key views
                    // this stored copy rather than the temporary word.
                    texts_.push_back(word.toStdU16String());
                    // Using |= lets a word listed under more than one kind keep every bit.
                    kinds_[texts_.back()] |= kindWords.kind;
                    ends_[endsOf(word)] = true;
                }
            }
        }
    }

    // Wraps the view in a u16string_view for the lookup without copying the characters. A word
    // ruled out by the filter, or not listed, gets 0.
    unsigned kindsOf(QStringView word) const
    {
        if (!mayBeListed(word))
            return 0;
        const auto found
            = kinds_.find(std::u16string_view(word.utf16(), static_cast<std::size_t>(word.size())));
        return found == kinds_.end() ? 0 : found->second;
    }

private:
    // Most words of a statement name a payee and are in no list: a word
    // whose length, first and last letters no listed word shares is
    // answered without hashing it.
    static constexpr qsizetype kLongest = 24;
    static constexpr std::size_t kLetters = 26;

    // Packs the length and the first and last letters into one index. For "dd", (2*26+3)*26+3 =
    // 1433. Both ends must be a to z, or the subtraction wraps.
    static std::size_t endsOf(QStringView word)
    {
        const auto letter = [](QChar c) { return static_cast<std::size_t>(c.unicode() - u'a'); };
        return (static_cast<std::size_t>(word.size()) * kLetters + letter(word.front())) * kLetters
            + letter(word.back());
    }

    // The end letters are checked before endsOf runs, so a word ending in a digit or an accented
    // letter never forms an index.
    bool mayBeListed(QStringView word) const
    {
        const auto lower = [](QChar c) { return c >= u'a' && c <= u'z'; };
        return !word.isEmpty() && word.size() <= kLongest && lower(word.front())
            && lower(word.back()) && ends_[endsOf(word)];
    }

    // One flag per length from 0 to kLongest and per first and last letter: 25*26*26 = 16900.
    std::array<bool, (kLongest + 1) * kLetters * kLetters> ends_ {};
    std::deque<std::u16string> texts_; // stays where it is as it grows
    std::unordered_map<std::u16string_view, unsigned> kinds_;
};

} // namespace

unsigned payeeWordKinds(QStringView word)
{
    // Built on the first call and shared by every later one.
    static const WordTable table;
    return table.kindsOf(word);
}

} // namespace cashvane

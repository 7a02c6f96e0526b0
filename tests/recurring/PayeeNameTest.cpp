/*
 * Checks that payeeKey and payeeTitle strip bank words, references, card numbers, dates and month
 * names from statement text. What remains is the payee's name, as a lower-case key and a
 * capitalised title. The cases cover British, German, French, Dutch and Spanish formats. A
 * separate test checks that a long title is cut at a word.
 */
#include "engine/recurring/PayeeName.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// key is lower case without accents, for example "electricite de france". title keeps accents and
// capitalises each word.
struct PayeeCase {
    std::string name;
    QString text;
    QString key;
    QString title;
};

class PayeeNameTest : public testing::TestWithParam<PayeeCase> { };

TEST_P(PayeeNameTest, KeepsOnlyWhatNamesThePayee)
{
    const PayeeCase& c = GetParam();
    // Both functions get the same raw text, so key and title must drop the same words.
    EXPECT_EQ(payeeKey(c.text), c.key);
    EXPECT_EQ(payeeTitle(c.text), c.title);
}

// Digits go when they form a reference but stay inside a word such as O2. "of" is kept inside a
// name. A dot splits words, so NETFLIX.COM gives "netflix com". Text of nothing but payment words
// keeps them rather than giving an empty key.
INSTANTIATE_TEST_SUITE_P(Texts, PayeeNameTest,
    testing::Values(
        PayeeCase { "CardPaymentWithCardNumberAndDate",
            "CARD PAYMENT TO NETFLIX.COM 4921XXXXXXXX1234 ON 12/03", "netflix com", "Netflix Com" },
        PayeeCase {
            "DirectDebitWithReference", "DD BRITISH GAS 600123456", "british gas", "British Gas" },
        PayeeCase { "GermanSepaWithMandate",
            "SEPA-LASTSCHRIFT Stadtwerke Nord EREF 2024-03-0012 MREF M-88231", "stadtwerke nord",
            "Stadtwerke Nord" },
        PayeeCase { "FrenchTransfer", "VIR SEPA SALAIRE ACME SARL MARS", "salaire acme sarl",
            "Salaire Acme Sarl" },
        PayeeCase { "FrenchDirectDebitAccents", "PRLV SEPA Électricité de France 2291",
            "electricite de france", QString::fromUtf8("Électricité de France") },
        PayeeCase { "DutchCollection", "SEPA INCASSO ENECO KENMERK 88123ABC", "eneco", "Eneco" },
        PayeeCase { "SpanishReceipt", "RECIBO IBERDROLA CLIENTES 20240312", "iberdrola clientes",
            "Iberdrola Clientes" },
        PayeeCase { "MonthNameInTheText", "SO LANDLORD PROPERTIES RENT JANUARY",
            "landlord properties rent", "Landlord Properties Rent" },
        PayeeCase { "JoiningWordKeptInsideAName", "DD BANK OF SCOTLAND", "bank of scotland",
            "Bank Of Scotland" },
        PayeeCase { "ShortDigitsStayInAName", "DD O2 UK 0044812", "o2 uk", "O2 Uk" },
        PayeeCase { "NothingButPaymentWordsKeepsThem", "DIRECT DEBIT 1234567", "direct debit",
            "Direct Debit" },
        PayeeCase { "Empty", "", "", "" }),
    test::CaseName());

TEST(PayeeTitle, StopsAtAWordBeforeFortyCharacters)
{
    // "DD" goes, and the title ends at "Association": the kept words are 39 characters, and adding
    // " Of" would make 42.
    const QString title
        = payeeTitle(u"DD THE VERY LONG NAMED HOUSING ASSOCIATION OF NORTHERN COUNTIES LTD");
    EXPECT_EQ(title, QStringLiteral("The Very Long Named Housing Association"));
}

} // namespace
} // namespace cashvane

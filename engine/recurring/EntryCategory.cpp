/*
 * Files a payee under a category by matching the words of its key against ordered tables of titles
 * and multilingual words. The first category whose word the key mentions decides the result.
 * Within a category, its words are tried in order. A key that matches nothing gets "Other..".
 */
#include "EntryCategory.h"

#include <QStringList>

#include <vector>

namespace cashvane {

namespace {

// One row of a table: the title returned on a match and the words that select it.
struct Category {
    const char* title; // as the category lists write it
    std::vector<const char*> words; // folded, without accents
};

// Words of five letters or more are also found inside a longer word, as
// German joins them ("hausratversicherung"); shorter ones only stand alone,
// so that "gas" is not found in "vegas".
constexpr qsizetype kShortestPart = 5;

// Built once, on the first call, as a function-local static and returned by reference to every
// later lookup.
const std::vector<Category>& incomeWords()
{
    static const std::vector<Category> table = {
        { "Wages / Salary",
            { "salary", "salaries", "wages", "wage", "payroll", "gehalt", "lohn", "bezuege",
                "salaire", "paie", "salaris", "loon", "nomina", "sueldo" } },
        { "Pension", { "pension", "pensioen", "retraite", "jubilacion", "annuity", "aow" } },
        { "Benefits",
            { "benefit", "benefits", "dwp", "kindergeld", "elterngeld", "arbeitsagentur", "caf",
                "allocation", "allocations", "uitkering", "toeslag", "svb", "prestacion",
                "subsidio", "sepe" } },
        { "Interest Received", { "interest", "zinsen", "habenzinsen", "interets", "intereses" } },
        { "Dividends", { "dividend", "dividends", "dividende", "dividendo", "ausschuettung" } },
    };
    return table;
}

// Order counts here: Utility Bill is searched before Vehicle. So a key holding both a utility word
// and a vehicle word is filed as a utility.
const std::vector<Category>& expenseWords()
{
    static const std::vector<Category> table = {
        { "Rent/Mortgage",
            { "rent", "mortgage", "landlord", "miete", "hypothek", "vermieter", "loyer", "huur",
                "hypotheek", "alquiler", "hipoteca" } },
        { "Utility Bill",
            { "electricity", "electric", "energy", "gas", "water", "power", "strom", "stadtwerke",
                "wasser", "energie", "electricite", "eau", "gaz", "elektriciteit", "luz", "agua",
                "electricidad", "iberdrola", "endesa" } },
        { "Insurance",
            { "insurance", "insure", "versicherung", "assurance", "assurances", "mutuelle",
                "verzekering", "verzekeringen", "seguro", "seguros" } },
        { "Taxes",
            { "tax", "hmrc", "steuer", "finanzamt", "impot", "impots", "tresor", "belasting",
                "belastingdienst", "hacienda", "impuesto", "aeat" } },
        { "Vehicle",
            { "fuel", "petrol", "kfz", "tankstelle", "carburant", "brandstof", "gasolina",
                "parking", "car" } },
        { "Food/Shopping",
            { "supermarket", "grocery", "groceries", "tesco", "sainsbury", "aldi", "lidl", "rewe",
                "edeka", "carrefour", "leclerc", "heijn", "jumbo", "mercadona" } },
    };
    return table;
}

// Compares exact text, so it depends on the key words already being case folded and without
// accents, as the table words are. A key word with capitals would miss.
bool mentions(const QStringList& keyWords, const char* word)
{
    const QString wanted = QString::fromLatin1(word);
    for (const QString& keyWord : keyWords) {
        if (keyWord == wanted || (wanted.size() >= kShortestPart && keyWord.contains(wanted)))
            return true;
    }
    return false;
}

} // namespace

QString categoryOf(ListKind list, const QString& payeeKey)
{
    // Splitting on single spaces undoes payeeKey's join. With SkipEmptyParts, an empty key yields
    // no words and falls through to "Other..".
    const QStringList keyWords = payeeKey.split(u' ', Qt::SkipEmptyParts);
    // Any list other than Incomes is matched against the expense table.
    const auto& table = list == ListKind::Incomes ? incomeWords() : expenseWords();
    for (const Category& category : table) {
        for (const char* word : category.words) {
            if (mentions(keyWords, word))
                return QString::fromLatin1(category.title);
        }
    }
    return QStringLiteral("Other..");
}

} // namespace cashvane

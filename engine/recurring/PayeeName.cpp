#include "PayeeName.h"

#include "PayeeWords.h"

#include <algorithm>
#include <array>
#include <vector>

namespace cashvane {

namespace {

// No one reads more of a name in a list of entries.
constexpr qsizetype kLongestTitle = 40;

struct Word {
    QStringView written;
    QStringView folded;
};

// Words after these many name no payee; a longer text's are left out.
constexpr std::size_t kMostWords = 32;

// A short list of words kept in place, as every line of a statement makes
// a few.
class WordList {
public:
    void push_back(const Word& word)
    {
        if (size_ < kMostWords)
            words_[size_++] = word;
    }
    void pop_back() { --size_; }
    bool empty() const { return size_ == 0; }
    const Word& back() const { return words_[size_ - 1]; }
    const Word* begin() const { return words_.data(); }
    const Word* end() const { return words_.data() + size_; }

private:
    std::array<Word, kMostWords> words_ {};
    std::size_t size_ = 0;
};

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QString withoutAccents(const QString& text)
{
    if (isAscii(text))
        return text;
    QString plain;
    for (QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain;
}

// A text with its words, each as written and folded. Plain ASCII, as most
// bank texts are, is folded letter by letter; otherwise the text is folded
// as a whole with Qt's rules, and a word at a time where taking accents off
// changes the length.
class Words {
public:
    explicit Words(QStringView text)
    {
        if (isAscii(text)) {
            folded_ = QString(text.size(), Qt::Uninitialized);
            std::transform(text.begin(), text.end(), folded_.begin(), [](QChar c) {
                return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
            });
        } else {
            folded_ = withoutAccents(text.toString().toCaseFolded());
        }
        const bool aligned = folded_.size() == text.size();
        qsizetype start = -1;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const bool inWord = i < text.size() && text[i].isLetterOrNumber();
            if (inWord && start < 0)
                start = i;
            if (!inWord && start >= 0) {
                add(text.mid(start, i - start),
                    aligned ? QStringView(folded_).mid(start, i - start) : QStringView());
                start = -1;
            }
        }
    }

    WordList list;

private:
    void add(QStringView written, QStringView folded)
    {
        if (folded.isNull()) {
            parts_.push_back(withoutAccents(written.toString().toCaseFolded()));
            folded = parts_.back();
        }
        list.push_back({ written, folded });
    }

    QString folded_;
    // A QString's text stays where it is when the QString itself moves, so
    // the views into them survive the vector growing; and an empty vector,
    // unlike a deque, costs no allocation on the many lines without accents.
    std::vector<QString> parts_;
};

// Reference, card and account numbers, dates and amounts; a name keeps a
// digit or two ("o2", "1und1" loses its own).
bool isNumberLike(QStringView word)
{
    const auto digits
        = std::count_if(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
    return digits == word.size() || digits >= 3;
}

// Masked card numbers: "XXXX", "xxxxxx".
bool isMask(QStringView word)
{
    return word.size() >= 3
        && std::all_of(word.begin(), word.end(), [](QChar c) { return c == u'x'; });
}

WordList nameWords(const WordList& words)
{
    WordList kept;
    bool leading = true; // still among the payment kinds in front
    bool kindSeen = false;
    bool skipNext = false;
    for (const Word& word : words) {
        if (skipNext) {
            skipNext = false;
            continue;
        }
        if (isNumberLike(word.folded) || isMask(word.folded))
            continue;
        const unsigned kinds = payeeWordKinds(word.folded);
        if (kinds & kMonthWord)
            continue;
        if (kinds & kReferenceWord) {
            skipNext = true;
            continue;
        }
        if (leading && (kinds & kPaymentKindWord)) {
            kindSeen = true;
            continue;
        }
        if (leading && kindSeen && (kinds & kJoiningWord))
            continue;
        leading = false;
        kept.push_back(word);
    }
    // "... NETFLIX.COM ON 12/03" once the date has gone.
    while (!kept.empty() && (payeeWordKinds(kept.back().folded) & kJoiningWord))
        kept.pop_back();
    return kept;
}

// A text that is nothing but payment words and numbers still names
// something: its words without the long numbers.
WordList fallbackWords(const WordList& words)
{
    WordList kept;
    for (const Word& word : words) {
        if (!isNumberLike(word.folded))
            kept.push_back(word);
    }
    return kept;
}

WordList payeeWords(const Words& words)
{
    WordList kept = nameWords(words.list);
    return kept.empty() ? fallbackWords(words.list) : kept;
}

bool hasLowerCase(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); });
}

QString capitalised(QStringView word)
{
    return word.left(1).toString().toUpper() + word.mid(1).toString().toLower();
}

} // namespace

QString payeeKey(QStringView text)
{
    const Words words(text);
    QString key;
    for (const Word& word : payeeWords(words)) {
        if (!key.isEmpty())
            key += u' ';
        key += word.folded;
    }
    return key;
}

QString payeeTitle(QStringView text)
{
    const bool shouting = !hasLowerCase(text);
    const Words words(text);
    QString title;
    for (const Word& word : payeeWords(words)) {
        const QString written = shouting ? capitalised(word.written) : word.written.toString();
        const qsizetype length = title.size() + (title.isEmpty() ? 0 : 1) + written.size();
        if (length > kLongestTitle && !title.isEmpty())
            break;
        if (!title.isEmpty())
            title += u' ';
        title += written.left(kLongestTitle);
    }
    return title;
}

} // namespace cashvane

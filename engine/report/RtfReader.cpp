/*
 * Parses RTF bytes into RichText in one pass. read hands braces to openGroup and closeGroup, which
 * save and restore GroupState on a stack, and backslashes to control, which splits off a control
 * word or symbol and applies it through the controlWords table. Content characters are routed by
 * the current destination into document text, the font table or the colour table. Text is added
 * through currentRun, which opens a new run whenever the resolved style changes, and each
 * paragraph takes its alignment, tab stops and style from the state in force when it ends. Fixed
 * limits cap nesting, tab stops, word length and parameter digits.
 */
#include "RtfReader.h"

#include "model/TextCodec.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

namespace cashvane {

namespace {

// Where content characters go; Skip discards them until the group that set it closes.
enum class Destination { Text, FontTable, ColourTable, Skip };

// What a control word does. Words the reader does not know do nothing.
enum class Action {
    FontTable,
    ColourTable,
    SkippedDestination,
    Paragraph,
    ParagraphDefaults,
    CharacterDefaults,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Font,
    DefaultFont,
    FontSize,
    Foreground,
    Background,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustified,
    TabStop,
    Red,
    Green,
    Blue,
    Unicode,
    UnicodeSkip,
    Binary,
    Symbol,
};

struct WordMeaning {
    Action action;
    char16_t symbol = 0; // for Action::Symbol
};

// Built once on first use; lookups are exact, so a word must match its key letter for letter.
const std::unordered_map<std::string_view, WordMeaning>& controlWords()
{
    static const std::unordered_map<std::string_view, WordMeaning> table = {
        { "fonttbl", { Action::FontTable } },
        { "colortbl", { Action::ColourTable } },
        { "info", { Action::SkippedDestination } },
        { "stylesheet", { Action::SkippedDestination } },
        { "pict", { Action::SkippedDestination } },
        { "object", { Action::SkippedDestination } },
        { "header", { Action::SkippedDestination } },
        { "headerl", { Action::SkippedDestination } },
        { "headerr", { Action::SkippedDestination } },
        { "headerf", { Action::SkippedDestination } },
        { "footer", { Action::SkippedDestination } },
        { "footerl", { Action::SkippedDestination } },
        { "footerr", { Action::SkippedDestination } },
        { "footerf", { Action::SkippedDestination } },
        { "footnote", { Action::SkippedDestination } },
        { "fldinst", { Action::SkippedDestination } },
        { "listtable", { Action::SkippedDestination } },
        { "listoverridetable", { Action::SkippedDestination } },
        { "revtbl", { Action::SkippedDestination } },
        { "rsidtbl", { Action::SkippedDestination } },
        { "filetbl", { Action::SkippedDestination } },
        { "generator", { Action::SkippedDestination } },
        { "themedata", { Action::SkippedDestination } },
        { "latentstyles", { Action::SkippedDestination } },
        { "datastore", { Action::SkippedDestination } },
        { "xmlnstbl", { Action::SkippedDestination } },
        { "colorschememapping", { Action::SkippedDestination } },
        { "par", { Action::Paragraph } },
        { "line", { Action::Paragraph } },
        { "page", { Action::Paragraph } },
        { "sect", { Action::Paragraph } },
        { "pard", { Action::ParagraphDefaults } },
        { "plain", { Action::CharacterDefaults } },
        { "b", { Action::Bold } },
        { "i", { Action::Italic } },
        { "ul", { Action::Underline } },
        { "ulnone", { Action::UnderlineNone } },
        { "f", { Action::Font } },
        { "deff", { Action::DefaultFont } },
        { "fs", { Action::FontSize } },
        { "cf", { Action::Foreground } },
        { "cb", { Action::Background } },
        { "highlight", { Action::Background } },
        { "chcbpat", { Action::Background } },
        { "ql", { Action::AlignLeft } },
        { "qc", { Action::AlignCentre } },
        { "qr", { Action::AlignRight } },
        { "qj", { Action::AlignJustified } },
        { "tx", { Action::TabStop } },
        { "red", { Action::Red } },
        { "green", { Action::Green } },
        { "blue", { Action::Blue } },
        { "u", { Action::Unicode } },
        { "uc", { Action::UnicodeSkip } },
        { "bin", { Action::Binary } },
        { "tab", { Action::Symbol, u'\t' } },
        { "emdash", { Action::Symbol, u'\u2014' } },
        { "endash", { Action::Symbol, u'\u2013' } },
        { "lquote", { Action::Symbol, u'\u2018' } },
        { "rquote", { Action::Symbol, u'\u2019' } },
        { "ldblquote", { Action::Symbol, u'\u201C' } },
        { "rdblquote", { Action::Symbol, u'\u201D' } },
        { "bullet", { Action::Symbol, u'\u2022' } },
        { "emspace", { Action::Symbol, u'\u2003' } },
        { "enspace", { Action::Symbol, u'\u2002' } },
    };
    return table;
}

// Everything a group can change; a closing brace restores what its opening
// brace saw. Paragraph properties live here too, as word processors expect.
struct GroupState {
    // Kept per group, so a font table, colour table or skipped destination ends at the closing
    // brace of the group that opened it.
    Destination destination = Destination::Text;
    int font = -1; // -1: the document's default font
    // In half-points, as \fs gives them; 24 is 12 pt.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int foreground = 0; // colour table index; 0 is the automatic colour
    int background = 0;
    int unicodeSkip = 1;
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    std::vector<double> tabStops;
};

// Deeper nesting is counted but not remembered, so hostile input cannot make
// the state stack grow without bound.
constexpr std::size_t kMaxDepth = 256;
// Tab stops past 64 in a paragraph are dropped, control words longer than 32 letters match
// nothing, and parameter digits past the tenth are read but not used.
constexpr std::size_t kMaxTabStops = 64;
constexpr int kMaxWordLength = 32;
constexpr int kMaxParameterDigits = 10;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class RtfReader {
public:
    // One empty paragraph from the start, so text_.back() always exists.
    explicit RtfReader(QByteArrayView rtf)
        : in_(rtf)
    {
        text_.emplace_back();
    }

    RichText read()
    {
        while (position_ < in_.size()) {
            const char c = in_[position_++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                control();
                break;
            // Bare line ends are not text in RTF; only \par and its kin, or an escaped line end,
            // end a paragraph.
            case '\r':
            case '\n':
                break;
            default:
                // A plain character between \* and a control word cancels the \*.
                ignorableNext_ = false;
                // The run-at-a-time path is taken only for document text with no fallback pending;
                // otherwise each byte goes through character, which may drop it as a fallback or
                // send it to a table.
                if (skipCount_ == 0 && state_.destination == Destination::Text)
                    plainText();
                else
                    character(windows1252Char(static_cast<unsigned char>(c)));
            }
        }
        // Input whose outermost group never closed still gets its last paragraph finished with the
        // state in force.
        if (!documentClosed_)
            finishParagraph(text_.back());
        return std::move(text_);
    }

private:
    void openGroup()
    {
        // A brace ends any pending fallback characters.
        skipCount_ = 0;
        ignorableNext_ = false;
        // Past the depth limit nothing is saved; the counter lets the matching closing braces pass
        // without popping a state.
        if (stack_.size() >= kMaxDepth) {
            ++ignoredDepth_;
            return;
        }
        stack_.push_back(state_);
    }

    void closeGroup()
    {
        skipCount_ = 0;
        ignorableNext_ = false;
        if (ignoredDepth_ > 0) {
            --ignoredDepth_;
            return;
        }
        // A stray closing brace with no group open is ignored.
        if (stack_.empty())
            return;
        if (stack_.size() == 1) {
            // The document's last paragraph takes the state inside the
            // document's group, not the empty state outside it.
            finishParagraph(text_.back());
            documentClosed_ = true;
        }
        state_ = std::move(stack_.back());
        stack_.pop_back();
        // The restored state may style text differently, so the style is worked out again before
        // the next text.
        styleDirty_ = true;
    }

    void control()
    {
        // A backslash at the very end of input does nothing.
        if (position_ >= in_.size())
            return;
        const char first = in_[position_];
        if (!isLetter(first)) {
            ++position_;
            controlSymbol(first);
            return;
        }
        const qsizetype start = position_;
        while (position_ < in_.size() && isLetter(in_[position_]))
            ++position_;
        // The view is clipped to 33 letters, one more than any key in the table may have, so an
        // overlong word never matches.
        const auto word = std::string_view(in_.data() + start,
            static_cast<std::size_t>(std::min<qsizetype>(position_ - start, kMaxWordLength + 1)));
        const std::optional<int> parameter = readParameter();
        // One space after a control word only delimits it and is not text.
        if (position_ < in_.size() && in_[position_] == ' ')
            ++position_;
        controlWord(word, parameter);
    }

    std::optional<int> readParameter()
    {
        // A minus counts only when a digit follows; "\fs-x" has no parameter, and the minus is
        // read afterwards as text.
        const bool negative = position_ < in_.size() && in_[position_] == '-';
        qsizetype digitsStart = position_ + (negative ? 1 : 0);
        if (digitsStart >= in_.size() || !isDigit(in_[digitsStart]))
            return std::nullopt;
        position_ = digitsStart;
        long long value = 0;
        int digits = 0;
        while (position_ < in_.size() && isDigit(in_[position_])) {
            // At most ten digits are used, so the value stays under 10^10 before clamping:
            // "\fs99999999999" uses 9999999999 and clamps it to 2147483647.
            if (digits++ < kMaxParameterDigits)
                value = value * 10 + (in_[position_] - '0');
            ++position_;
        }
        value = std::clamp(negative ? -value : value, -2'147'483'648LL, 2'147'483'647LL);
        return static_cast<int>(value);
    }

    // A character that stands in for the one before it, for readers without
    // Unicode, is dropped; escapes and control words count as one character.
    bool skipFallback()
    {
        if (skipCount_ == 0)
            return false;
        --skipCount_;
        return true;
    }

    void controlSymbol(char symbol)
    {
        if (symbol == '\'') {
            // Both hex digits must be there; if not, nothing is consumed and what follows is read
            // as text.
            const int high = position_ < in_.size() ? hexValue(in_[position_]) : -1;
            const int low = position_ + 1 < in_.size() ? hexValue(in_[position_ + 1]) : -1;
            if (high < 0 || low < 0)
                return;
            position_ += 2;
            // "\'e9" gives 14 * 16 + 9 = 233, mapped through windows1252Char and, like any content
            // character, possibly dropped as a fallback.
            character(windows1252Char(static_cast<unsigned char>(high * 16 + low)));
            return;
        }
        // \* applies to the next control word only.
        if (symbol == '*') {
            ignorableNext_ = true;
            return;
        }
        ignorableNext_ = false;
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            // An escaped brace or backslash is literal text.
            character(QChar(symbol));
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '-':
            character(QChar(0x00AD));
            break;
        case '_':
            character(QChar(0x2011));
            break;
        // A backslash before a line end ends the paragraph, unless it is dropped as a fallback.
        case '\r':
        case '\n':
            if (!skipFallback() && state_.destination == Destination::Text)
                endParagraph();
            break;
        default:
            break;
        }
    }

    void controlWord(std::string_view word, std::optional<int> parameter)
    {
        // Any control word right after \*, known or not, sends the rest of its group to Skip.
        if (std::exchange(ignorableNext_, false)) {
            state_.destination = Destination::Skip;
            return;
        }
        const auto found = controlWords().find(word);
        // \binN skips N raw bytes before any other check, even in a skipped destination, so bytes
        // that look like braces or backslashes are never parsed; the clamp stops it from leaving
        // the input or moving backwards.
        if (found != controlWords().end() && found->second.action == Action::Binary) {
            position_ += std::clamp<qsizetype>(parameter.value_or(0), 0, in_.size() - position_);
            return;
        }
        // skipFallback runs first, so any control word, known or not, uses up one pending fallback
        // character.
        if (skipFallback() || state_.destination == Destination::Skip
            || found == controlWords().end())
            return;
        apply(found->second, parameter);
    }

    void apply(const WordMeaning& meaning, std::optional<int> parameter)
    {
        const int value = parameter.value_or(0);
        // A toggle with no parameter means on: "\b" sets bold and "\b0" clears it.
        const bool on = parameter.value_or(1) != 0;
        // The style is only marked here and worked out again when text next arrives.
        styleDirty_ = true;
        switch (meaning.action) {
        case Action::FontTable:
            state_.destination = Destination::FontTable;
            break;
        case Action::ColourTable:
            state_.destination = Destination::ColourTable;
            break;
        case Action::SkippedDestination:
            state_.destination = Destination::Skip;
            break;
        case Action::Paragraph:
            if (state_.destination == Destination::Text)
                endParagraph();
            break;
        case Action::ParagraphDefaults:
            state_.alignment = ParagraphAlignment::Left;
            state_.tabStops.clear();
            break;
        case Action::CharacterDefaults:
            resetCharacterState();
            break;
        case Action::Bold:
            state_.bold = on;
            break;
        case Action::Italic:
            state_.italic = on;
            break;
        case Action::Underline:
            state_.underline = on;
            break;
        case Action::UnderlineNone:
            state_.underline = false;
            break;
        case Action::Font:
            // Inside the font table \fN numbers the entry being named; elsewhere it selects a
            // font.
            if (state_.destination == Destination::FontTable)
                fontNumber_ = value;
            else
                state_.font = value;
            break;
        case Action::DefaultFont:
            defaultFont_ = value;
            break;
        case Action::FontSize:
            // \fs alone reverts to 24; the clamp keeps sizes between 0.5 and 1638 points.
            state_.halfPoints = std::clamp(parameter.value_or(24), 1, 3276);
            break;
        case Action::Foreground:
            state_.foreground = value;
            break;
        case Action::Background:
            state_.background = value;
            break;
        case Action::AlignLeft:
            state_.alignment = ParagraphAlignment::Left;
            break;
        case Action::AlignCentre:
            state_.alignment = ParagraphAlignment::Centre;
            break;
        case Action::AlignRight:
            state_.alignment = ParagraphAlignment::Right;
            break;
        case Action::AlignJustified:
            state_.alignment = ParagraphAlignment::Justified;
            break;
        case Action::TabStop:
            // "\tx720" gives 720 / 20 = 36 points; zero and negative stops are ignored.
            if (state_.tabStops.size() < kMaxTabStops && value > 0)
                state_.tabStops.push_back(value / 20.0); // twips to points
            break;
        case Action::Red:
            setComponent(red_, value);
            break;
        case Action::Green:
            setComponent(green_, value);
            break;
        case Action::Blue:
            setComponent(blue_, value);
            break;
        case Action::Unicode:
            // The parameter is a signed 16-bit number, so characters above
            // U+7FFF come negative: U+F0B7 is written \u-3913.
            content(QChar(static_cast<char16_t>(value < 0 ? value + 65536 : value)));
            skipCount_ = state_.unicodeSkip;
            break;
        case Action::UnicodeSkip:
            // Clamped to 0..16, and as group state it lasts only to the end of its group.
            state_.unicodeSkip = std::clamp(value, 0, 16);
            break;
        case Action::Symbol:
            content(QChar(meaning.symbol));
            break;
        case Action::Binary:
            break;
        }
    }

    void setComponent(int& component, int value)
    {
        // Marks the entry as having components, as opposed to an empty entry such as the table's
        // leading ";".
        component = std::clamp(value, 0, 255);
        colourHasComponents_ = true;
    }

    void resetCharacterState()
    {
        // Destination, alignment, tab stops and unicodeSkip are left as they are.
        state_.font = -1;
        state_.halfPoints = 24;
        state_.bold = state_.italic = state_.underline = false;
        state_.foreground = state_.background = 0;
    }

    void character(QChar c)
    {
        if (!skipFallback())
            content(c);
    }

    // A character of content, in whichever destination is being read.
    void content(QChar c)
    {
        switch (state_.destination) {
        case Destination::Text:
            appendText(c);
            break;
        case Destination::FontTable:
            if (c == u';') {
                // A ";" closes the entry under the number last given by \fN; a repeated number
                // replaces the earlier name.
                fonts_[fontNumber_] = fontName_.trimmed();
                fontName_.clear();
            } else {
                fontName_ += c;
            }
            break;
        case Destination::ColourTable:
            if (c == u';') {
                // "{\colortbl;\red255\green0\blue0;}" gives colours_ = [none, (255, 0, 0)], so
                // \cf1 picks red and index 0 stays the automatic colour.
                colours_.push_back(colourHasComponents_ ? std::optional(QColor(red_, green_, blue_))
                                                        : std::nullopt);
                red_ = green_ = blue_ = 0;
                colourHasComponents_ = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    // The byte just read and the ordinary bytes after it, up to the next
    // brace, backslash or line end, as document text. Taking them one by one
    // as characters would come to the same; a document that is mostly text
    // is read a run at a time instead of a style check a byte.
    void plainText()
    {
        // The byte read just before this call is part of the run, hence the step back.
        const qsizetype start = position_ - 1;
        while (position_ < in_.size() && !endsPlainText(in_[position_]))
            ++position_;
        QString& text = currentRun().text;
        text.reserve(text.size() + (position_ - start));
        for (qsizetype k = start; k < position_; ++k)
            text += withoutBreak(windows1252Char(static_cast<unsigned char>(in_[k])));
    }

    static bool endsPlainText(char c)
    {
        return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n';
    }

    // A break written as \uN is text to RTF; here it would split the paragraph.
    static QChar withoutBreak(QChar c) { return endsParagraph(c) ? QChar(u' ') : c; }

    void appendText(QChar c) { currentRun().text += withoutBreak(c); }

    // The run that text in the current style goes on, started where needed.
    TextRun& currentRun()
    {
        Paragraph& paragraph = text_.back();
        if (styleDirty_) {
            currentStyle_ = resolvedStyle();
            styleDirty_ = false;
        }
        // Text in the same style extends the last run; any other style starts a new one.
        if (paragraph.runs.empty() || paragraph.runs.back().style != currentStyle_)
            paragraph.runs.push_back({ {}, currentStyle_ });
        return paragraph.runs.back();
    }

    void endParagraph()
    {
        finishParagraph(text_.back());
        // A paragraph's properties are fixed only when it ends, so a property set anywhere in it
        // applies to all of it.
        text_.emplace_back();
    }

    void finishParagraph(Paragraph& paragraph)
    {
        paragraph.alignment = state_.alignment;
        paragraph.tabStops = state_.tabStops;
        paragraph.style = resolvedStyle();
    }

    std::optional<QColor> colour(int index) const
    {
        // Index 0, negative or past the table means the default colour, as does an entry with no
        // components.
        if (index <= 0 || static_cast<std::size_t>(index) >= colours_.size())
            return std::nullopt;
        return colours_[static_cast<std::size_t>(index)];
    }

    TextStyle resolvedStyle() const
    {
        TextStyle style;
        // Font -1 means the \deff font; a number the table never named leaves the family empty.
        const auto font = fonts_.find(state_.font < 0 ? defaultFont_ : state_.font);
        if (font != fonts_.end())
            style.fontFamily = font->second;
        // Half-points to points: "\fs21" gives 10.5.
        style.pointSize = state_.halfPoints / 2.0;
        style.bold = state_.bold;
        style.italic = state_.italic;
        style.underline = state_.underline;
        style.foreground = colour(state_.foreground);
        style.background = colour(state_.background);
        return style;
    }

    QByteArrayView in_;
    qsizetype position_ = 0;
    GroupState state_;
    std::vector<GroupState> stack_;
    // Groups opened beyond kMaxDepth and not yet closed.
    int ignoredDepth_ = 0;
    bool ignorableNext_ = false;
    int skipCount_ = 0;
    // Set when the outermost group closes, so read does not finish the last paragraph again with
    // the state outside it.
    bool documentClosed_ = false;

    std::map<int, QString> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = 0;
    QString fontName_;
    std::vector<std::optional<QColor>> colours_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourHasComponents_ = false;

    RichText text_;
    TextStyle currentStyle_;
    // Starts dirty so the first text works out its style.
    bool styleDirty_ = true;
};

} // namespace

RichText readRtf(QByteArrayView rtf)
{
    return RtfReader(rtf).read();
}

} // namespace cashvane

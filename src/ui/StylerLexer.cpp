/*
 * Splits the text of a code pane into styled runs and answers completion and call-tip requests
 * from the same styler data. lexerData converts the core's definition into Qt types; setStyler
 * stores it, builds the keyword sets and assigns a look to the style numbers. Scintilla then calls
 * styleText for ranges that need styling, which reads the lines, walks them byte by byte and emits
 * runs in text order. Whether a line ends inside a block comment is kept in Scintilla's line
 * state, so styling can resume at a later line. StylerApis reads the lexer's current data at each
 * request and keeps no copy.
 */
#include "ui/StylerLexer.h"

#include "generators/Stylers.h"
#include "model/MessageFormat.h"
#include "model/Texts.h"
#include "ui/QtText.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <string>

namespace zentaric::ui {
namespace {

// The value stored as line state when a line ends inside a block comment; 0 means outside.
constexpr int kInBlockComment = 1;
// Must match the gap between FirstKeywordGroup and Preprocessor in the Style enum. String styles
// take 4 to 7, keyword groups 8 to 10, and Preprocessor is 11, so a fourth group would land on the
// preprocessor style.
constexpr int kMaxKeywordGroups = 3;
constexpr int kMaxQuotes = StylerLexer::FirstKeywordGroup - StylerLexer::FirstString;

// Bytes from 0x80 up count as letters, so a UTF-8 character of several bytes stays inside one
// word. The unsigned cast is needed because char may be signed, which would make those bytes
// negative.
bool isWordStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u >= 0x80;
}

bool isWordChar(char c) { return isWordStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// An empty token never matches. A styler without a line comment or hex prefix leaves that token
// empty, and a match of length zero would keep styleText from moving on.
bool startsAt(const QByteArray& text, qsizetype at, const QByteArray& token)
{
    return !token.isEmpty() && text.mid(at, token.size()) == token;
}

// Only blanks and tabs stand between the line's start and the position.
bool atLineHead(const QByteArray& text, qsizetype at)
{
    // Running off the front of the text counts as a line head too, which holds because styleText
    // fetches text from the start of a line.
    for (qsizetype k = at - 1; k >= 0 && text[k] != '\n' && text[k] != '\r'; --k)
        if (text[k] != ' ' && text[k] != '\t')
            return false;
    return true;
}

// Where a comment starts on the line, or the line's end.
qsizetype commentOrEnd(const QByteArray& text, qsizetype from, qsizetype lineEnd, const QByteArray& lineComment,
                       const QByteArray& blockOpen)
{
    for (qsizetype k = from; k < lineEnd; ++k)
        if (startsAt(text, k, lineComment) || startsAt(text, k, blockOpen))
            return k;
    return lineEnd;
}

} // namespace

StylerLexer::StylerLexer(QObject* parent) : QsciLexerCustom(parent) {}

// data_ is replaced first because the language name, the keyword sets and applyStyles are derived
// from it. The sets are stored in the form keywordStyle looks up: upper case when case does not
// matter.
void StylerLexer::setStyler(TStyler styler, bool caseSensitive, const QFont& font)
{
    styler_ = styler;
    caseSensitive_ = caseSensitive;
    data_ = lexerData(styler);
    languageName_ = data_.name.toUtf8();
    keywords_.clear();
    for (const auto& group : data_.keywordGroups) {
        QSet<QByteArray> words;
        for (const QByteArray& word : group.words)
            words.insert(caseSensitive ? word : word.toUpper());
        keywords_.push_back(std::move(words));
    }
    applyStyles(font);
    // Existing runs were styled under the previous data, so the document's styling is dropped and
    // has to be made anew. Without a pane attached there is nothing to drop.
    if (QsciScintilla* pane = editor())
        pane->SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
}

void StylerLexer::applyStyles(const QFont& font)
{
    const auto apply = [&](int style, const TLexerStyle& look) {
        QFont f = font;
        f.setBold(look.bold);
        f.setItalic(look.italic);
        setFont(f, style);
        setColor(look.color, style);
        setPaper(Qt::white, style);
    };
    // Style slots the current styler does not use are reset to a plain look, so no colour from the
    // previous styler remains in them.
    apply(Default, {});
    apply(Comment, data_.comment);
    apply(Number, data_.number);
    apply(Symbol, data_.symbol);
    for (int i = 0; i < kMaxQuotes; ++i)
        apply(FirstString + i, i < static_cast<int>(data_.quotes.size()) ? data_.quotes[static_cast<std::size_t>(i)].style
                                                                          : TLexerStyle{});
    for (int i = 0; i < kMaxKeywordGroups; ++i)
        apply(FirstKeywordGroup + i, i < static_cast<int>(data_.keywordGroups.size())
                                         ? data_.keywordGroups[static_cast<std::size_t>(i)].style
                                         : TLexerStyle{});
    apply(Preprocessor, data_.preprocessor);
}

// The returned pointer refers to languageName_ and holds only until the next setStyler; a
// temporary from toUtf8 would already be gone on return.
const char* StylerLexer::language() const { return languageName_.isEmpty() ? "Text" : languageName_.constData(); }

// String and keyword styles are numbered from 1 for display: style 5 is the second string style
// and style 9 the second keyword group. An empty result, as for Hidden, marks a style without a
// description.
QString StylerLexer::description(int style) const
{
    switch (style) {
    case Default: return qs(kUiText);
    case Comment: return qs(kUiKommentar);
    case Number: return qs(kUiZahl);
    case Symbol: return qs(kUiSymbol);
    case Preprocessor: return qs(kUiPraeprozessor);
    default: break;
    }
    if (style >= FirstString && style < FirstKeywordGroup)
        return qs(formatMessage(kUiStringStyle, {std::to_string(style - FirstString + 1)}));
    if (style >= FirstKeywordGroup && style < FirstKeywordGroup + kMaxKeywordGroups)
        return qs(formatMessage(kUiKeywordStyle, {std::to_string(style - FirstKeywordGroup + 1)}));
    return {};
}

// Returns the style of the first group that contains the word, so a word listed in two groups
// takes the earlier one; -1 means no keyword.
int StylerLexer::keywordStyle(const QByteArray& word) const
{
    const QByteArray key = caseSensitive_ ? word : word.toUpper();
    for (std::size_t i = 0; i < keywords_.size(); ++i)
        if (keywords_[i].contains(key))
            return FirstKeywordGroup + static_cast<int>(i);
    return -1;
}

// Widens the request to whole lines, takes up the state of the line before and covers the text
// with consecutive runs. The order of the tests in the loop decides which rule wins, and each
// branch must move i by exactly the length it passes to put, or later styles shift against the
// text.
void StylerLexer::styleText(int start, int end)
{
    QsciScintilla* pane = editor();
    if (!pane || end <= start)
        return;
    using Base = QsciScintillaBase;
    // Whole lines from the start of the first one, so the line state of the line before holds.
    const long lineCount = pane->SendScintilla(Base::SCI_GETLINECOUNT);
    const long firstLine = pane->SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    const long lastLine = pane->SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
    const long from = pane->SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    const long to = lastLine + 1 < lineCount
                        ? pane->SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine + 1))
                        : pane->SendScintilla(Base::SCI_GETLENGTH);
    // One extra byte takes the terminating zero that SCI_GETTEXTRANGE writes; chop removes it
    // again.
    QByteArray text(to - from + 1, '\0');
    pane->SendScintilla(Base::SCI_GETTEXTRANGE, from, to, text.data());
    text.chop(1);

    int state = firstLine > 0 ? static_cast<int>(pane->SendScintilla(Base::SCI_GETLINESTATE,
                                                                     static_cast<unsigned long>(firstLine - 1)))
                              : 0;
    long line = firstLine;
    startStyling(static_cast<int>(from));
    qsizetype at = 0;        // where the next run starts
    qsizetype lineStart = 0; // where the line of the next run starts
    const auto put = [&](qsizetype length, int style) {
        if (length <= 0)
            return;
        qsizetype shown = length;
        // With a limit of 100, a run from byte 90 to 120 of a line is split into 10 shown and 20
        // hidden bytes. A run that starts beyond the limit has its cut at its own start and is
        // hidden whole.
        if (shownLineLength_ > 0) {
            // The cut falls on a character's first byte: a character is shown whole or not at all.
            qsizetype cut = std::max(lineStart + shownLineLength_, at);
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back until
            // it stands on a first byte.
            while (cut > at && cut < at + length && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
                --cut;
            shown = std::min(length, cut - at);
        }
        if (shown > 0)
            setStyling(static_cast<int>(shown), style);
        if (shown < length)
            setStyling(static_cast<int>(length - shown), Hidden);
        at += length;
    };

    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype lineEnd = i;
        while (lineEnd < n && text[lineEnd] != '\n' && text[lineEnd] != '\r')
            ++lineEnd;
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            put(1, Symbol);
            lineStart = at;
            // The state is stored at the line feed only, so a CR LF pair advances the line counter
            // once.
            if (c == '\n')
                pane->SendScintilla(Base::SCI_SETLINESTATE, static_cast<unsigned long>(line++), static_cast<long>(state));
            ++i;
        } else if (state == kInBlockComment) {
            // The search may find a close on a later line. It counts only before lineEnd;
            // otherwise the rest of this line is comment and state carries on.
            const qsizetype close = text.indexOf(data_.blockCommentClose, i);
            if (close >= 0 && close < lineEnd) {
                put(close + data_.blockCommentClose.size() - i, Comment);
                i = close + data_.blockCommentClose.size();
                state = 0;
            } else {
                put(lineEnd - i, Comment);
                i = lineEnd;
            }
        } else if (c == '#' && data_.preprocessorLines && atLineHead(text, i)) {
            // The directive's run stops where a comment begins, so the next pass can style that
            // comment and set the block state.
            const qsizetype stop = commentOrEnd(text, i + 1, lineEnd, data_.lineComment, data_.blockCommentOpen);
            put(stop - i, Preprocessor);
            i = stop;
        } else if (startsAt(text, i, data_.lineComment)) {
            put(lineEnd - i, Comment);
            i = lineEnd;
        } else if (startsAt(text, i, data_.blockCommentOpen)) {
            put(data_.blockCommentOpen.size(), Comment);
            i += data_.blockCommentOpen.size();
            state = kInBlockComment;
        } else if (auto quote = std::find_if(data_.quotes.begin(), data_.quotes.end(),
                                             [c](const TLexerData::Quote& q) { return q.delimiter == c; });
                   quote != data_.quotes.end()) {
            // A string ends at the next same delimiter or, if unclosed, at the line's end. A
            // doubled delimiter needs no rule: "a""b" becomes two adjacent runs of the same style.
            const qsizetype close = text.indexOf(c, i + 1);
            const qsizetype stop = close >= 0 && close < lineEnd ? close + 1 : lineEnd;
            put(stop - i, FirstString + static_cast<int>(quote - data_.quotes.begin()));
            i = stop;
        } else if (startsAt(text, i, data_.hexPrefix) && i + data_.hexPrefix.size() < lineEnd &&
                   isHexDigit(text[i + data_.hexPrefix.size()]) && (i == 0 || !isWordChar(text[i - 1]))) {
            // Tested before plain digits. With 0x as prefix, 0x1F would otherwise split into the
            // number 0 and the word x1F.
            qsizetype j = i + data_.hexPrefix.size();
            while (j < lineEnd && isHexDigit(text[j]))
                ++j;
            put(j - i, Number);
            i = j;
        } else if (isDigit(c)) {
            qsizetype j = i;
            // Dots are taken without counting, so 3.14 and 1.2.3 are each one run.
            while (j < lineEnd && (isDigit(text[j]) || text[j] == '.'))
                ++j;
            put(j - i, Number);
            i = j;
        } else if (isWordStart(c) || (c == '#' && i + 1 < lineEnd && isWordStart(text[i + 1]))) {
            qsizetype j = i + 1;
            while (j < lineEnd && isWordChar(text[j]))
                ++j;
            // The word may include a leading '#', so a styler can list such a keyword with its
            // sign. If it is not listed, only the '#' is consumed here and the word gets its own
            // lookup on the next pass.
            const int style = keywordStyle(text.mid(i, j - i));
            if (style < 0 && c == '#') {
                // '#' alone is a symbol where the styler lists it; the word after it is styled on its own.
                put(1, data_.symbols.contains(c) ? Symbol : Default);
                ++i;
            } else {
                put(j - i, style < 0 ? Default : style);
                i = j;
            }
        } else {
            put(1, data_.symbols.contains(c) ? Symbol : Default);
            ++i;
        }
    }
}

StylerApis::StylerApis(StylerLexer* lexer) : QsciAbstractAPIs(lexer), lexer_(lexer) {}

// The last context entry is the word being typed. If it is empty, startsWith accepts each
// completion word; words already in the list are not added twice.
void StylerApis::updateAutoCompletionList(const QStringList& context, QStringList& list)
{
    if (context.isEmpty())
        return;
    const QString& typed = context.constLast();
    const Qt::CaseSensitivity cs = lexer_->caseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const QString& word : lexer_->data().completionWords)
        if (word.startsWith(typed, cs) && !list.contains(word))
            list << word;
}

QStringList StylerApis::callTips(const QStringList& context, int, QsciScintilla::CallTipsStyle, QList<int>& shifts)
{
    QStringList tips;
    // The context's last word is the one before the opening parenthesis.
    QString name;
    // Walks back from the end and takes the first entry that is not empty.
    for (auto it = context.crbegin(); it != context.crend() && name.isEmpty(); ++it)
        name = *it;
    if (name.isEmpty())
        return tips;
    // Comparing with the parenthesis attached keeps Foo from matching a hint for FooBar. Case is
    // ignored here even for a case-sensitive styler. shifts gets one entry per tip, so both lists
    // keep the same length.
    for (const QString& hint : lexer_->data().parameterHints)
        if (hint.startsWith(name + QLatin1Char('('), Qt::CaseInsensitive)) {
            tips << hint;
            shifts << 0;
        }
    return tips;
}

TLexerData lexerData(TStyler styler)
{
    const TStylerDef& def = stylerDefinition(styler);
    // The views carry their own length and need no terminating zero, so the size is always passed
    // along.
    const auto bytes = [](std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); };
    // A definition without a colour means black.
    const auto colour = [](std::string_view rgb) {
        return rgb.empty() ? QColor(Qt::black) : QColor(QString::fromLatin1(rgb.data(), static_cast<qsizetype>(rgb.size())));
    };
    const auto text = [](std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); };

    TLexerData data;
    data.name = text(def.name);
    data.lineComment = bytes(def.lineComment);
    data.blockCommentOpen = bytes(def.blockCommentStart);
    data.blockCommentClose = bytes(def.blockCommentEnd);
    data.hexPrefix = bytes(def.hexPrefix);
    data.comment = {colour(def.commentColour), false, def.commentItalic};
    data.number = {colour(def.numberColour), def.numberBold, false};
    // Delimiters longer than one character are left out because styleText compares single bytes.
    // The style number follows the position in data.quotes, not in the definition.
    for (const TStringDelimiter& quote : def.strings)
        if (quote.delimiter.size() == 1)
            data.quotes.push_back({quote.delimiter.front(), {colour(quote.colour), false, false}});
    data.symbols = bytes(def.symbols);
    data.symbol = {colour(def.symbolColour), false, false};
    for (const TKeywordGroup& group : def.keywords) {
        TLexerData::KeywordGroup g{{colour(group.colour), group.bold, false}, {}};
        for (std::string_view word : group.words)
            g.words << bytes(word);
        data.keywordGroups.push_back(std::move(g));
    }
    // The colour also acts as the switch: without one, '#' lines get no preprocessor run.
    data.preprocessorLines = !def.preprocessorColour.empty();
    data.preprocessor = {colour(def.preprocessorColour), false, false};
    for (std::string_view word : def.autoCompletion)
        data.completionWords << text(word);
    for (std::string_view hint : def.parameterHints)
        data.parameterHints << text(hint);
    return data;
}

} // namespace zentaric::ui

#include "compilers/Diagnostics.h"

#include "model/Texts.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zentaric {
namespace {

// A cursor over one line; every step either matches and moves on or leaves the cursor where it was.
class TScan {
public:
    TScan(std::string_view text, std::size_t pos = 0) : text_(text), pos_(pos) {}

    bool literal(std::string_view word)
    {
        if (!rest().starts_with(word))
            return false;
        pos_ += word.size();
        return true;
    }
    // A line or column number; more digits than any file has lines are no number.
    std::optional<std::size_t> number()
    {
        std::size_t end = pos_;
        std::size_t value = 0;
        while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9' && end - pos_ < 9)
            value = value * 10 + static_cast<std::size_t>(text_[end++] - '0');
        if (end == pos_ || (end < text_.size() && text_[end] >= '0' && text_[end] <= '9'))
            return std::nullopt;
        pos_ = end;
        return value;
    }
    // One of the words, the first that matches; its index.
    template <std::size_t N>
    std::optional<std::size_t> oneOf(const std::array<std::string_view, N>& words)
    {
        for (std::size_t i = 0; i < N; ++i)
            if (literal(words[i]))
                return i;
        return std::nullopt;
    }
    // Up to the next blank or colon, at least one character.
    std::optional<std::string_view> token()
    {
        const std::size_t end = std::min(text_.find_first_of(" \t:", pos_), text_.size());
        if (end == pos_)
            return std::nullopt;
        const std::string_view word = text_.substr(pos_, end - pos_);
        pos_ = end;
        return word;
    }
    std::string_view rest() const { return text_.substr(pos_); }

private:
    std::string_view text_;
    std::size_t pos_;
};

// GCC and Clang, javac: "file:line[:col]: error: text", lower case.
constexpr std::array<std::string_view, 4> kColonWords{"fatal error", "error", "warning", "note"};
constexpr std::array<TSeverity, 4> kColonSeverities{TSeverity::Error, TSeverity::Error, TSeverity::Warning,
                                                    TSeverity::Note};
// mcs and csc: "file(line,col): error CS0161: text".
constexpr std::array<std::string_view, 3> kMsWords{"fatal error", "error", "warning"};
constexpr std::array<TSeverity, 3> kMsSeverities{TSeverity::Error, TSeverity::Error, TSeverity::Warning};
// Free Pascal and dcc32: "file(line,col) Error: text".
constexpr std::array<std::string_view, 5> kPascalWords{"Error", "Fatal", "Warning", "Note", "Hint"};
constexpr std::array<TSeverity, 5> kPascalSeverities{TSeverity::Error, TSeverity::Error, TSeverity::Warning,
                                                     TSeverity::Note, TSeverity::Note};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Free Pascal's "(5000) " with -vq, dcc32's "E2003 ": moved from the text to the code.
void takePascalCode(TDiagnostic& d)
{
    std::string_view text = d.text;
    std::size_t end = 0;
    if (text.starts_with('(')) {
        end = text.find(") ");
        if (end == std::string_view::npos || end < 2)
            return;
        for (std::size_t i = 1; i < end; ++i)
            if (!isDigit(text[i]))
                return;
        d.code = std::string(text.substr(1, end - 1));
        d.text.erase(0, end + 2);
        return;
    }
    const bool letterCode = text.size() > 6 && std::string_view("EWHFX").find(text[0]) != std::string_view::npos &&
                            isDigit(text[1]) && isDigit(text[2]) && isDigit(text[3]) && isDigit(text[4]) &&
                            text[5] == ' ';
    if (letterCode) {
        d.code = std::string(text.substr(0, 5));
        d.text.erase(0, 6);
    }
}

// GCC's and Clang's option at the end ("[-Wunused-variable]", "[-Werror,-Wreturn-type]"),
// javac's lint category at the start ("[rawtypes] ").
void takeBracketCode(TDiagnostic& d)
{
    const std::string_view text = d.text;
    if (text.ends_with(']')) {
        const std::size_t open = text.rfind(" [-");
        if (open != std::string_view::npos) {
            d.code = std::string(text.substr(open + 2, text.size() - open - 3));
            d.text.resize(open);
            return;
        }
    }
    if (d.severity == TSeverity::Warning && text.starts_with('[')) {
        const std::size_t close = text.find("] ");
        if (close != std::string_view::npos && close > 1 && text.substr(1, close - 1).find(' ') == std::string_view::npos) {
            d.code = std::string(text.substr(1, close - 1));
            d.text.erase(0, close + 2);
        }
    }
}

// "(line)", "(line,col)" or csc's "(line,col,endLine,endCol)" from the cursor, which stands on "(".
bool parenthesisedPlace(TScan& scan, TDiagnostic& d)
{
    if (!scan.literal("("))
        return false;
    const auto line = scan.number();
    if (!line)
        return false;
    d.line = *line;
    if (scan.literal(",")) {
        const auto column = scan.number();
        if (!column)
            return false;
        d.column = *column;
        if (scan.literal(",")) {
            if (!scan.number() || !scan.literal(",") || !scan.number())
                return false;
        }
    }
    return scan.literal(")");
}

// Tries each "(" but the first character as the start of the place, the file standing before it
// (its name may hold parentheses of its own); readRest reads what follows the place and says
// whether the line is a message.
template <class ReadRest>
std::optional<TDiagnostic> afterParenthesisedPlace(std::string_view line, ReadRest readRest)
{
    for (std::size_t open = line.find('(', 1); open != std::string_view::npos; open = line.find('(', open + 1)) {
        TDiagnostic d;
        TScan scan(line, open);
        if (!parenthesisedPlace(scan, d) || !readRest(scan, d))
            continue;
        // Only now: a line of a megabyte with a place at every step must not copy itself each time.
        d.file = std::string(line.substr(0, open));
        return d;
    }
    return std::nullopt;
}

// mcs and csc: "): error CS0161: text"; Free Pascal and dcc32: ") Error: text".
std::optional<TDiagnostic> parenthesisedForm(std::string_view line)
{
    return afterParenthesisedPlace(line, [](TScan& scan, TDiagnostic& d) {
        if (scan.literal(": ")) {
            const auto word = scan.oneOf(kMsWords);
            const auto code = word && scan.literal(" ") ? scan.token() : std::nullopt;
            if (!code || !scan.literal(": "))
                return false;
            d.severity = kMsSeverities[*word];
            d.code = std::string(*code);
            d.text = std::string(scan.rest());
            return true;
        }
        const auto word = scan.literal(" ") ? scan.oneOf(kPascalWords) : std::nullopt;
        if (!word || !scan.literal(": "))
            return false;
        d.severity = kPascalSeverities[*word];
        d.text = std::string(scan.rest());
        takePascalCode(d);
        return true;
    });
}

// The Delphi IDE's form, also written by dcc32 for it: "[Error] file(line): text",
// "[dcc32 Fatal Error] file(line): F2063 text".
std::optional<TDiagnostic> bracketedForm(std::string_view line)
{
    if (!line.starts_with('['))
        return std::nullopt;
    const std::size_t close = line.find("] ");
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view kind = line.substr(1, close - 1);
    TSeverity severity = TSeverity::Error;
    if (kind.ends_with("Warning"))
        severity = TSeverity::Warning;
    else if (kind.ends_with("Hint") || kind.ends_with("Note"))
        severity = TSeverity::Note;
    else if (!kind.ends_with("Error") && !kind.ends_with("Fatal"))
        return std::nullopt;
    return afterParenthesisedPlace(line.substr(close + 2), [severity](TScan& scan, TDiagnostic& d) {
        if (!scan.literal(": "))
            return false;
        d.severity = severity;
        d.text = std::string(scan.rest());
        takePascalCode(d);
        return true;
    });
}

// GCC, Clang and javac: "file:line:col: error: text", "file:line: error: text". The file may hold
// colons of its own (a Windows drive): each colon followed by a number is tried.
std::optional<TDiagnostic> colonForm(std::string_view line)
{
    for (std::size_t colon = line.find(':', 1); colon != std::string_view::npos; colon = line.find(':', colon + 1)) {
        TDiagnostic d;
        TScan scan(line, colon + 1);
        const auto lineNumber = scan.number();
        if (!lineNumber)
            continue;
        d.line = *lineNumber;
        if (scan.rest().size() > 1 && scan.rest()[0] == ':' && isDigit(scan.rest()[1])) {
            scan.literal(":");
            const auto column = scan.number();
            if (!column)
                continue;
            d.column = *column;
        }
        if (!scan.literal(": "))
            continue;
        const auto word = scan.oneOf(kColonWords);
        if (!word || !scan.literal(":"))
            continue;
        scan.literal(" ");
        d.severity = kColonSeverities[*word];
        d.file = std::string(line.substr(0, colon));
        d.text = std::string(scan.rest());
        takeBracketCode(d);
        return d;
    }
    return std::nullopt;
}

// Messages about no file: javac's "error: file not found: X", mcs's "error CS2001: ...", Free
// Pascal's "Fatal: Compilation aborted", GCC's "cc1plus: fatal error: ...". Notes and hints of
// this kind are chatter ("Hint: Start of reading config file") and are left out.
std::optional<TDiagnostic> placelessForm(std::string_view line)
{
    TDiagnostic d;
    TScan scan(line);
    if (const auto word = scan.oneOf(kMsWords)) {
        d.severity = kMsSeverities[*word];
        if (scan.literal(": ")) {
            d.text = std::string(scan.rest());
            takeBracketCode(d);
            return d;
        }
        const auto code = scan.literal(" ") ? scan.token() : std::nullopt;
        if (!code || !scan.literal(": "))
            return std::nullopt;
        d.code = std::string(*code);
        d.text = std::string(scan.rest());
        return d;
    }
    if (const auto word = scan.oneOf(kPascalWords)) {
        d.severity = kPascalSeverities[*word];
        if (d.severity == TSeverity::Note || !scan.literal(": "))
            return std::nullopt;
        d.text = std::string(scan.rest());
        takePascalCode(d);
        return d;
    }
    // A program's name: "g++: error: ...", "cc1plus: fatal error: ...", "clang: error: ...".
    const auto program = scan.token();
    const auto isProgramCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '+' || c == '-' ||
               c == '.';
    };
    if (!program || !std::all_of(program->begin(), program->end(), isProgramCharacter) || !scan.literal(": "))
        return std::nullopt;
    const auto word = scan.oneOf(kColonWords);
    if (!word || *word == 3 || !scan.literal(": "))
        return std::nullopt;
    d.severity = kColonSeverities[*word];
    d.text = std::string(scan.rest());
    takeBracketCode(d);
    return d;
}

std::optional<TDiagnostic> diagnosticOf(std::string_view line)
{
    // Source lines, carets and the details of a message are indented; a file name never is.
    if (line.empty() || line.front() == ' ' || line.front() == '\t')
        return std::nullopt;
    if (auto d = bracketedForm(line))
        return d;
    if (auto d = parenthesisedForm(line))
        return d;
    if (auto d = colonForm(line))
        return d;
    return placelessForm(line);
}

// javac and Clang show the line a message is about and a caret below it; GCC does the same
// behind a gutter ("   12 |   ^~~"). The index of the caret, when the line is one.
std::optional<std::size_t> caretIndex(std::string_view line)
{
    std::size_t start = 0;
    if (const std::size_t bar = line.find('|'); bar != std::string_view::npos) {
        if (line.substr(0, bar).find_first_not_of(" 0123456789") != std::string_view::npos)
            return std::nullopt;
        start = bar + 1;
    }
    const std::size_t caret = line.find('^', start);
    if (caret == std::string_view::npos || line.find_first_not_of(" \t^~", start) != std::string_view::npos)
        return std::nullopt;
    return caret;
}

std::vector<std::string_view> splitLines(std::string_view output)
{
    std::vector<std::string_view> lines;
    while (!output.empty()) {
        const std::size_t end = output.find('\n');
        std::string_view line = output.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        output.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::vector<TDiagnostic> readDiagnostics(std::string_view output, bool startsCut)
{
    if (startsCut) {
        const std::size_t end = output.find('\n');
        output.remove_prefix(end == std::string_view::npos ? output.size() : end + 1);
    }
    const std::vector<std::string_view> lines = splitLines(output);
    std::vector<TDiagnostic> diagnostics;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<TDiagnostic> d = diagnosticOf(lines[i]);
        if (!d)
            continue;
        // The shown source line may look like anything, a message included: it is passed over
        // together with its caret. javac gives the column only there.
        if (i + 2 < lines.size()) {
            if (const auto caret = caretIndex(lines[i + 2])) {
                if (d->column == 0 && lines[i + 2].find('|') == std::string_view::npos)
                    d->column = *caret + 1;
                i += 2;
            }
        }
        diagnostics.push_back(std::move(*d));
    }
    return diagnostics;
}

std::string_view severityName(TSeverity severity)
{
    switch (severity) {
    case TSeverity::Error:
        return kSeverityError;
    case TSeverity::Warning:
        return kSeverityWarning;
    case TSeverity::Note:
        break;
    }
    return kSeverityNote;
}

} // namespace zentaric

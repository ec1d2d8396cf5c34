#include "model/NameChecks.h"

#include "base/TextCoding.h"
#include "model/MessageFormat.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace zentaric {
namespace {

struct TLetterRange {
    char32_t first;
    char32_t last;
};

constexpr TLetterRange kLetters[] = {
#include "model/UnicodeLetters.inc"
};

constexpr bool isAsciiLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool isLetter(const TNameRules& rules, char32_t c)
{
    if (rules.dollarIsLetter && c == '$')
        return true;
    return rules.letters == TNameRules::Letters::Ascii ? isAsciiLetter(c) : isUnicodeLetter(c);
}

bool isIdentifier(const TNameRules& rules, std::string_view name)
{
    if (name.empty() || name == "_")
        return false;
    bool first = true;
    for (std::size_t pos = 0; pos < name.size(); first = false) {
        const std::optional<char32_t> c = decodeUtf8(name, pos);
        if (!c)
            return false;
        const bool letter = isLetter(rules, *c);
        if (first) {
            if (!letter && !(*c == '_' && !rules.startsWithLetter))
                return false;
        } else if (!letter && *c != '_' && !isDigit(*c)) {
            return false;
        }
    }
    return true;
}

// The identifier inside an escaped name ("@class", "[End]"), if the name is one.
std::optional<std::string_view> escapedIdentifier(const TNameRules& rules, std::string_view name)
{
    std::string_view inner;
    if (rules.escape == TNameRules::Escape::At && name.starts_with('@'))
        inner = name.substr(1);
    else if (rules.escape == TNameRules::Escape::Brackets && name.size() >= 2 && name.front() == '[' &&
             name.back() == ']')
        inner = name.substr(1, name.size() - 2);
    else
        return std::nullopt;
    if (!isIdentifier(rules, inner))
        return std::nullopt;
    return inner;
}

// ASCII and the Latin-1 letters À–Þ (but not ×) folded to lower case.
std::string foldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = decodeUtf8(text, pos);
        if (!c) {
            out += text[pos++];
            continue;
        }
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 0xC0 && *c <= 0xDE && *c != 0xD7))
            appendUtf8(out, *c + 0x20);
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

std::string caseKey(const TNameRules& rules, std::string_view name)
{
    return rules.ignoresCase ? foldCase(name) : std::string(name);
}

bool isBlank(std::string_view name) { return name.find_first_not_of(' ') == std::string_view::npos; }

class TReservedWords {
public:
    explicit TReservedWords(const TNameRules& rules) : rules_(rules)
    {
        for (std::string_view word : rules.reservedWords)
            words_.insert(caseKey(rules, word));
    }
    bool contains(std::string_view name) const { return words_.contains(caseKey(rules_, name)); }

private:
    const TNameRules& rules_;
    std::unordered_set<std::string> words_;
};

// Built once for each of the known rule sets, which live for the whole run; nullptr for other rules.
const TReservedWords* knownReservedWords(const TNameRules& rules)
{
    static const std::unordered_map<const TNameRules*, TReservedWords> sets = [] {
        std::unordered_map<const TNameRules*, TReservedWords> all;
        for (const TNameRules* r : knownNameRules())
            all.try_emplace(r, *r);
        return all;
    }();
    const auto it = sets.find(&rules);
    return it == sets.end() ? nullptr : &it->second;
}

// A finding quotes at most this many characters of a name: a name of megabytes is not printed whole.
constexpr std::size_t kQuotedCharacters = 100;

// A name's control characters would break the one line a finding is printed on.
std::string shown(std::string_view name) { return displayText(name, kQuotedCharacters); }

class TNameChecker {
public:
    TNameChecker(const TNameRules& rules, std::string_view languageCaption)
        : rules_(rules), reserved_(knownReservedWords(rules)), languageCaption_(languageCaption)
    {
        if (!reserved_)
            reserved_ = &ownReserved_.emplace(rules);
    }

    // The first of: missing, not an identifier, reserved. Returns the name the duplicate rule
    // compares, or nullopt for a missing name.
    std::optional<std::string_view> checkForm(TNamePlace place, int index, std::string_view name)
    {
        if (isBlank(name)) {
            add(place, index, kNameMissing);
            return std::nullopt;
        }
        if (const auto inner = escapedIdentifier(rules_, name))
            return inner;
        if (!isIdentifier(rules_, name))
            add(place, index, formatMessage(kNotAnIdentifier, {shown(name), languageCaption_}));
        else if (reserved_->contains(name))
            add(place, index, formatMessage(kReservedWord, {shown(name), languageCaption_}));
        return name;
    }

    // Properties and events clash with any earlier member, methods only with earlier properties and
    // events: methods of one name are overloads.
    void checkDuplicate(TNamePlace place, int index, std::string_view name, std::string_view compared)
    {
        TSeen& seen = seen_[caseKey(rules_, compared)];
        const bool clash = place == TNamePlace::Method ? seen.propertyOrEvent : seen.propertyOrEvent || seen.method;
        if (clash)
            add(place, index, formatMessage(kNameTwice, {shown(name)}));
        (place == TNamePlace::Method ? seen.method : seen.propertyOrEvent) = true;
    }

    void add(TNamePlace place, int index, std::string text) { findings_.push_back({place, index, std::move(text)}); }
    std::vector<TNameFinding> take() { return std::move(findings_); }

private:
    struct TSeen {
        bool propertyOrEvent = false;
        bool method = false;
    };

    const TNameRules& rules_;
    std::optional<TReservedWords> ownReserved_;
    const TReservedWords* reserved_;
    std::string languageCaption_;
    std::unordered_map<std::string, TSeen> seen_;
    std::vector<TNameFinding> findings_;
};

// "Get"/"Set" + property name -> the first property with that accessor, numbered from 1.
std::unordered_map<std::string, int> accessorNames(const std::vector<TPropertyEntry>& properties)
{
    std::unordered_map<std::string, int> names;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (hasGetter(properties[i].access))
            names.try_emplace("Get" + properties[i].name, number);
        if (hasSetter(properties[i].access))
            names.try_emplace("Set" + properties[i].name, number);
    }
    return names;
}

// Reads an import or a namespace token by token: identifiers under the language's rules (escaped
// ones too) and the punctuation between them, blanks allowed between tokens. Anything else, a line
// break or control character above all, ends the reading without a match.
class TImportReader {
public:
    TImportReader(const TNameRules& rules, std::string_view text)
        : rules_(rules), text_(text), stops_(rules.escape == TNameRules::Escape::Brackets ? kStops : kStopsAndBrackets)
    {
    }

    std::size_t position() const { return pos_; }
    void rewind(std::size_t pos) { pos_ = pos; }
    bool atEnd()
    {
        skipBlanks();
        return pos_ == text_.size();
    }
    bool token(std::string_view punctuation)
    {
        skipBlanks();
        if (!text_.substr(pos_).starts_with(punctuation))
            return false;
        pos_ += punctuation.size();
        return true;
    }
    // A word of the language ("static", "Of") followed by a blank.
    bool keyword(std::string_view word)
    {
        skipBlanks();
        const std::string_view rest = text_.substr(pos_);
        if (rest.size() <= word.size() || rest[word.size()] != ' ' ||
            caseKey(rules_, rest.substr(0, word.size())) != caseKey(rules_, word))
            return false;
        pos_ += word.size();
        return true;
    }
    bool identifier()
    {
        skipBlanks();
        const std::string_view rest = text_.substr(pos_);
        const std::string_view word = rest.substr(0, rest.find_first_of(stops_));
        if (!isIdentifier(rules_, word) && !escapedIdentifier(rules_, word))
            return false;
        pos_ += word.size();
        return true;
    }
    // identifier (separator identifier)*
    bool path(std::string_view separator)
    {
        if (!identifier())
            return false;
        while (token(separator))
            if (!identifier())
                return false;
        return true;
    }
    // "global::" or an extern alias before a C# name.
    void qualifier()
    {
        const std::size_t start = pos_;
        if (!(identifier() && token("::")))
            rewind(start);
    }
    // A type as an alias names it: a dotted path whose parts may take type arguments, which are
    // types again; C# writes "<T, U>", Visual Basic "(Of T, U)".
    bool type(int depth = 0)
    {
        if (depth > kMaxTypeDepth)
            return false;
        qualifier();
        do {
            if (!identifier() || !typeArguments(depth))
                return false;
        } while (token("."));
        if (rules_.escape != TNameRules::Escape::Brackets) {
            while (token("["))
                while (!token("]"))
                    if (!token(","))
                        return false;
            token("?");
        }
        return true;
    }

private:
    static constexpr std::string_view kStops = " .:,;<>()=*\"";
    static constexpr std::string_view kStopsAndBrackets = " .:,;<>()=*\"[]?";
    static constexpr int kMaxTypeDepth = 16;

    bool typeArguments(int depth)
    {
        const bool basic = rules_.escape == TNameRules::Escape::Brackets;
        const std::size_t start = pos_;
        if (!(basic ? token("(") && keyword("Of") : token("<"))) {
            rewind(start);
            return true;
        }
        do {
            if (!type(depth + 1))
                return false;
        } while (token(","));
        return token(basic ? ")" : ">");
    }
    void skipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }

    const TNameRules& rules_;
    std::string_view text_;
    std::string_view stops_;
    std::size_t pos_ = 0;
};

bool isControlFree(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<char32_t> c = decodeUtf8(text, pos);
        if (!c || !isShownInMessages(*c) || *c == '\t')
            return false;
    }
    return true;
}

// What "#include" reads as a file of the design: "<name>" or "\"name\"" (a bare name is written as
// "<name>"), where the name is relative and never climbs out with "..", so that no document can make
// the compiler read /etc/shadow or /dev/zero.
bool isHeaderName(std::string_view include)
{
    std::string_view name = include;
    char close = '>';
    if (include.starts_with('<') || include.starts_with('"')) {
        close = include.front() == '<' ? '>' : '"';
        if (include.size() < 2 || include.back() != close)
            return false;
        name = include.substr(1, include.size() - 2);
    }
    if (isBlank(name) || name.find(close) != std::string_view::npos || !isControlFree(name))
        return false;
    const bool driveLetter = name.size() >= 2 && isAsciiLetter(static_cast<unsigned char>(name[0])) && name[1] == ':';
    if (name.front() == '/' || name.front() == '\\' || driveLetter)
        return false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// <xmlns="uri"> or <xmlns:prefix="uri">, Visual Basic's XML namespace import.
bool isXmlNamespaceImport(TImportReader& reader, std::string_view text)
{
    if (!reader.token("<xmlns"))
        return false;
    if (reader.token(":") && !reader.identifier())
        return false;
    if (!reader.token("=") || !reader.token("\""))
        return false;
    const std::size_t uriEnd = text.find('"', reader.position());
    if (uriEnd == std::string_view::npos || !isControlFree(text.substr(reader.position(), uriEnd - reader.position())))
        return false;
    reader.rewind(uriEnd + 1);
    return reader.token(">");
}

// "Alias = Type"; the reader stays where it was when the text is none.
bool isAlias(TImportReader& reader)
{
    const std::size_t start = reader.position();
    if (reader.identifier() && reader.token("="))
        return reader.type();
    reader.rewind(start);
    return false;
}

bool isBasicImportClause(TImportReader& reader, std::string_view text)
{
    const std::size_t start = reader.position();
    if (isXmlNamespaceImport(reader, text))
        return true;
    reader.rewind(start);
    return isAlias(reader) || reader.path(".");
}

bool isImport(const TNameRules& rules, std::string_view text)
{
    TImportReader reader(rules, text);
    switch (rules.imports) {
    case TNameRules::Imports::NotWritten: return true;
    case TNameRules::Imports::CppInclude: return isHeaderName(text);
    case TNameRules::Imports::CSharpUsing: {
        // using N.M; using static T; using A = T;
        const std::size_t start = reader.position();
        bool read = false;
        if (reader.keyword("static"))
            read = reader.type();
        else if (isAlias(reader))
            read = true;
        else {
            reader.rewind(start);
            reader.qualifier();
            read = reader.path(".");
        }
        return read && reader.atEnd();
    }
    case TNameRules::Imports::VBImports:
        // Imports N.M, A = T, <xmlns:p="uri">: clauses separated by commas.
        do {
            if (!isBasicImportClause(reader, text))
                return false;
        } while (reader.token(","));
        return reader.atEnd();
    case TNameRules::Imports::JavaImport:
        // import a.b.C; import a.b.*; import static a.b.C.m; import static a.b.C.*;
        reader.keyword("static");
        if (!reader.identifier())
            return false;
        while (reader.token("."))
            if (reader.token("*"))
                break;
            else if (!reader.identifier())
                return false;
        return reader.atEnd();
    }
    return false;
}

bool isNamespace(const TNameRules& rules, std::string_view text)
{
    if (text.empty() || rules.namespacePath == TNameRules::Namespace::NotWritten)
        return true; // none is written
    TImportReader reader(rules, text);
    return reader.path(rules.namespacePath == TNameRules::Namespace::Scoped ? "::" : ".") && reader.atEnd();
}

// "Kein", "KEIN": "kein" in another case, which the generators take for a type.
bool foldsToNoReturn(std::string_view type)
{
    const std::string_view none = kNoReturn;
    return type.size() == none.size() && std::equal(type.begin(), type.end(), none.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
           });
}

} // namespace

bool isUnicodeLetter(char32_t codePoint)
{
    const auto* it = std::upper_bound(std::begin(kLetters), std::end(kLetters), codePoint,
                                      [](char32_t c, const TLetterRange& r) { return c < r.first; });
    return it != std::begin(kLetters) && codePoint <= std::prev(it)->last;
}

std::vector<TNameFinding> nameFindings(const TClassModel& model, const TNameRules& rules,
                                       std::string_view languageCaption)
{
    TNameChecker checker(rules, languageCaption);
    checker.checkForm(TNamePlace::ClassName, 0, model.className);

    const auto member = [&](TNamePlace place, std::size_t row, const std::string& name) {
        const int index = static_cast<int>(row);
        if (const auto compared = checker.checkForm(place, index, name))
            checker.checkDuplicate(place, index, name, *compared);
    };
    for (std::size_t i = 0; i < model.properties.size(); ++i)
        member(TNamePlace::Property, i, model.properties[i].name);

    std::unordered_map<std::string, int> accessors;
    if (rules.checksAccessors)
        accessors = accessorNames(model.properties);
    for (std::size_t i = 0; i < model.methods.size(); ++i) {
        const std::string& name = model.methods[i].name;
        member(TNamePlace::Method, i, name);
        if (const auto it = accessors.find(name); it != accessors.end())
            checker.add(TNamePlace::Method, static_cast<int>(i),
                        formatMessage(kAccessorTaken, {shown(name), std::to_string(it->second)}));
    }
    if (rules.checksEvents) {
        for (std::size_t i = 0; i < model.events.size(); ++i)
            member(TNamePlace::Event, i, model.events[i].name);
    }
    std::vector<TNameFinding> findings = checker.take();
    std::vector<TNameFinding> imports = importFindings(model, rules, languageCaption);
    findings.insert(findings.end(), std::make_move_iterator(imports.begin()), std::make_move_iterator(imports.end()));
    return findings;
}

std::vector<TNameFinding> importFindings(const TClassModel& model, const TNameRules& rules,
                                         std::string_view languageCaption)
{
    std::vector<TNameFinding> findings;
    if (!isNamespace(rules, model.namespaceName))
        findings.push_back({TNamePlace::Namespace, 0,
                            formatMessage(kNotANamespace, {shown(model.namespaceName), languageCaption})});
    for (std::size_t i = 0; i < model.imports.size(); ++i) {
        const std::string& import = model.imports[i];
        if (isImport(rules, import))
            continue;
        std::string text = rules.imports == TNameRules::Imports::CppInclude
                               ? formatMessage(kNotAHeaderName, {shown(import)})
                               : formatMessage(kNotAnImport, {shown(import), languageCaption});
        findings.push_back({TNamePlace::Import, static_cast<int>(i), std::move(text)});
    }
    return findings;
}

std::vector<TNameFinding> compileFindings(const TClassModel& model, const TNameRules& rules,
                                          std::string_view languageCaption)
{
    std::vector<TNameFinding> out;
    const std::string caption(languageCaption);
    if (rules.propertyNeedsAccessor) {
        for (std::size_t i = 0; i < model.properties.size(); ++i) {
            const std::string& access = model.properties[i].access;
            if (!hasGetter(access) && !hasSetter(access))
                out.push_back({TNamePlace::Property, static_cast<int>(i),
                               formatMessage(kNoAccessor, {shown(access), caption})});
        }
    }
    for (std::size_t i = 0; i < model.methods.size(); ++i) {
        const std::string& type = model.methods[i].returnType;
        if (type.find_first_not_of(" \t") == std::string::npos)
            out.push_back({TNamePlace::Method, static_cast<int>(i), kReturnTypeMissing});
        else if (type != kNoReturn && foldsToNoReturn(type))
            out.push_back({TNamePlace::Method, static_cast<int>(i),
                           formatMessage(kNoReturnMiswritten, {shown(type), caption, kNoReturn})});
    }
    return out;
}

std::string findingPlace(const TNameFinding& finding)
{
    const std::string number = std::to_string(finding.index + 1);
    switch (finding.place) {
    case TNamePlace::ClassName: return kPlaceClassName;
    case TNamePlace::Property: return formatMessage(kPlaceProperty, {number});
    case TNamePlace::Method: return formatMessage(kPlaceMethod, {number});
    case TNamePlace::Event: return formatMessage(kPlaceEvent, {number});
    case TNamePlace::Namespace: return kPlaceNamespace;
    case TNamePlace::Import: return formatMessage(kPlaceImport, {number});
    }
    return {};
}

std::string findingLine(const TNameFinding& finding)
{
    return formatMessage(kFindingLine, {findingPlace(finding), finding.text});
}

} // namespace zentaric

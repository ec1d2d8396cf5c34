/*
 * Turns the raw bytes of a document into UTF-8 text and checks that text in two separate passes.
 * decodeDocumentText chooses the encoding from the first bytes or the XML declaration, converts
 * where needed and then looks for the first character XML does not allow. scanMarkup expects text
 * that is already decoded; in one forward pass it checks references, refuses a DOCTYPE and limits
 * nesting depth and node count, leaving other syntax errors to the parser. A fault found while
 * converting comes with the text decoded so far, and its offset counts bytes of the UTF-8 text,
 * not of the input.
 */
#include "documents/DocumentText.h"

#include "base/ByteLanes.h"
#include "base/TextCoding.h"
#include "model/MessageFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace zentaric {
namespace {

enum class Encoding { Utf8, Latin1, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Unsupported };

// The defaults are what detect returns when neither the first bytes nor a declaration says
// anything: UTF-8 with no mark to drop. declaredName keeps the document's own spelling, which the
// message about an unsupported encoding shows.
struct Detected {
    Encoding encoding = Encoding::Utf8;
    std::size_t markLength = 0;
    std::string declaredName;
};

// substr cuts the count to what is there, so an s shorter than the prefix compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string lowerCase(std::string_view s)
{
    std::string out(s);
    // tolower is undefined for negative values, so each char goes through unsigned char first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The value of the declaration's encoding, if the document starts with a declaration that has one.
std::optional<std::string_view> declaredEncoding(std::string_view bytes)
{
    // The white space after "<?xml" is required, so that "<?xml-stylesheet" is not taken for the
    // declaration. The size check comes before the read of bytes[5].
    if (!startsWith(bytes, "<?xml") || bytes.size() < 6 || !isSpace(bytes[5]))
        return std::nullopt;
    const std::size_t end = bytes.find("?>");
    const std::string_view declaration = bytes.substr(0, end);
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return std::nullopt;
    at += 8;
    while (at < declaration.size() && isSpace(declaration[at]))
        ++at;
    if (at >= declaration.size() || declaration[at] != '=')
        return std::nullopt;
    ++at;
    while (at < declaration.size() && isSpace(declaration[at]))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return std::nullopt;
    // The value ends at the same kind of quote that opened it; the other kind may stand inside.
    const char quote = declaration[at++];
    const std::size_t close = declaration.find(quote, at);
    if (close == std::string_view::npos)
        return std::nullopt;
    // The result is a view into bytes; detect copies it into a string before returning.
    return declaration.substr(at, close - at);
}

Detected detect(std::string_view bytes)
{
    struct Mark {
        std::string_view bytes;
        Encoding encoding;
        bool isMark; // a byte-order mark, dropped; otherwise the first characters "<" or "<?"
    };
    using namespace std::string_view_literals;
    // The order matters: the UTF-32LE mark begins with the UTF-16LE mark, and "<" with three nulls
    // begins with "<" and one null, so the longer pattern must come first. The sv literals keep
    // the null characters, where a plain C string would end at the first one.
    static constexpr std::array marks{
        Mark{"\x00\x00\xFE\xFF"sv, Encoding::Utf32BE, true}, Mark{"\xFF\xFE\x00\x00"sv, Encoding::Utf32LE, true},
        Mark{"\xFE\xFF"sv, Encoding::Utf16BE, true},         Mark{"\xFF\xFE"sv, Encoding::Utf16LE, true},
        Mark{"\xEF\xBB\xBF"sv, Encoding::Utf8, true},        Mark{"\x00\x00\x00<"sv, Encoding::Utf32BE, false},
        Mark{"<\x00\x00\x00"sv, Encoding::Utf32LE, false},   Mark{"\x00<"sv, Encoding::Utf16BE, false},
        Mark{"<\x00"sv, Encoding::Utf16LE, false},
    };
    for (const Mark& m : marks) {
        // A match here wins over any declaration. When the pattern is the document's own "<", the
        // mark length is 0 so that the character stays in the text.
        if (startsWith(bytes, m.bytes))
            return {m.encoding, m.isMark ? m.bytes.size() : 0, {}};
    }
    const auto name = declaredEncoding(bytes);
    if (!name)
        return {};
    // ASCII is a subset of UTF-8 and needs no case of its own. UTF-16 and UTF-32 names are absent:
    // a declaration that could be read here byte by byte contradicts them, so they end as
    // Unsupported.
    static constexpr std::array<std::pair<std::string_view, Encoding>, 9> known{{
        {"utf-8", Encoding::Utf8},
        {"utf8", Encoding::Utf8},
        {"us-ascii", Encoding::Utf8},
        {"ascii", Encoding::Utf8},
        {"iso-8859-1", Encoding::Latin1},
        {"iso_8859-1", Encoding::Latin1},
        {"iso8859-1", Encoding::Latin1},
        {"latin1", Encoding::Latin1},
        {"l1", Encoding::Latin1},
    }};
    const std::string lower = lowerCase(*name);
    for (const auto& [known_name, encoding] : known) {
        if (lower == known_name)
            return {encoding, 0, std::string(*name)};
    }
    return {Encoding::Unsupported, 0, std::string(*name)};
}

TDocumentText fault(std::string text, std::string reason, std::size_t offset)
{
    return {std::move(text), TTextFault{std::move(reason), offset}};
}

// Surrogate pairs are joined and lone halves refused, so appendUtf8 gets no surrogate. The
// reserved size is an estimate: ASCII needs half of it, while other characters can take three
// bytes for two.
TDocumentText fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        // A low half is valid only after a high one, and the branch below consumes it there; met
        // here, it stands alone.
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return fault(std::move(out), kBadUtf16Surrogate, out.size());
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // When fewer than two bytes follow the high half, low becomes 0 and fails the range
            // check, so a pair cut off by the end is reported as a bad surrogate.
            const char32_t low = i + 3 < bytes.size() ? unit(i + 2) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                return fault(std::move(out), kBadUtf16Surrogate, out.size());
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of i skips the low half, and the loop adds its own two.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        appendUtf8(out, cp);
    }
    // An odd length leaves one byte over: with 5 bytes the loop ends at i = 4.
    if (i != bytes.size())
        return fault(std::move(out), kTruncatedUtf16, out.size());
    return {std::move(out), std::nullopt};
}

TDocumentText fromUtf32(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    std::size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        char32_t cp = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // The most significant byte is taken first in both orders: little-endian 3C 00 00 00
            // is read from index 3 down to 0 and gives 0x3C.
            const auto b = static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
            cp = cp << 8 | b;
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return fault(std::move(out), kBadUtf32Character, out.size());
        appendUtf8(out, cp);
    }
    if (i != bytes.size())
        return fault(std::move(out), kTruncatedUtf32, out.size());
    return {std::move(out), std::nullopt};
}

TLanes16 highLanes(TBytes16 bytes) { return bytes >= 0x80; }

// Each hit restarts the search one byte further. The count is the exact growth of the text in
// fromLatin1, and 0 means the bytes are ASCII and need no conversion.
std::size_t highBytes(std::string_view bytes)
{
    std::size_t high = 0;
    for (std::size_t pos = findFirst(bytes.data(), bytes.size(), 0, highLanes); pos < bytes.size();
         pos = findFirst(bytes.data(), bytes.size(), pos + 1, highLanes))
        ++high;
    return high;
}

// Every byte above 0x7F becomes two; the text is sized once and written in place.
std::string fromLatin1(std::string_view bytes, std::size_t high)
{
    // high must be the exact count from highBytes: the loop writes through a bare pointer without
    // a bound check, and a smaller value would let it run past the end.
    std::string out(bytes.size() + high, '\0');
    char* o = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            *o++ = c;
        } else {
            *o++ = static_cast<char>(0xC0 | (b >> 6));
            *o++ = static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

// The first byte sequence that is not UTF-8 or character that XML does not allow. Markup and
// names are ASCII: those bytes are checked without decoding.
std::optional<TTextFault> characterFault(std::string_view text)
{
    // Below 0x20 but a tab or a line end, or above 0x7F.
    const auto needsLook = [](TBytes16 b) -> TLanes16 {
        // The subtraction wraps within a byte, so one comparison covers both ranges: 0x1F becomes
        // 0xFF and 0x80 becomes 0x60, both caught, while 0x20 becomes 0 and 0x7F becomes 0x5F.
        return (static_cast<TBytes16>(b - 0x20) >= 0x60) & (b != '\t') & (b != '\n') & (b != '\r');
    };
    for (std::size_t pos = findFirst(text.data(), text.size(), 0, needsLook); pos < text.size();
         pos = findFirst(text.data(), text.size(), pos, needsLook)) {
        // decodeUtf8 moves pos past the character, which is what carries the loop forward; the
        // fault needs the place where the sequence began.
        const std::size_t at = pos;
        const auto cp = decodeUtf8(text, pos);
        if (!cp)
            return TTextFault{kInvalidUtf8, at};
        if (!isXmlCharacter(*cp))
            return TTextFault{formatMessage(kNotAnXmlCharacter, {codePointName(*cp)}), at};
    }
    return std::nullopt;
}

// owned, when given, holds the bytes and may be taken over as the text.
TDocumentText decode(std::string_view bytes, std::string* owned)
{
    const Detected detected = detect(bytes);
    bytes.remove_prefix(detected.markLength);
    // The bytes are the text already: kept where they are when they may be taken over.
    const auto asIs = [&] {
        // With owned given, the string is moved away and the view bytes must not be used
        // afterwards. That is why the Latin-1 case counts its high bytes before calling this.
        if (!owned)
            return std::string(bytes);
        owned->erase(0, detected.markLength);
        return std::move(*owned);
    };
    TDocumentText result;
    switch (detected.encoding) {
    case Encoding::Utf8: result.text = asIs(); break;
    case Encoding::Latin1:
        if (const std::size_t high = highBytes(bytes); high == 0)
            result.text = asIs();
        else
            result.text = fromLatin1(bytes, high);
        break;
    case Encoding::Utf16LE: result = fromUtf16(bytes, false); break;
    case Encoding::Utf16BE: result = fromUtf16(bytes, true); break;
    case Encoding::Utf32LE: result = fromUtf32(bytes, false); break;
    case Encoding::Utf32BE: result = fromUtf32(bytes, true); break;
    // Nothing was decoded, so the fault carries the bytes as they came and the character check is
    // skipped.
    case Encoding::Unsupported:
        return fault(std::string(bytes), formatMessage(kUnsupportedEncoding, {displayText(detected.declaredName, 40)}), 0);
    }
    // The conversion's fault has to leave here, because the character check below assigns
    // result.fault anew and would lose it.
    if (result.fault)
        return result;
    // A mark in UTF-16 or UTF-32 comes through as U+FEFF at the start.
    if (detected.markLength > 0 && startsWith(result.text, "\xEF\xBB\xBF"))
        result.text.erase(0, 3);
    // This runs for every encoding converted: the UTF-16 and UTF-32 conversions refuse surrogates
    // but let through control characters such as U+0001.
    result.fault = characterFault(result.text);
    return result;
}

} // namespace

TDocumentText decodeDocumentText(std::string_view bytes) { return decode(bytes, nullptr); }

// The argument's buffer becomes the result for UTF-8 and for Latin-1 that is pure ASCII; other
// encodings build a new string.
TDocumentText decodeDocumentText(std::string&& bytes) { return decode(bytes, &bytes); }

namespace {

// Setting bit 0x20 folds upper case onto lower, and the unsigned subtraction wraps below 'a', so
// one comparison tests both ends: 'G' gives 6, '@' a huge number. Bytes from 0x80 up are accepted
// without decoding, as parts of non-ASCII names.
bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // ASCII letters in every locale; a call of isalpha per tag was a measurable part of the scan.
    return (u | 0x20u) - 'a' < 26u || c == '_' || c == ':' || u >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Checks the reference that starts with the '&' at pos; on success moves pos past its ';'.
std::optional<std::string> referenceFault(std::string_view text, std::size_t& pos)
{
    std::size_t i = pos + 1;
    if (i < text.size() && text[i] == '#') {
        ++i;
        // Only a small x marks hexadecimal: "&#X41;" has no digit at digitsStart and is refused
        // below.
        const bool hex = i < text.size() && text[i] == 'x';
        if (hex)
            ++i;
        const std::size_t digitsStart = i;
        std::uint32_t value = 0;
        for (; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            unsigned digit = 0;
            if (std::isdigit(c))
                digit = c - '0';
            else if (hex && std::isxdigit(c))
                digit = static_cast<unsigned>(std::tolower(c) - 'a' + 10);
            else
                break;
            // The cap just beyond Unicode keeps a long number from wrapping into a valid one:
            // 4294967361 would become 65 in 32 bits, but stays at 0x110000 here. Even 0x110000 *
            // 16 + 15 fits in the type.
            value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + digit, 0x110000);
        }
        if (i == digitsStart || i >= text.size() || text[i] != ';')
            return kBadCharacterReference;
        // A control character by reference is read: documents of earlier versions hold them.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return formatMessage(kForbiddenCharacterReference,
                                 {value > 0x10FFFF ? std::string(kBeyondUnicode) : codePointName(value)});
        pos = i + 1;
        return std::nullopt;
    }
    const std::size_t nameStart = i;
    if (i < text.size() && isNameStart(text[i])) {
        while (i < text.size() && isNameChar(text[i]))
            ++i;
    }
    if (i == nameStart || i >= text.size() || text[i] != ';')
        return kBareAmpersand;
    const std::string_view name = text.substr(nameStart, i - nameStart);
    // Only XML's five predefined names can occur, since a DOCTYPE that could declare more is
    // refused by scanCounting. Case counts: "&LT;" is undeclared.
    if (name != "lt" && name != "gt" && name != "amp" && name != "quot" && name != "apos")
        return formatMessage(kUndeclaredEntity, {displayText(name, 40)});
    pos = i + 1;
    return std::nullopt;
}

// Every turn of the main loop moves pos forward or returns. An unterminated construct ends the
// scan without a fault. nodes is the caller's variable, so the count survives an early return.
std::optional<TTextFault> scanCounting(std::string_view text, std::size_t& nodes)
{
    using namespace std::string_view_literals;
    std::size_t depth = 0;
    // Elements, attributes, comments, CDATA sections and processing instructions count, the XML
    // declaration among them; text and end tags do not. Exactly kMaxDocumentNodes are accepted,
    // the next one is the fault.
    const auto countNode = [&](std::size_t at) -> std::optional<TTextFault> {
        if (++nodes > kMaxDocumentNodes)
            return TTextFault{kTooManyNodes, at};
        return std::nullopt;
    };
    // Skips past the terminator of a construct; false when it is missing (the parser reports that).
    const auto skipPast = [&](std::size_t& pos, std::string_view terminator) {
        const std::size_t end = text.find(terminator, pos);
        if (end == std::string_view::npos)
            return false;
        pos = end + terminator.size();
        return true;
    };

    const auto markupOrReference = [](TBytes16 b) -> TLanes16 { return (b == '<') | (b == '&'); };
    // '<' is included so that a start tag without its '>' stops at the next markup instead of
    // swallowing it.
    const auto tagEndOrQuote = [](TBytes16 b) -> TLanes16 { return (b == '>') | (b == '<') | (b == '"') | (b == '\''); };
    const auto tagEnd = [](TBytes16 b) -> TLanes16 { return b == '>'; };
    const auto find = [&](std::size_t from, auto hit) { return findFirst(text.data(), text.size(), from, hit); };

    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        const char c = text[pos];
        if (c == '&') {
            if (auto reason = referenceFault(text, pos))
                return TTextFault{*reason, at};
            continue;
        }
        if (c != '<') {
            pos = find(pos, markupOrReference); // character data
            continue;
        }
        const std::string_view rest = text.substr(pos);
        // Most markup is start and end tags: the rarer constructs are told by their second character.
        const char second = rest.size() > 1 ? rest[1] : '\0';
        const bool special = second == '!' || second == '?';
        if (special && (startsWith(rest, "<!--"sv) || startsWith(rest, "<![CDATA["sv) || startsWith(rest, "<?"sv))) {
            if (auto f = countNode(at))
                return f;
            const std::string_view terminator = rest[1] == '?' ? "?>"sv : rest[2] == '-' ? "-->"sv : "]]>"sv;
            pos += 2;
            if (!skipPast(pos, terminator))
                return std::nullopt;
            continue;
        }
        if (special && startsWith(rest, "<!DOCTYPE"sv))
            return TTextFault{kDtdNotRead, at};
        if (second == '/') {
            // A surplus end tag must not take the unsigned depth below 0, where it would wrap.
            // Names are not matched against start tags here.
            if (depth > 0)
                --depth;
            pos = find(pos, tagEnd);
            if (pos == text.size())
                return std::nullopt;
            ++pos;
            continue;
        }
        if (rest.size() < 2 || !isNameStart(rest[1])) {
            ++pos; // not a tag the parser accepts; it reports it
            continue;
        }
        // An empty element counts as a level too, until its "/>" is reached: at the limit, even
        // one more "<a/>" is refused.
        if (++depth > kMaxDocumentDepth)
            return TTextFault{kTooDeep, at};
        if (auto f = countNode(at))
            return f;
        // The start tag up to its '>', counting attributes by their quoted values.
        for (pos = find(pos + 1, tagEndOrQuote); pos < text.size() && text[pos] != '>' && text[pos] != '<';
             pos = find(pos, tagEndOrQuote)) {
            const char q = text[pos];
            if (auto f = countNode(pos))
                return f;
            // Inside a value only its own quote or a reference matters, so the '>' in a="x>y" does
            // not end the tag.
            const auto quoteOrReference = [q = static_cast<unsigned char>(q)](TBytes16 b) -> TLanes16 {
                return (b == q) | (b == '&');
            };
            for (pos = find(pos + 1, quoteOrReference); pos < text.size() && text[pos] != q;
                 pos = find(pos, quoteOrReference)) {
                // referenceFault moves pos past the ';' on success, and the loop resumes there;
                // ref keeps the place of the '&' for the fault.
                const std::size_t ref = pos;
                if (auto reason = referenceFault(text, pos))
                    return TTextFault{*reason, ref};
            }
            if (pos >= text.size())
                return std::nullopt;
            ++pos;
        }
        if (pos < text.size() && text[pos] == '>') {
            // In "<a/>" the level opened above is closed at once. A slash at the end of a quoted
            // value is not mistaken for this, because its closing quote stands before the '>'.
            if (text[pos - 1] == '/')
                --depth;
            ++pos;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TTextFault> scanMarkup(std::string_view text, std::size_t* nodeCount)
{
    std::size_t nodes = 0;
    std::optional<TTextFault> fault = scanCounting(text, nodes);
    // The count is handed over even with a fault; it then covers only the text up to where the
    // scan stopped.
    if (nodeCount)
        *nodeCount = nodes;
    return fault;
}

} // namespace zentaric

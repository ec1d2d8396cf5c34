/*
 * Converts between UTF-8 bytes and code points, and builds the printable forms that messages use.
 * Decoding is strict and reports a bad sequence without moving on, so displayText and messageText
 * step over one byte themselves and put U+FFFD in its place. Both pass each decoded character
 * through isShownInMessages before encoding it again, so their output is well-formed UTF-8
 * whatever came in.
 */
#include "base/TextCoding.h"

#include <cstdint>
#include <cstdio>

namespace zentaric {

// The lead byte is read before any length check, so pos must be below text.size().
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // Indexed by sequence length: the least value that needs that many bytes. 0xC0 0x80 decodes to
    // 0 with length 2, which is below 0x80 and so refused as overlong.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += length;
    return cp;
}

// Does not check its argument: surrogates and values beyond U+10FFFF must be kept out by the
// caller. U+20AC takes the three-byte branch and gives 0xE2 0x82 0xAC.
void appendUtf8(std::string& out, char32_t cp)
{
    const auto put = [&](std::uint32_t b) { out += static_cast<char>(static_cast<unsigned char>(b)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

std::string codePointName(char32_t codePoint)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

std::string hexBytes(std::string_view bytes)
{
    std::string out;
    // Taken as unsigned char, since a negative char would widen to int and print as 0xFFFFFFFF.
    for (const unsigned char b : bytes) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%s0x%02X", out.empty() ? "" : " ", b);
        out += buffer;
    }
    return out;
}

std::string displayText(std::string_view text, std::size_t maxCharacters, bool markCut)
{
    std::string out;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        // Tested only while text remains, so a text of exactly maxCharacters gets no ellipsis.
        if (count == maxCharacters) {
            if (markCut)
                out += "\xE2\x80\xA6"; // …
            break;
        }
        const auto cp = decodeUtf8(text, pos);
        // A failed decode leaves pos where it was; without this step the loop would not end.
        if (!cp)
            ++pos;
        appendUtf8(out, cp && isShownInMessages(*cp) ? *cp : 0xFFFD);
    }
    return out;
}

std::string messageText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto cp = decodeUtf8(text, pos);
        if (!cp)
            ++pos;
        appendUtf8(out, cp && (*cp == '\n' || isShownInMessages(*cp)) ? *cp : 0xFFFD);
    }
    return out;
}

} // namespace zentaric

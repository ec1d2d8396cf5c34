#pragma once

// UTF-8 as the core's text, and the characters an XML 1.0 document may carry.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zentaric {

// Decodes the code point at pos and moves pos past it. nullopt, pos unchanged, for a byte sequence
// that is not UTF-8 (overlong forms, surrogates and values beyond U+10FFFF included).
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos);

void appendUtf8(std::string& out, char32_t codePoint);

// Tab, line feed, carriage return and everything from U+0020 on except surrogates, U+FFFE and U+FFFF.
constexpr bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// "U+0001", "U+20AC", "U+1F600".
std::string codePointName(char32_t codePoint);

// The one rule for every message: a control character (C0 but tab, DEL, C1) or a bidirectional
// formatting character (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) never stands in
// a message as it is, so that no text in a message can steer a terminal or reorder what is shown.
constexpr bool isShownInMessages(char32_t c)
{
    const bool control = (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F);
    const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069);
    return !control && !bidi;
}

// Bytes as every message shows them: "0xFF 0x79".
std::string hexBytes(std::string_view bytes);

// Text fit for a message box: at most maxCharacters characters (an ellipsis marks a cut when
// markCut is set), with characters the rule above keeps out and bytes that are not UTF-8 shown as
// U+FFFD, so that a hostile value can neither flood the box nor steer a terminal.
std::string displayText(std::string_view text, std::size_t maxCharacters, bool markCut = true);

// A whole message by the same rule, its line feeds kept.
std::string messageText(std::string_view text);

} // namespace zentaric

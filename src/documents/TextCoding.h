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

// Bytes as every message shows them: "0xFF 0x79".
std::string hexBytes(std::string_view bytes);

// Text fit for a message box: at most maxCharacters characters (an ellipsis marks a cut when
// markCut is set), with control characters and bytes that are not UTF-8 shown as U+FFFD, so that
// a hostile value can neither flood the box nor steer a terminal.
std::string displayText(std::string_view text, std::size_t maxCharacters, bool markCut = true);

} // namespace zentaric

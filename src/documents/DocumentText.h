#pragma once

// The stage before the XML parser: a document's bytes turned into checked UTF-8 text, and the
// markup counted, so that the parser only ever sees text within the limits below.

#include "model/Texts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zentaric {

// Generous for any design (a class of 100,000 members is some megabytes and a few hundred
// thousand elements) and small enough that opening cannot exhaust memory or the stack.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxDocumentDepth = 256;
// Elements, attributes, comments, processing instructions and CDATA sections together.
inline constexpr std::size_t kMaxDocumentNodes = 1'000'000;

struct TTextFault {
    std::string reason;
    std::size_t offset = 0; // into the text, where the fault was found
};

struct TDocumentText {
    std::string text; // UTF-8 without a byte-order mark; up to the fault when there is one
    std::optional<TTextFault> fault;
};

// Detects the encoding (byte-order mark, then the declaration; UTF-8 without either), converts
// to UTF-8 and checks that every character is one XML 1.0 allows. Encodings read: UTF-8,
// ISO-8859-1 (also as "latin1"), US-ASCII, UTF-16 and UTF-32.
TDocumentText decodeDocumentText(std::string_view bytes);
// The same, taking over the bytes: UTF-8 and ISO-8859-1 that is all ASCII are the text already and
// keep their storage, so that a large document is not copied.
TDocumentText decodeDocumentText(std::string&& bytes);

// What the parser itself does not refuse: a document type declaration (a DTD is never read,
// so neither external entities nor entity expansion can happen), a reference to any entity but
// the five predefined ones, a character reference to U+0000, a surrogate or beyond U+10FFFF,
// and documents beyond the nesting and node limits. Stops quietly at markup it cannot follow;
// the parser then reports it. nodeCount, when given, learns how many elements, attributes,
// comments and processing instructions it met.
std::optional<TTextFault> scanMarkup(std::string_view text, std::size_t* nodeCount = nullptr);

} // namespace zentaric

#pragma once

// The syntax stylers of the code panes, as data for whatever lexer draws them.
// Colours are #RRGGBB; every style draws on a white background in "Courier New".

#include "model/LanguageProfile.h"

#include <string_view>
#include <vector>

namespace zentaric {

inline constexpr std::string_view kStylerFont = "Courier New";
inline constexpr std::string_view kStylerBackground = "#FFFFFF";

struct TStringDelimiter {
    std::string_view delimiter;
    std::string_view colour;
};

struct TKeywordGroup {
    std::vector<std::string_view> words;
    std::string_view colour;
    bool bold;
};

struct TStylerDef {
    std::string_view component; // the designer's component name, e.g. "ST_CS"
    std::string_view name;
    std::string_view lineComment;
    std::string_view blockCommentStart;
    std::string_view blockCommentEnd;
    std::string_view hexPrefix;
    std::string_view commentColour;
    bool commentItalic;
    std::string_view numberColour;
    bool numberBold;
    std::vector<TStringDelimiter> strings;
    std::string_view symbols; // line breaks included
    std::string_view symbolColour;
    std::vector<TKeywordGroup> keywords; // in the order the styler lists them
    std::vector<std::string_view> autoCompletion;
    std::vector<std::string_view> parameterHints;
    // Empty: '#' starts no line style. Otherwise a line whose first non-blank is '#' is drawn in this
    // colour up to a comment that follows on it.
    std::string_view preprocessorColour = {};
};

// TStyler::None gives an empty definition: plain text without highlighting.
const TStylerDef& stylerDefinition(TStyler styler);

} // namespace zentaric

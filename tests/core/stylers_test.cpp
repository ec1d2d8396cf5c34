#include "generators/Stylers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zentaric;

namespace {

bool contains(const std::vector<std::string_view>& words, std::string_view word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

TEST(Stylers, Definitions)
{
    const struct {
        TStyler styler;
        const char* component;
        const char* name;
        const char* lineComment;
        const char* blockStart;
        const char* hexPrefix;
        const char* commentColour;
        const char* numberColour;
        const char* symbolColour;
        std::vector<std::size_t> groupSizes;
        std::size_t completions;
        std::size_t hints;
    } rows[] = {
        {TStyler::CSharp, "ST_CS", "C# Styler", "//", "/*", "0x", "#008000", "#000000", "#800080", {81, 2, 8}, 34, 0},
        {TStyler::Pascal, "ST_DE", "Pascal", "//", "{", "$", "#000080", "#FF00FF", "#FF0000", {49}, 2, 2},
        {TStyler::Basic, "ST_BA", "MS Visual Basic", "'", "{", "0x", "#000080", "#FF00FF", "#008080", {100}, 24, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const TStylerDef& def = stylerDefinition(r.styler);
        EXPECT_EQ(def.component, r.component);
        EXPECT_EQ(def.name, r.name);
        EXPECT_EQ(def.lineComment, r.lineComment);
        EXPECT_EQ(def.blockCommentStart, r.blockStart);
        EXPECT_EQ(def.hexPrefix, r.hexPrefix);
        EXPECT_EQ(def.commentColour, r.commentColour);
        EXPECT_TRUE(def.commentItalic);
        EXPECT_EQ(def.numberColour, r.numberColour);
        EXPECT_TRUE(def.numberBold);
        EXPECT_EQ(def.symbolColour, r.symbolColour);
        EXPECT_NE(def.symbols.find("\r\n"), std::string_view::npos) << "line breaks count as symbols";
        ASSERT_EQ(def.keywords.size(), r.groupSizes.size());
        for (std::size_t i = 0; i < def.keywords.size(); ++i)
            EXPECT_EQ(def.keywords[i].words.size(), r.groupSizes[i]) << "group " << i;
        EXPECT_EQ(def.autoCompletion.size(), r.completions);
        EXPECT_EQ(def.parameterHints.size(), r.hints);
        ASSERT_EQ(def.strings.size(), 2u);
        EXPECT_EQ(def.strings[0].delimiter, "'");
        EXPECT_EQ(def.strings[1].delimiter, "\"");
        EXPECT_EQ(def.strings[1].colour, "#0000FF");
    }
}

TEST(Stylers, KeywordGroupsKeepTheirLook)
{
    const TStylerDef& cs = stylerDefinition(TStyler::CSharp);
    EXPECT_EQ(cs.strings[0].colour, "#808000");
    EXPECT_EQ(cs.blockCommentEnd, "*/");
    EXPECT_EQ(cs.symbols, " ,;:.()[]=-*/^%&^<>|!~\r\n");
    ASSERT_EQ(cs.keywords.size(), 3u);
    EXPECT_EQ(cs.keywords[0].colour, "#0000FF");
    EXPECT_TRUE(contains(cs.keywords[0].words, "abstract") && contains(cs.keywords[0].words, "while"));
    EXPECT_EQ(cs.keywords[1].colour, "#C0C0C0");
    EXPECT_TRUE(cs.keywords[1].bold);
    EXPECT_TRUE(contains(cs.keywords[1].words, "#region") && contains(cs.keywords[1].words, "#endregion"));
    EXPECT_EQ(cs.keywords[2].words.front(), "#define");
    EXPECT_TRUE(contains(cs.autoCompletion, "DateTime"));

    const TStylerDef& pascal = stylerDefinition(TStyler::Pascal);
    EXPECT_EQ(pascal.blockCommentEnd, "}");
    EXPECT_EQ(pascal.keywords[0].colour, "#008000");
    EXPECT_TRUE(pascal.keywords[0].bold);
    EXPECT_EQ(pascal.keywords[0].words.front(), "UNIT");
    EXPECT_EQ(pascal.keywords[0].words.back(), "NIL");
    EXPECT_EQ(pascal.parameterHints.front(), "ShowMessage(const Msg: string);");

    const TStylerDef& basic = stylerDefinition(TStyler::Basic);
    EXPECT_EQ(basic.symbols, " ,;:.(){}[]=-*/^%<>#\r\n");
    EXPECT_EQ(basic.keywords[0].colour, "#008000");
    EXPECT_FALSE(basic.keywords[0].bold);
    EXPECT_TRUE(contains(basic.keywords[0].words, "FOR NEXT"));
    EXPECT_EQ(basic.parameterHints.back(),
              "MessageDlg(string Msg; TMsgDlgType DlgType; TMsgDlgButtons Buttons; LongInt: HelpCtx)");

    const TStylerDef& plain = stylerDefinition(TStyler::None);
    EXPECT_TRUE(plain.name.empty());
    EXPECT_TRUE(plain.keywords.empty());
}

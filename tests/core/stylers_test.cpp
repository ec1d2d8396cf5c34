/*
 * Pins the data that stylerDefinition returns for the highlighting styles: comment signs, colours,
 * keyword groups, symbols, completions and parameter hints. A table compares the four named
 * stylers field by field, the word lists only by their size; the two tests after it look at the
 * words and colours behind those sizes. The tests share no state, so they can run in any order.
 * Whoever adds or removes a keyword, completion or hint has to change the number in the table as
 * well.
 */
#include "generators/Stylers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zentaric;

namespace {

bool contains(const std::vector<std::string_view>& words, std::string_view word)
{
    // Matches a whole entry, case included: "FOR NEXT" is found only as one entry of that
    // spelling, not as two words.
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
        // One number per keyword group, in the order of def.keywords: {81, 2, 8} asks for three
        // groups and for 81 words in the first.
        std::vector<std::size_t> groupSizes;
        std::size_t completions;
        std::size_t hints;
    } rows[] = {
        {TStyler::CSharp, "ST_CS", "C# Styler", "//", "/*", "0x", "#008000", "#000000", "#800080", {81, 2, 8}, 34, 0},
        {TStyler::Pascal, "ST_DE", "Pascal", "//", "{", "$", "#000080", "#FF00FF", "#FF0000", {49}, 2, 2},
        {TStyler::Basic, "ST_BA", "MS Visual Basic", "'", "{", "0x", "#000080", "#FF00FF", "#008080", {100}, 24, 2},
        {TStyler::Cpp, "ST_CPP", "C++ Styler", "//", "/*", "0x", "#008000", "#000000", "#800080", {84}, 23, 0},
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
        // Has to stop the test on a mismatch, because the loop below indexes groupSizes by the
        // number of keyword groups and would read past its end if the definition had more.
        ASSERT_EQ(def.keywords.size(), r.groupSizes.size());
        for (std::size_t i = 0; i < def.keywords.size(); ++i)
            EXPECT_EQ(def.keywords[i].words.size(), r.groupSizes[i]) << "group " << i;
        EXPECT_EQ(def.autoCompletion.size(), r.completions);
        EXPECT_EQ(def.parameterHints.size(), r.hints);
        ASSERT_EQ(def.strings.size(), 2u);
        EXPECT_EQ(def.strings[0].delimiter, "'");
        EXPECT_EQ(def.strings[1].delimiter, "\"");
        // Only the double-quote colour is the same in the four rows. The single-quote colour is
        // checked for C# alone, in KeywordGroupsKeepTheirLook.
        EXPECT_EQ(def.strings[1].colour, "#0000FF");
    }
}

// The 73 keywords of C++17 and its 11 alternative tokens, nothing from later standards, no
// identifier that is special only in context; strings as in C#; only C++ draws preprocessor lines.
TEST(Stylers, CppStyler)
{
    const TStylerDef& cpp = stylerDefinition(TStyler::Cpp);
    const TStylerDef& cs = stylerDefinition(TStyler::CSharp);
    ASSERT_EQ(cpp.keywords.size(), 1u);
    const auto& words = cpp.keywords[0].words;
    // A sample beside the size check: the table's 84 is 73 + 11, and these words show that the
    // rarer ones are among them.
    for (const char* word : {"alignas", "char16_t", "constexpr", "decltype", "noexcept", "nullptr", "static_assert",
                             "thread_local", "register", "export", "bitand", "xor_eq", "typename", "wchar_t"})
        EXPECT_TRUE(contains(words, word)) << word;
    // "override" and "final" are special only in context, "char8_t" to "requires" came with C++20,
    // and the last three are no keywords at all. A wrong word swapped in for a right one would
    // keep the count at 84, so it is looked for by name.
    for (const char* word : {"override", "final", "char8_t", "concept", "co_await", "consteval", "requires",
                             "string", "#include", "NULL"})
        EXPECT_FALSE(contains(words, word)) << word;
    EXPECT_EQ(cpp.keywords[0].colour, "#0000FF");
    EXPECT_TRUE(cpp.keywords[0].bold);
    EXPECT_EQ(cpp.blockCommentEnd, "*/");
    // The loop takes its bound from the C# list and indexes both lists with it, so the sizes must
    // agree first.
    ASSERT_EQ(cpp.strings.size(), cs.strings.size());
    for (std::size_t i = 0; i < cs.strings.size(); ++i) {
        EXPECT_EQ(cpp.strings[i].delimiter, cs.strings[i].delimiter);
        EXPECT_EQ(cpp.strings[i].colour, cs.strings[i].colour);
    }
    EXPECT_FALSE(cpp.preprocessorColour.empty());
    EXPECT_NE(cpp.preprocessorColour, cpp.commentColour);
    EXPECT_NE(cpp.preprocessorColour, cpp.keywords[0].colour);
    // An empty colour is how a styler says that it has none for preprocessor lines; None is held
    // to this too.
    for (TStyler other : {TStyler::None, TStyler::Basic, TStyler::CSharp, TStyler::Pascal})
        EXPECT_TRUE(stylerDefinition(other).preprocessorColour.empty());
}

TEST(Stylers, KeywordGroupsKeepTheirLook)
{
    const TStylerDef& cs = stylerDefinition(TStyler::CSharp);
    EXPECT_EQ(cs.strings[0].colour, "#808000");
    EXPECT_EQ(cs.blockCommentEnd, "*/");
    // Compared as one string, so the order of the symbols and repeated ones count, not just which
    // are present.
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
    // First and last word together with the 49 of the table fix both ends of the list; a word
    // added at either end shows here.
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

    // None still gives a definition that can be read, one without name and keywords.
    const TStylerDef& plain = stylerDefinition(TStyler::None);
    EXPECT_TRUE(plain.name.empty());
    EXPECT_TRUE(plain.keywords.empty());
}

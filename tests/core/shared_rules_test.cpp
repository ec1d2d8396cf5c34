#include "generators/Rules.h"

#include "LinesMatcher.h"

#include <gtest/gtest.h>

using namespace zentaric;

TEST(SharedRules, PrefixTable)
{
    // Different types may share a prefix, as Byte and SByte do with byt, so a type cannot be read
    // back from its prefix.
    const std::pair<const char*, const char*> rows[] = {
        {"Boolean", "bln"}, {"Byte", "byt"},    {"SByte", "byt"},    {"Integer", "int"}, {"UInt16", "uint"},
        {"UInt32", "uint"}, {"Long", "lng"},    {"UInt64", "lng"},   {"Single", "sng"},  {"Double", "dbl"},
        {"Decimal", "dec"}, {"Currency", "cur"}, {"Date", "dtm"},    {"DateTime", "dtm"}, {"String", "str"},
        {"Variant", "vnt"}, {"Object", "obj"},  {"Char", "chr"},     {"Short", "sht"},
        // compared exactly: case, blanks and unknown types give nothing
        {"integer", ""},    {"Int32", ""},      {"String ", ""},     {"", ""},           {"Kunde", ""},
    };
    for (const auto& [type, expected] : rows)
        EXPECT_EQ(prefix(type), expected) << "type \"" << type << "\"";
}

TEST(SharedRules, BackingFieldForms)
{
    // PrefixName puts the type prefix before the name, PrefixFName adds an f between the two, and
    // FName uses the f alone even when the type has a prefix. Int32 has no prefix, so PrefixName
    // leaves Zahl unchanged, the same as the property name, and PrefixFName shrinks to fZahl.
    const struct {
        TBackingField form;
        const char* type;
        const char* field;
    } rows[] = {
        {TBackingField::PrefixName, "Long", "lngZahl"},  {TBackingField::PrefixFName, "Long", "lngfZahl"},
        {TBackingField::FName, "Long", "fZahl"},         {TBackingField::PrefixName, "Int32", "Zahl"},
        {TBackingField::PrefixFName, "Int32", "fZahl"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(backingField(r.form, {"Zahl", r.type, "lesen"}), r.field) << r.type;
}

TEST(SharedRules, FixedWordsAreExact)
{
    // Words are matched whole, so a different case or a trailing blank makes all three checks
    // false. Only the combined word schreiben/lesen gives both a getter and a setter.
    const struct {
        const char* word;
        bool getter;
        bool setter;
        bool noReturn;
    } rows[] = {
        {"schreiben/lesen", true, true, false}, {"lesen", true, false, false}, {"schreiben", false, true, false},
        {"Lesen", false, false, false},         {"lesen ", false, false, false}, {"", false, false, false},
        {"kein", false, false, true},           {"Kein", false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(hasGetter(r.word), r.getter);
        EXPECT_EQ(hasSetter(r.word), r.setter);
        EXPECT_EQ(isNoReturn(r.word), r.noReturn);
    }
}

TEST(SharedRules, PaneStoresTabsAsFourBlanks)
{
    PaneWriter pane;
    pane.add("\t");
    // The pieces of one add call form a single line. A tab becomes four blanks wherever it stands
    // and does not align to a tab stop: a, tab, b gives a, four blanks, b.
    pane.add("\t\tprivate ", "a\tb", "");
    pane.add("");
    // Each entry of the block becomes its own line, and an empty entry is kept as an empty line.
    pane.appendBlock({"\tx", "", "y\t"});
    EXPECT_TRUE(linesEqual((Lines{"    ", "        private a    b", "", "    x", "", "y    "}), pane.lines()));
}

// Pieces are copied a word at a time past their indent: a tab is expanded wherever it sits in a
// piece of any length, and the bytes around it come through unchanged.
TEST(SharedRules, TabsAreExpandedAtEveryPlaceOfAPiece)
{
    // A plain reference version to check the writer against. The search resumes where the blanks
    // were put in, and as they hold no tab it moves on to the next one.
    const auto expanded = [](std::string piece) {
        for (std::size_t at = piece.find('\t'); at != std::string::npos; at = piece.find('\t', at))
            piece.replace(at, 1, "    ");
        return piece;
    };
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    // Lengths 1 to 20 fall below, on and beyond multiples of eight bytes, so both whole words and
    // leftover bytes get copied.
    for (std::size_t size = 1; size <= 20; ++size) {
        for (std::size_t tab = 0; tab <= size; ++tab) {
            // A tab at `tab` (none when tab == size), and a second one at the end when there is room.
            std::string piece = letters.substr(0, size);
            if (tab < size)
                piece[tab] = '\t';
            // With size 3 the pieces are tab-b-tab, a-tab-tab, ab-tab and abc for tab 0 to 3.
            if (tab + 1 < size)
                piece.back() = '\t';
            SCOPED_TRACE("piece \"" + piece + "\"");
            PaneWriter pane;
            pane.add(piece);
            // The same piece is written twice in one line so that it also starts at other offsets
            // in the output, first after the indent and then after the bar.
            pane.add("\t", piece, "|", piece);
            ASSERT_EQ(pane.lines().size(), 2u);
            EXPECT_EQ(pane.lines()[0], expanded(piece));
            EXPECT_EQ(pane.lines()[1], "    " + expanded(piece) + "|" + expanded(piece));
        }
    }
}

TEST(SharedRules, CommentFormSelectsTheLines)
{
    // The name itself contains the placeholder. It must come out as K{name}, which shows that
    // inserted text is not searched again, while both placeholders of one template line are
    // filled.
    const TCommentTemplate comment{{"\t<{name}>", "{name}-{name}"}, {"'{name}"}};
    const struct {
        TCommentStyle style;
        Lines lines;
    } rows[] = {
        {TCommentStyle::XmlFormat, {"    <K{name}>", "K{name}-K{name}"}},
        {TCommentStyle::NormalForm, {"'K{name}"}},
        {TCommentStyle::NoComments, {}},
        {TCommentStyle::None, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.style));
        PaneWriter pane;
        writeComment(pane, r.style, comment, "K{name}");
        EXPECT_TRUE(linesEqual(r.lines, pane.lines()));
    }
}

TEST(SharedRules, TodoLineByFlag)
{
    // The second member is what is written when the flag is off. An empty string still gives one
    // blank line, whereas nullopt gives no line at all.
    const struct {
        TTodoLines todo;
        bool flag;
        Lines lines;
    } rows[] = {
        {{"\t'TODO", ""}, true, {"    'TODO"}},
        {{"\t'TODO", ""}, false, {""}},
        {{"\t\t// TODO", std::nullopt}, true, {"        // TODO"}},
        {{"\t\t// TODO", std::nullopt}, false, {}},
    };
    for (const auto& r : rows) {
        PaneWriter pane;
        writeTodo(pane, r.todo, r.flag);
        EXPECT_TRUE(linesEqual(r.lines, pane.lines()));
    }
}

TEST(SharedRules, CodeBlockNeedsOneLine)
{
    // The opening and closing lines depend on the number of code entries, not on their content:
    // one empty string is enough to write them, an empty list writes nothing.
    const struct {
        const char* name;
        Lines code;
        Lines lines;
    } rows[] = {
        {"no line", {}, {}},
        {"one empty line", {""}, {"<", "", ">", ""}},
        {"several lines", {"\ta", "", "b"}, {"<", "    a", "", "b", ">", ""}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        PaneWriter pane;
        const TEnumModel enumModel;
        writeCodeBlock(pane, r.code, TBlockMembers(enumModel), {"<"}, {">", ""});
        EXPECT_TRUE(linesEqual(r.lines, pane.lines()));
    }
}

TEST(SharedRules, FirstEntry)
{
    const std::vector<TEventEntry> none;
    const std::vector<TEventEntry> two{{"A", "public", ""}, {"B", "public", ""}};
    EXPECT_EQ(firstEntry(none), nullptr);
    // Addresses are compared, so the result must point into the vector itself and not at a copy.
    // It is valid only as long as the vector is.
    EXPECT_EQ(firstEntry(two), &two.front());
}

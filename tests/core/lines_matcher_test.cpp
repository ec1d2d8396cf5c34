#include "LinesMatcher.h"

#include <gtest/gtest.h>

using zentaric::testing::linesEqual;
using zentaric::testing::splitLines;
using Text = std::vector<std::string>;

TEST(LinesMatcher, NamesTheFirstDifferingLine)
{
    EXPECT_TRUE(linesEqual("e", "a", Text{"a", "b"}, Text{"a", "b"}));

    const struct {
        const char* name;
        Text expected;
        Text actual;
        const char* message;
    } rows[] = {
        {"changed line",
         {"a", "b  ", "c"},
         {"a", "b", "c"},
         "a differs from e at line 2 (expected 3 lines, actual 3)\n"
         "  line 1 (same):  \"a\"\n"
         "  expected: \"b  \"\n"
         "  actual:   \"b\""},
        {"actual too short",
         {"a", ""},
         {"a"},
         "a differs from e at line 2 (expected 2 lines, actual 1)\n"
         "  line 1 (same):  \"a\"\n"
         "  expected: \"\"\n"
         "  actual:   <end of text>"},
        {"first line, tab shown",
         {"x"},
         {"\tx", "y"},
         "a differs from e at line 1 (expected 1 lines, actual 2)\n"
         "  expected: \"x\"\n"
         "  actual:   \"\\tx\""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto result = linesEqual("e", "a", r.expected, r.actual);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.message(), std::string(r.message));
    }
}

TEST(LinesMatcher, SplitsAtLineBreaks)
{
    EXPECT_EQ(splitLines(""), Text{});
    EXPECT_EQ(splitLines("a"), Text{"a"});
    EXPECT_EQ(splitLines("a\n\nb\n"), (Text{"a", "", "b"}));
    EXPECT_EQ(splitLines("    \n\n"), (Text{"    ", ""}));
}

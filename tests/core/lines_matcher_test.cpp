/*
 * Tests the failure text of linesEqual, which the generator tests rely on to show where two texts
 * part. It compares line by line by position, so the expected messages give both line counts, each
 * differing pair and then the whole actual text.
 */
#include "LinesMatcher.h"

#include <gtest/gtest.h>

using zentaric::Lines;

TEST(LinesMatcher, NamesTheLinesThatDiffer)
{
    EXPECT_TRUE(linesEqual(Lines{"a", "b"}, Lines{"a", "b"}));

    // Where one side has run out, (none) stands without quotes, which keeps it apart from an empty
    // line, shown as "". A tab is escaped in the pair but left raw in the text below it.
    const struct {
        const char* name;
        Lines expected;
        Lines actual;
        const char* message;
    } rows[] = {
        {"changed line, trailing blanks shown",
         {"a", "b  ", "c"},
         {"a", "b", "c"},
         "expected 3 lines, got 3\n"
         "line 2:\n  expected: \"b  \"\n  actual:   \"b\"\n"
         "actual text:\n  |a\n  |b\n  |c\n"},
        {"actual too short",
         {"a", ""},
         {"a"},
         "expected 2 lines, got 1\n"
         "line 2:\n  expected: \"\"\n  actual:   (none)\n"
         "actual text:\n  |a\n"},
        {"tab shown",
         {"x"},
         {"\tx", "y"},
         "expected 1 lines, got 2\n"
         "line 1:\n  expected: \"x\"\n  actual:   \"\\tx\"\n"
         "line 2:\n  expected: (none)\n  actual:   \"y\"\n"
         "actual text:\n  |\tx\n  |y\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto result = linesEqual(r.expected, r.actual);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.message(), std::string(r.message));
    }
}

/*
 * Tests the line diff in two stages: lineEdits, which gives the edits between two texts, and
 * unifiedDiff, which prints them as hunks. An edit names a range of old lines and the range of new
 * lines that replaces it. Fixed cases pin the exact edits, and random texts check two properties
 * instead: applying the edits gives the second text, and no more lines change than were changed to
 * make it.
 */
#include "designer/LineDiff.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace zentaric;

namespace {

using Edits = std::vector<TLineEdit>;

// What the edits make of before, applied from the last to the first.
Lines applied(Lines before, const Lines& after, const Edits& edits)
{
    // Positions in an edit count in the untouched old text. Going backwards keeps them right: with
    // {2, 0, 2, 1} and {5, 0, 6, 1}, inserting at 2 first would shift the place meant by 5.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
        const auto at = before.begin() + static_cast<long>(it->oldFirst);
        before.erase(at, at + static_cast<long>(it->oldCount));
        // The position is worked out anew, because erase has invalidated the iterator.
        before.insert(before.begin() + static_cast<long>(it->oldFirst), after.begin() + static_cast<long>(it->newFirst),
                      after.begin() + static_cast<long>(it->newFirst + it->newCount));
    }
    return before;
}

std::size_t changedLines(const Edits& edits)
{
    std::size_t n = 0;
    for (const TLineEdit& e : edits)
        n += e.oldCount + e.newCount;
    return n;
}

} // namespace

TEST(LineDiff, SmallestEditsOfTypicalChanges)
{
    struct Case {
        Lines before;
        Lines after;
        Edits edits;
    };
    // An edit reads oldFirst, oldCount, newFirst, newCount. In the last row, inserting two lines
    // at 2 would be just as short as at 3; the later place is the one expected.
    const Case cases[] = {
        {{}, {}, {}},
        {{"a", "b"}, {"a", "b"}, {}},
        {{}, {"a", "b"}, {{0, 0, 0, 2}}},
        {{"a", "b"}, {}, {{0, 2, 0, 0}}},
        // One line renamed in two places, the rest kept.
        {{"class A", "x", "y", "new A"}, {"class B", "x", "y", "new B"}, {{0, 1, 0, 1}, {3, 1, 3, 1}}},
        // A member inserted in two sections.
        {{"f1", "f2", "--", "g1", "g2"}, {"f1", "f2", "f3", "--", "g1", "g2", "g3"}, {{2, 0, 2, 1}, {5, 0, 6, 1}}},
        // A member deleted.
        {{"a", "b", "c", "d"}, {"a", "c", "d"}, {{1, 1, 1, 0}}},
        // Equal lines around a change are matched, not replaced.
        {{"", "x", "", "y", ""}, {"", "x", "", "z", "", "y", ""}, {{3, 0, 3, 2}}},
    };
    for (const Case& c : cases) {
        const auto edits = lineEdits(c.before, c.after, 100);
        ASSERT_TRUE(edits.has_value());
        EXPECT_EQ(*edits, c.edits);
        EXPECT_EQ(applied(c.before, c.after, *edits), c.after);
    }
}

TEST(LineDiff, GivesUpBeyondTheLimit)
{
    const Lines before{"a", "b", "c", "d"};
    const Lines after{"w", "x", "y", "z"};
    // With no line in common, four removals and four insertions make 8 changes: a limit of 7 is
    // too small, and 8 is just enough.
    EXPECT_EQ(lineEdits(before, after, 7), std::nullopt);
    const auto edits = lineEdits(before, after, 8);
    ASSERT_TRUE(edits.has_value());
    EXPECT_EQ(*edits, (Edits{{0, 4, 0, 4}}));
}

TEST(LineDiff, RandomTextsTurnIntoEachOtherWithFewestChanges)
{
    // A shortest script changes at most what a naive one would, and its result is exactly after.
    std::mt19937 random(14);
    for (int round = 0; round < 300; ++round) {
        Lines before;
        Lines after;
        const int n = static_cast<int>(random() % 12);
        for (int i = 0; i < n; ++i)
            before.push_back(std::string(1, static_cast<char>('a' + random() % 3)));
        after = before;
        const int changes = static_cast<int>(random() % 5);
        for (int i = 0; i < changes; ++i) {
            // The position may be one past the end, which suits an insertion but not an erasure;
            // hence the size check below.
            const std::size_t at = after.empty() ? 0 : random() % (after.size() + 1);
            if (random() % 2 && at < after.size())
                after.erase(after.begin() + static_cast<long>(at));
            else
                after.insert(after.begin() + static_cast<long>(at), std::string(1, static_cast<char>('a' + random() % 4)));
        }
        const auto edits = lineEdits(before, after, 1000);
        ASSERT_TRUE(edits.has_value());
        EXPECT_EQ(applied(before, after, *edits), after);
        // Each round of the loop above removes or inserts one line, so a script of that many
        // changes exists and the shortest can't be longer.
        EXPECT_LE(changedLines(*edits), static_cast<std::size_t>(changes));
    }
}

// The unified diff as diff -u writes it: hunks merged when their context touches, ranges of one
// line and of none, and a last line without its line end.
TEST(LineDiff, UnifiedDiffOfTypicalChanges)
{
    struct Case {
        const char* name;
        TDiffSide before;
        TDiffSide after;
        std::string diff;
    };
    const Lines ten{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    Lines tenChanged = ten;
    tenChanged[0] = "eins";
    tenChanged[9] = "zehn";
    Lines tenNear = ten;
    tenNear[1] = "zwei";
    tenNear[7] = "acht";
    const Case cases[] = {
        {"equal", {"a", ten}, {"b", ten}, ""},
        {"new file", {"/dev/null", {}}, {"K.cs", {"x", "y"}}, "--- /dev/null\n+++ K.cs\n@@ -0,0 +1,2 @@\n+x\n+y\n"},
        {"two hunks", {"K", ten}, {"K", tenChanged},
         "--- K\n+++ K\n@@ -1,4 +1,4 @@\n-1\n+eins\n 2\n 3\n 4\n@@ -7,4 +7,4 @@\n 7\n 8\n 9\n-10\n+zehn\n"},
        {"one hunk when the contexts touch", {"K", ten}, {"K", tenNear},
         "--- K\n+++ K\n@@ -1,10 +1,10 @@\n 1\n-2\n+zwei\n 3\n 4\n 5\n 6\n 7\n-8\n+acht\n 9\n 10\n"},
        {"one line removed", {"K", {"a"}}, {"K", {}}, "--- K\n+++ K\n@@ -1 +0,0 @@\n-a\n"},
        {"line end added", {"K", {"a", "b"}, false}, {"K", {"a", "b"}},
         "--- K\n+++ K\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unifiedDiff(c.before, c.after), c.diff);
    }
}

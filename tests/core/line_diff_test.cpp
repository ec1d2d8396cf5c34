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
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
        const auto at = before.begin() + static_cast<long>(it->oldFirst);
        before.erase(at, at + static_cast<long>(it->oldCount));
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
            const std::size_t at = after.empty() ? 0 : random() % (after.size() + 1);
            if (random() % 2 && at < after.size())
                after.erase(after.begin() + static_cast<long>(at));
            else
                after.insert(after.begin() + static_cast<long>(at), std::string(1, static_cast<char>('a' + random() % 4)));
        }
        const auto edits = lineEdits(before, after, 1000);
        ASSERT_TRUE(edits.has_value());
        EXPECT_EQ(applied(before, after, *edits), after);
        EXPECT_LE(changedLines(*edits), static_cast<std::size_t>(changes));
    }
}

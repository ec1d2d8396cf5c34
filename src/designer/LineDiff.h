#pragma once

// The line changes between two versions of a text, as the preview applies and marks them: only
// the lines that differ are replaced, so a long pane keeps its place and its styling.

#include "model/ClassModel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zentaric {

// Replace before[oldFirst, oldFirst + oldCount) by after[newFirst, newFirst + newCount).
struct TLineEdit {
    std::size_t oldFirst = 0;
    std::size_t oldCount = 0;
    std::size_t newFirst = 0;
    std::size_t newCount = 0;
    bool operator==(const TLineEdit&) const = default;
};

// A shortest edit script (Myers), grouped into edits in ascending order. nullopt when more than
// maxChanges lines would have to be deleted or inserted: then nearly everything changed, and
// replacing the whole text is cheaper than working out how.
std::optional<std::vector<TLineEdit>> lineEdits(const Lines& before, const Lines& after, std::size_t maxChanges);

// One side of a unified diff: its lines without their line ends, and its name in the header.
struct TDiffSide {
    std::string name;
    Lines lines;
    bool endsWithLineEnd = true; // false: its last line has none ("\\ No newline at end of file")
};

// The unified diff of two texts, as diff -u and patch read it: "---" and "+++" naming the sides,
// then "@@" hunks with CONTEXT equal lines around each change. Empty when the texts are equal.
std::string unifiedDiff(const TDiffSide& before, const TDiffSide& after, std::size_t context = 3);

} // namespace zentaric

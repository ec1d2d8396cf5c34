#pragma once

// Whole-text comparison of line lists that names the first line that differs, and golden files.
//   EXPECT_LINES_EQ(expectedLines, actualLines);
//   EXPECT_LINES_EQ(goldenLines("name.txt"), actualLines);

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric::testing {

// Quoted, so that trailing blanks and empty lines are visible in a failure.
inline std::string showLine(std::string_view line)
{
    std::string out = "\"";
    for (char c : line) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out + "\"";
}

inline ::testing::AssertionResult linesEqual(const char* expectedExpr, const char* actualExpr,
                                             const std::vector<std::string>& expected,
                                             const std::vector<std::string>& actual)
{
    const std::size_t common = std::min(expected.size(), actual.size());
    std::size_t i = 0;
    while (i < common && expected[i] == actual[i])
        ++i;
    if (i == common && expected.size() == actual.size())
        return ::testing::AssertionSuccess();

    auto failure = ::testing::AssertionFailure();
    failure << actualExpr << " differs from " << expectedExpr << " at line " << (i + 1) << " (expected "
            << expected.size() << " lines, actual " << actual.size() << ")\n";
    if (i > 0)
        failure << "  line " << i << " (same):  " << showLine(expected[i - 1]) << "\n";
    failure << "  expected: " << (i < expected.size() ? showLine(expected[i]) : std::string("<end of text>"))
            << "\n";
    failure << "  actual:   " << (i < actual.size() ? showLine(actual[i]) : std::string("<end of text>"));
    return failure;
}

// A text split at '\n'; a final line break ends the last line rather than starting an empty one.
inline std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

#ifdef ZENTARIC_GOLDEN_DIR
// The lines of a file in tests/golden; a missing file fails the calling test.
inline std::vector<std::string> goldenLines(const std::string& name)
{
    const std::string path = std::string(ZENTARIC_GOLDEN_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read golden file " << path;
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return splitLines(text.str());
}
#endif

} // namespace zentaric::testing

#define EXPECT_LINES_EQ(expected, actual) EXPECT_PRED_FORMAT2(::zentaric::testing::linesEqual, expected, actual)
#define ASSERT_LINES_EQ(expected, actual) ASSERT_PRED_FORMAT2(::zentaric::testing::linesEqual, expected, actual)

#pragma once

// Whole-text comparison of pane lines that names the lines that differ, quoted so that trailing blanks
// show.

#include "model/ClassModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>

// Quoted, with a tab shown as \t: a pane never holds one, so one that slipped through must be visible.
inline std::string quotedLine(const std::string& line)
{
    std::string out = "\"";
    for (char c : line) {
        if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + "\"";
}

// The parts one after the other, as the expected lines of a pane are put together from its pieces.
inline zentaric::Lines concat(std::initializer_list<zentaric::Lines> parts)
{
    zentaric::Lines out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline ::testing::AssertionResult linesEqual(const zentaric::Lines& expected, const zentaric::Lines& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << "expected " << expected.size() << " lines, got " << actual.size() << "\n";
    const std::size_t count = std::max(expected.size(), actual.size());
    int shown = 0;
    for (std::size_t i = 0; i < count && shown < 10; ++i) {
        const bool inExpected = i < expected.size();
        const bool inActual = i < actual.size();
        if (inExpected && inActual && expected[i] == actual[i])
            continue;
        ++shown;
        failure << "line " << i + 1 << ":\n  expected: "
                << (inExpected ? quotedLine(expected[i]) : std::string("(none)"))
                << "\n  actual:   " << (inActual ? quotedLine(actual[i]) : std::string("(none)")) << "\n";
    }
    failure << "actual text:\n";
    for (const auto& line : actual)
        failure << "  |" << line << "\n";
    return failure;
}

#pragma once

#include "model/ClassModel.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace zentaric {

// A pane's lines kept in one text, so that a pane of a hundred thousand lines is not as many
// strings: line i is text[ends[i - 1], ends[i]) (from 0 for the first). A line may hold any
// character, a line feed included.
struct TPaneText {
    std::vector<char> text;
    std::vector<std::size_t> ends;

    std::size_t size() const { return ends.size(); }
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return {text.data() + begin, ends[i] - begin};
    }
    // Puts LINES before the first line.
    void prepend(const Lines& lines);
};

} // namespace zentaric

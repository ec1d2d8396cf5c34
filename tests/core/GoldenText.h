#pragma once

// Golden texts under tests/golden hold pane lines as the pane stores them (tabs already four blanks),
// one line per text line, each ended by a line feed.

#include "model/ClassModel.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

inline zentaric::Lines readGolden(const std::string& name)
{
    const std::string path = std::string(ZENTARIC_GOLDEN_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("golden text missing: " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (!text.empty() && text.back() != '\n')
        throw std::runtime_error("golden text must end with a line feed: " + path);
    zentaric::Lines lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/*
 * Puts lines before a pane's text by building both arrays anew and moving them in last, so a
 * failed allocation leaves the pane unchanged.
 */
#include "model/PaneText.h"

namespace zentaric {

void TPaneText::prepend(const Lines& lines)
{
    std::vector<char> joined;
    std::vector<std::size_t> joinedEnds;
    std::size_t size = text.size();
    for (const std::string& line : lines)
        size += line.size();
    joined.reserve(size);
    joinedEnds.reserve(lines.size() + ends.size());
    for (const std::string& line : lines) {
        joined.insert(joined.end(), line.begin(), line.end());
        joinedEnds.push_back(joined.size());
    }
    // Old ends grow by the new text's length: "ab" before ends {3} gives {2, 5}.
    const std::size_t shift = joined.size();
    joined.insert(joined.end(), text.begin(), text.end());
    for (const std::size_t end : ends)
        joinedEnds.push_back(end + shift);
    text = std::move(joined);
    ends = std::move(joinedEnds);
}

} // namespace zentaric

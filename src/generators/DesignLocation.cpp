/*
 * Maps generated lines to design parts in both directions and works out which enumeration or
 * structure member a code line declares. TLineTags answers from its runs, which must be in line
 * order with lineCount set. TBlockMembers is asked line by line from the top, since locate moves
 * next_ past each match and begins the next search there. It holds only a pointer to its model,
 * which has to outlive it.
 */
#include "generators/DesignLocation.h"

#include <algorithm>

namespace zentaric {

TDesignLocation TLineTags::at(std::size_t line) const
{
    if (line >= lineCount)
        return TDesignLocation::none();
    // The last run starting at or before the line: runs without lines before it are passed over.
    const auto after = std::upper_bound(runs.begin(), runs.end(), line,
                                        [](std::size_t l, const TTagRun& run) { return l < run.firstLine; });
    return after == runs.begin() ? TDesignLocation::none() : std::prev(after)->location;
}

std::optional<std::pair<std::size_t, std::size_t>> TLineTags::span(TDesignLocation location) const
{
    // A location can recur, as a property does around its getter body, and only its first run
    // counts. Runs at 0 and 4 in a pane of nine lines span [0, 4) and [4, 9).
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].location == location)
            return std::pair{runs[i].firstLine, i + 1 < runs.size() ? runs[i + 1].firstLine : lineCount};
    }
    return std::nullopt;
}

namespace {

// Names of every language the dialogs write, escaped forms ("@class", "[End]") included; bytes
// of UTF-8 letters count as name characters.
bool isNameCharacter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '@' || c == '[' || c == ']' || u >= 0x80;
}

bool containsWord(std::string_view line, std::string_view word)
{
    if (word.empty())
        return false;
    // The search resumes one byte after a failed hit: "Red" is found in "Redder Red" at 7,
    // although the hit at 0 runs on into a longer name.
    for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isNameCharacter(line[at - 1]);
        const std::size_t end = at + word.size();
        if (startsWord && (end == line.size() || !isNameCharacter(line[end])))
            return true;
    }
    return false;
}

std::string_view firstWord(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    // The word stays empty when the line opens with a brace or a quote, and locate then answers
    // with the whole.
    std::size_t end = start;
    while (end < line.size() && isNameCharacter(line[end]))
        ++end;
    return line.substr(start, end - start);
}

} // namespace

TDesignLocation TBlockMembers::whole() const
{
    return enum_ ? TDesignLocation::enumeration() : TDesignLocation::structure();
}

std::optional<std::size_t> TBlockMembers::matchFrom(std::size_t first, std::size_t end, std::string_view line) const
{
    for (std::size_t i = first; i < end; ++i) {
        if (enum_) {
            if (firstWord(line) == enum_->members[i].name)
                return i;
        } else {
            const TStructMember& member = struct_->members[i];
            // The name must stand as a whole word, but the type is a plain substring test, so
            // types with blanks or angle brackets match too.
            if (containsWord(line, member.name) && line.find(member.dataType) != std::string_view::npos)
                return i;
        }
    }
    return std::nullopt;
}

TDesignLocation TBlockMembers::locate(std::string_view line)
{
    const std::string_view ownName = enum_ ? enum_->name : struct_->name;
    const std::size_t count = enum_ ? enum_->members.size() : struct_->members.size();
    // Tested before the members, so that a Java constructor line such as "Color(int Para) {" is
    // not searched for a member.
    if (containsWord(line, ownName) || firstWord(line).empty())
        return whole();
    std::optional<std::size_t> member = matchFrom(std::min(next_, count), count, line);
    // Wraps round to the members before next_, for code ordered differently from the list. With X
    // at 0 and 2, the first X line sets next_ to 1 and the second finds 2.
    if (!member)
        member = matchFrom(0, std::min(next_, count), line);
    if (!member)
        return whole();
    next_ = *member + 1;
    return enum_ ? TDesignLocation::enumerationMember(*member) : TDesignLocation::structureMember(*member);
}

} // namespace zentaric

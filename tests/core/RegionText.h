#pragma once

// Reading and putting the text of one region of an updated class file, by its marker lines as the
// README describes them; independent of the update's own parser.

#include <optional>
#include <string>
#include <vector>

namespace zentaric_test {

struct RegionBounds {
    std::size_t contentStart = 0; // after the begin line's line end
    std::size_t contentEnd = 0;   // where the end line's indentation starts
};

// The region's bounds, found by the exact marker texts after any indentation.
inline std::optional<RegionBounds> regionBounds(const std::string& file, const std::string& comment,
                                                const std::string& id)
{
    const auto lineWith = [&](const std::string& text, std::size_t from) -> std::optional<std::size_t> {
        for (std::size_t at = file.find(text, from); at != std::string::npos; at = file.find(text, at + 1)) {
            const std::size_t lineStart = file.rfind('\n', at) == std::string::npos ? 0 : file.rfind('\n', at) + 1;
            const std::size_t lineEnd = file.find('\n', at);
            const std::string after = file.substr(at + text.size(), lineEnd - at - text.size());
            const bool onlyIndent = file.find_first_not_of(" \t", lineStart) == at;
            if (onlyIndent && (after.empty() || after == "\r"))
                return lineStart;
        }
        return std::nullopt;
    };
    const auto begin = lineWith(comment + " Eigener Code Anfang: " + id, 0);
    if (!begin)
        return std::nullopt;
    const std::size_t contentStart = file.find('\n', *begin) + 1;
    const auto end = lineWith(comment + " Eigener Code Ende: " + id, contentStart);
    if (!end)
        return std::nullopt;
    return RegionBounds{contentStart, *end};
}

inline std::optional<std::string> regionText(const std::string& file, const std::string& comment,
                                             const std::string& id)
{
    const auto bounds = regionBounds(file, comment, id);
    if (!bounds)
        return std::nullopt;
    return file.substr(bounds->contentStart, bounds->contentEnd - bounds->contentStart);
}

// The file with the region's text replaced by the bytes; the file unchanged when there is no such region.
inline std::string withRegionText(std::string file, const std::string& comment, const std::string& id,
                                  const std::string& bytes)
{
    if (const auto bounds = regionBounds(file, comment, id))
        file.replace(bounds->contentStart, bounds->contentEnd - bounds->contentStart, bytes);
    return file;
}

// The ids of the file's regions, in order.
inline std::vector<std::string> regionIds(const std::string& file, const std::string& comment)
{
    const std::string begin = comment + " Eigener Code Anfang: ";
    std::vector<std::string> ids;
    for (std::size_t start = 0; start < file.size();) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos)
            end = file.size();
        std::string line = file.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t text = line.find_first_not_of(" \t");
        if (text != std::string::npos && line.compare(text, begin.size(), begin) == 0)
            ids.push_back(line.substr(text + begin.size()));
        start = end + 1;
    }
    return ids;
}

} // namespace zentaric_test

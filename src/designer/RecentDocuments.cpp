/*
 * Keeps a list of paths without repeats, newest first, and turns such a list into one text and
 * back. Writing escapes paths byte by byte, so a line feed in the text only separates entries;
 * reading splits at line feeds first and decodes each line afterwards. The reader neither drops
 * repeats nor applies the limit: the constructor does both when given its result.
 */
#include "designer/RecentDocuments.h"

#include "model/MessageFormat.h"

#include <algorithm>
#include <string_view>

namespace zentaric {

TRecentDocuments::TRecentDocuments(const std::vector<std::string>& stored)
{
    for (const std::string& path : stored)
        if (!path.empty() && paths_.size() < kRecentDocumentLimit &&
            std::find(paths_.begin(), paths_.end(), path) == paths_.end())
            paths_.push_back(path);
}

void TRecentDocuments::add(const std::string& path)
{
    // Taken out first, so the path stays unique and a full list that is only reordered loses no
    // entry.
    remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kRecentDocumentLimit)
        paths_.resize(kRecentDocumentLimit);
}

void TRecentDocuments::remove(const std::string& path) { std::erase(paths_, path); }

namespace {

constexpr std::string_view kEncodedMark = "%";

// The percent sign is escaped too, as "%25"; otherwise a name containing "%41" would come back
// with "A".
bool isEncoded(unsigned char byte) { return byte == '%' || byte < 0x20 || byte >= 0x7F; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "%XX" back to its byte; a "%" not followed by two hex digits stays as it is.
std::string decoded(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%' && i + 2 < line.size() && hexValue(line[i + 1]) >= 0 && hexValue(line[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(line[i + 1]) * 16 + hexValue(line[i + 2]));
            i += 2;
        } else {
            out += line[i];
        }
    }
    return out;
}

} // namespace

std::string storedRecentDocuments(const std::vector<std::string>& paths)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(kEncodedMark);
    for (const std::string& path : paths) {
        out += '\n';
        for (const char c : path) {
            // Unsigned, so that the shift gives an index from 0 to 15: byte 0xC3 yields 12 and 3,
            // written "%C3".
            const auto byte = static_cast<unsigned char>(c);
            if (isEncoded(byte)) {
                out += '%';
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::vector<std::string> readStoredRecentDocuments(const std::string& stored)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= stored.size();) {
        // On the last line find gives npos, which the minimum cuts to the text's end; start then
        // passes the size and ends the loop.
        const std::size_t end = std::min(stored.find('\n', start), stored.size());
        lines.emplace_back(stored, start, end - start);
        start = end + 1;
    }
    const bool encoded = !lines.empty() && lines.front() == kEncodedMark;
    std::vector<std::string> paths;
    for (std::size_t i = encoded ? 1 : 0; i < lines.size(); ++i) {
        std::string path = encoded ? decoded(lines[i]) : std::move(lines[i]);
        // Tested after decoding; this also drops the empty line a trailing line feed leaves.
        if (path.starts_with('/'))
            paths.push_back(std::move(path));
    }
    return paths;
}

std::string missingRecentDocumentMessage(const std::string& path)
{
    return formatMessage(kRecentDocumentGone, {path});
}

} // namespace zentaric

#pragma once

// The list "Zuletzt geöffnet": the documents last opened or saved, the most recent first.

#include <cstddef>
#include <string>
#include <vector>

namespace zentaric {

inline constexpr std::size_t kRecentDocumentLimit = 10;

class TRecentDocuments {
public:
    TRecentDocuments() = default;
    // Takes a stored list as it is read: empty entries and repeats are dropped, at most the limit kept.
    explicit TRecentDocuments(const std::vector<std::string>& stored);

    // `path` moves to the top; the oldest entry beyond the limit drops out.
    void add(const std::string& path);
    void remove(const std::string& path);
    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

// The list as the settings keep it, one text: a line "%" first, then one line per path with "%",
// control characters and bytes beyond ASCII written as "%XX", so that a name holding a line break
// stays one entry and a name that is not UTF-8 comes back as its bytes.
std::string storedRecentDocuments(const std::vector<std::string>& paths);
// Reads that text, and the plain form of earlier versions (one path per line). An entry that is
// not an absolute path is dropped: a name cut by a line break left its tail as one.
std::vector<std::string> readStoredRecentDocuments(const std::string& stored);

// The message shown when a chosen entry's file is gone; the entry is removed.
std::string missingRecentDocumentMessage(const std::string& path);

} // namespace zentaric

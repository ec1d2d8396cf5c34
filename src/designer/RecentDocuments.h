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

// The message shown when a chosen entry's file is gone; the entry is removed.
std::string missingRecentDocumentMessage(const std::string& path);

} // namespace zentaric

#pragma once

#include <cstddef>

namespace zentaric {

// Asks the kernel to back a large buffer that is about to be written with huge pages, so that it
// costs a fault per 2 MiB instead of one per 4 KiB (a class file of a hundred thousand members is
// some 60 MB, and a block that large is a mapping of its own, page by page). Buffers under
// kHugePageBufferBytes are left alone, so that a small run stays small. Advice only: where it is
// not possible nothing changes.
inline constexpr std::size_t kHugePageBufferBytes = std::size_t{4} << 20;
void adviseHugePages(const void* data, std::size_t bytes);

// Maps the pages of a range that is about to be written in one call, instead of taking a fault per
// page as the writing would (on a virtual machine each costs some microseconds, the call a fraction
// of that): the memory in use is what the writing makes it. Ranges under kPrefaultBytes are left
// alone, so that a small run stays plain. Advice only: where it is not possible nothing changes.
inline constexpr std::size_t kPrefaultBytes = std::size_t{256} << 10;
void prefaultForWriting(const void* data, std::size_t bytes);

// The next `bytes` the heap hands out from its top come on huge pages: the top is first moved to a
// huge page's start by a gap that is held, untouched, while this lives; only huge pages that the
// bytes fill whole are asked for, so the memory in use does not grow by a byte. Meant for a large
// block or a run of blocks about to be written (a document's text, the parser's tree) once the heap
// has been made to grow by enough at once; where its top cannot hold them, nothing changes.
class THugePageGrowth {
public:
    explicit THugePageGrowth(std::size_t bytes);
    ~THugePageGrowth();
    THugePageGrowth(const THugePageGrowth&) = delete;
    THugePageGrowth& operator=(const THugePageGrowth&) = delete;

private:
    void* gap_ = nullptr;
};

} // namespace zentaric

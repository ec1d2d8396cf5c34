#include "base/HugePages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#include <sys/mman.h>
#define ZENTARIC_HUGE_PAGES 1
#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#define ZENTARIC_HEAP_TOP 1
#endif
#endif

namespace zentaric {

[[maybe_unused]] constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

void adviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes)
{
#ifdef ZENTARIC_HUGE_PAGES
    if (bytes < kHugePageBufferBytes)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE); // advice: failing is harmless
#endif
}

void prefaultForWriting([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes)
{
#if defined(ZENTARIC_HUGE_PAGES) && defined(MADV_POPULATE_WRITE)
    if (bytes < kPrefaultBytes)
        return;
    // From the start of the first page: the bytes before `data` on it are in use already or harmless.
    const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~std::uintptr_t{4095};
    const auto end = reinterpret_cast<std::uintptr_t>(data) + bytes;
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE); // advice: failing is harmless
#endif
}

THugePageGrowth::THugePageGrowth([[maybe_unused]] std::size_t bytes)
{
#ifdef ZENTARIC_HEAP_TOP
    // glibc: a block's header is two words before what malloc returns, and a block of a request
    // of n bytes spans n plus one word, rounded up to 16 bytes, at least 32.
    constexpr std::uintptr_t kHeader = 2 * sizeof(std::size_t);
    if (bytes < kHugePage)
        return;
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::size_t free = mallinfo2().keepcost;
    const std::uintptr_t top = end - free; // where the next block from the top begins
    std::uintptr_t start = (top + kHeader + kHugePage - 1) & ~(kHugePage - 1);
    if (start - kHeader - top < 32 && start - kHeader != top)
        start += kHugePage;
    if (start + bytes > end)
        return; // the heap would grow page by page beyond its top: no gain
    if (start - kHeader > top) {
        const std::size_t gap = start - kHeader - top;
        gap_ = std::malloc(gap - sizeof(std::size_t));
        // A free block elsewhere may have served the gap: then the next block is not where it was reckoned.
        if (reinterpret_cast<std::uintptr_t>(gap_) != top + kHeader) {
            std::free(gap_);
            gap_ = nullptr;
            return;
        }
    }
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (last > start)
        madvise(reinterpret_cast<void*>(start), last - start, MADV_HUGEPAGE); // advice: failing is harmless
#endif
}

THugePageGrowth::~THugePageGrowth() { std::free(gap_); }

} // namespace zentaric

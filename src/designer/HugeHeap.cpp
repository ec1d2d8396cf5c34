#include "designer/HugeHeap.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zentaric {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Below this the faults cost little and the memory of a small run should stay small.
constexpr std::uintmax_t kWorthIt = std::uintmax_t{1} << 20;
// The document's text, its tree, the model and the output blocks together, by measurement about
// five times the document; the rest is room.
constexpr std::uintmax_t kNeedPerByte = 8;
constexpr std::uintmax_t kMostReserved = std::uintmax_t{1} << 30;
// glibc's largest allowed threshold: blocks below it come from the heap, not from a mapping of
// their own (which would fault page by page again).
constexpr int kLargestHeapBlock = 32 << 20;

} // namespace

void prepareHeapFor(std::uintmax_t documentBytes)
{
    if (documentBytes < kWorthIt)
        return;
    const auto reserve = static_cast<int>(std::min(documentBytes * kNeedPerByte, kMostReserved));
    if (mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) != 1 || mallopt(M_TOP_PAD, reserve) != 1 ||
        mallopt(M_TRIM_THRESHOLD, reserve) != 1)
        return;
    // The heap from where it stood at the first large document: what it grew by since then (for an
    // earlier document) is advised again, which changes nothing there.
    static const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // One allocation larger than what the heap holds free makes it grow by the whole reserve.
    void* volatile probe = std::malloc(std::size_t{1} << 20); // volatile: not elided with its free
    std::free(probe);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE); // advice: failing is harmless
}

#else

void prepareHeapFor(std::uintmax_t) {}

#endif

} // namespace zentaric::cli

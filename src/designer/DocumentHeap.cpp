#include "designer/DocumentHeap.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define ZENTARIC_DOCUMENT_HEAP 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zentaric {

#ifdef ZENTARIC_DOCUMENT_HEAP

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
constexpr std::uintmax_t kWorthIt = std::uintmax_t{1} << 20;
// A huge page is resident as a whole once touched: below this size the last, partly used ones lift
// the peak past twice document and output, while the faults they save are still few.
constexpr std::uintmax_t kHugePagesWorthIt = std::uintmax_t{8} << 20;
// The document's text, its tree, the model and the output blocks together: by measurement about
// five times the document; the rest is room.
constexpr std::uintmax_t kNeedPerByte = 8;
constexpr std::uintmax_t kMostReserved = std::uintmax_t{1} << 30;
// glibc's largest threshold: blocks below it come from the heap, not from a mapping of their own
// (which would fault page by page again).
constexpr int kLargestHeapBlock = 32 << 20;

} // namespace

void prepareHeapForDocument(std::uintmax_t documentBytes)
{
    if (documentBytes < kWorthIt)
        return;
    const auto reserve = static_cast<int>(std::min(documentBytes * kNeedPerByte, kMostReserved));
    if (mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) != 1 || mallopt(M_TOP_PAD, reserve) != 1 ||
        mallopt(M_TRIM_THRESHOLD, reserve) != 1)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // One allocation larger than what the heap holds free makes it grow by the whole reserve.
    void* volatile probe = std::malloc(std::size_t{1} << 20); // volatile: not elided with its free
    std::free(probe);
    if (documentBytes < kHugePagesWorthIt)
        return;
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE); // advice: failing is harmless
}

#else

void prepareHeapForDocument(std::uintmax_t) {}

#endif

} // namespace zentaric

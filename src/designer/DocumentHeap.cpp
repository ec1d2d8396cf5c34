#include "designer/DocumentHeap.h"

#include "base/HugePages.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define ZENTARIC_DOCUMENT_HEAP 1
#include <malloc.h>
#include <unistd.h>
#endif

namespace zentaric {

#ifdef ZENTARIC_DOCUMENT_HEAP

namespace {

constexpr std::uintmax_t kWorthIt = std::uintmax_t{1} << 20;
// A huge page is resident as a whole once touched: below this size the last, partly used ones lift
// the peak past twice document and output, while the faults they save are still few.
constexpr std::uintmax_t kHugePagesWorthIt = std::uintmax_t{8} << 20;
// An update has no such bound on its peak, and reads, composes and compares every byte of the file.
constexpr std::uintmax_t kClassFileHugePagesWorthIt = std::uintmax_t{2} << 20;
// The document's text, its tree, the model and the output blocks together: by measurement about
// five times the document; the rest is room.
constexpr std::uintmax_t kNeedPerByte = 8;
constexpr std::uintmax_t kNeedPerClassFileByte = 6;
constexpr std::uintmax_t kMostReserved = std::uintmax_t{1} << 30;
// glibc's largest threshold: blocks below it come from the heap, not from a mapping of their own
// (which would fault page by page again).
constexpr int kLargestHeapBlock = 32 << 20;
// Below kLargestHeapBlock by more than malloc's rounding: the probe must come from the heap.
constexpr std::size_t kProbeRoom = std::size_t{64} << 10;

void prepareHeap(std::uintmax_t inputBytes, std::uintmax_t needPerByte, std::uintmax_t hugePagesFrom)
{
    if (inputBytes < kWorthIt)
        return;
    const auto reserve = static_cast<int>(std::min(inputBytes * needPerByte, kMostReserved));
    if (mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) != 1 || mallopt(M_TOP_PAD, reserve) != 1 ||
        mallopt(M_TRIM_THRESHOLD, reserve) != 1)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // One allocation larger than what the heap holds free at its top makes it grow by the whole
    // reserve; freed, it is trimmed back to the reserve. malloc writes a header where it ends, and a
    // page touched there keeps its 2 MiB from ever being a huge page: it reaches as far as a block
    // from the heap may, past where the document's text and tree go.
    const std::size_t probeBytes = std::min<std::size_t>(mallinfo2().keepcost + static_cast<std::size_t>(reserve),
                                                         kLargestHeapBlock - kProbeRoom);
    void* volatile probe = std::malloc(probeBytes); // volatile: kept with its free
    std::free(probe);
    if (inputBytes < hugePagesFrom)
        return;
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end > start)
        adviseHugePages(reinterpret_cast<const void*>(start), end - start);
}

} // namespace

void prepareHeapForDocument(std::uintmax_t documentBytes) { prepareHeap(documentBytes, kNeedPerByte, kHugePagesWorthIt); }
void prepareHeapForClassFile(std::uintmax_t classFileBytes) {
    prepareHeap(classFileBytes, kNeedPerClassFileByte, kClassFileHugePagesWorthIt);
}

#else

void prepareHeapForDocument(std::uintmax_t) {}
void prepareHeapForClassFile(std::uintmax_t) {}

#endif

} // namespace zentaric

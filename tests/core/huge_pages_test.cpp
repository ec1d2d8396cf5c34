#include "base/HugePages.h"
#include "designer/DocumentHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>

namespace zentaric {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// The growth reckons where glibc puts its next block; should that change, the blocks would no
// longer start at a huge page and their faults would be back to one per 4 KiB, silently.
TEST(HugePageGrowth, BlocksAfterItStartAtAHugePageAndTheHeldGapIsNotReused)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the heap's layout is glibc's";
#else
    prepareHeapForDocument(std::uintmax_t{4} << 20); // as for a document of 4 MiB
    for (const std::size_t bytes : {std::size_t{3} << 20, (std::size_t{5} << 20) + 12345}) {
        const THugePageGrowth growth(bytes);
        void* block = std::malloc(bytes);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kHugePage, 0U) << bytes;
        std::memset(block, 1, bytes);
        // A block that would fit the gap comes from elsewhere while the growth holds it.
        void* small = std::malloc(64 << 10);
        EXPECT_TRUE(reinterpret_cast<std::uintptr_t>(small) > reinterpret_cast<std::uintptr_t>(block)) << bytes;
        std::free(small);
        std::free(block);
    }
#endif
}

// Prefaulting is advice about memory about to be written: what a range holds stays, and writing a
// fresh range afterwards takes no fault per page.
TEST(PrefaultForWriting, KeepsWhatTheRangeHoldsAndSavesTheFaultsOfWritingIt)
{
    std::vector<unsigned char> held(kPrefaultBytes * 2);
    for (std::size_t i = 0; i < held.size(); ++i)
        held[i] = static_cast<unsigned char>(i * 7 + 1);
    const std::vector<unsigned char> before = held;
    prefaultForWriting(held.data() + 100, held.size() - 200);
    EXPECT_EQ(held, before);

#if !defined(__linux__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "prefaulting is Linux's, and the sanitizer's memory is its own";
#else
    const auto minorFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    constexpr std::size_t kPage = 4096;
    void* const probe = mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(probe, MAP_FAILED);
    const bool kernelPrefaults = madvise(probe, kPage, MADV_POPULATE_WRITE) == 0;
    munmap(probe, kPage);
    if (!kernelPrefaults)
        GTEST_SKIP() << "the kernel cannot prefault";
    const std::size_t bytes = std::size_t{256} * kPage; // under a huge page
    auto* range = static_cast<char*>(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(range, MAP_FAILED);
    prefaultForWriting(range, bytes);
    const long faults = minorFaults();
    std::memset(range, 1, bytes);
    EXPECT_LT(minorFaults() - faults, 8); // not one per page: 256 without the prefault
    munmap(range, bytes);
#endif
}

} // namespace
} // namespace zentaric

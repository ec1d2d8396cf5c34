#include "base/HugePages.h"
#include "designer/DocumentHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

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

} // namespace
} // namespace zentaric

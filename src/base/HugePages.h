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

} // namespace zentaric

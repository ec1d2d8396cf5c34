#pragma once

#include <cstdint>

namespace zentaric {

// Reading a large document and generating its class touch some times its size in fresh memory, and
// with pages of 4 KiB every page costs a fault of its own: at tens of thousands of members the
// faults took as long as everything else together, and more than linearly so. Before such a
// document is read, the heap is made to grow in large steps, large blocks come from it too, and the
// kernel is asked to back it with huge pages. Where that is not possible (not glibc on Linux, huge
// pages off) nothing changes; small documents change nothing either.
void prepareHeapFor(std::uintmax_t documentBytes);

} // namespace zentaric::cli

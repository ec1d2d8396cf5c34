#pragma once

#include <cstdint>

namespace zentaric::cli {

// A command that reads one large document touches some times its size in fresh memory, and with
// pages of 4 KiB every page costs a fault of its own: at tens of thousands of members the faults
// took as long as everything else together. Before such a document is read, the heap is grown in
// one step to about what reading and generating it need, and the kernel is asked to back it with
// huge pages. Where that is not possible (not glibc on Linux, huge pages off) nothing changes.
void prepareHeapFor(std::uintmax_t documentBytes);

} // namespace zentaric::cli

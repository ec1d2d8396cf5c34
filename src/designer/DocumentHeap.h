#pragma once

#include <cstdint>

namespace zentaric {

// Reading a large document and generating its class touch some times its size in fresh memory, and
// with pages of 4 KiB every page costs a fault of its own: at tens of thousands of members the
// faults took as long as everything else together. Before such a document is read, the heap is
// made to grow once by what the document will need, large blocks (the document's text among them)
// come from it too, and from 8 MiB on the kernel is asked to back it with huge pages (below that,
// the reader asks for them only for the document's text and the parser's tree). Where that is
// not possible (not glibc on Linux, transparent huge pages off) nothing changes; documents under
// 1 MiB change nothing either, so that a small run stays small.
void prepareHeapForDocument(std::uintmax_t documentBytes);
// The same before a class file is updated: its bytes are read, composed anew and compared, about
// three times its size in fresh memory.
void prepareHeapForClassFile(std::uintmax_t classFileBytes);

} // namespace zentaric

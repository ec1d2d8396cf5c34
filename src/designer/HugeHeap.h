#pragma once

namespace zentaric {

// Reading a large document, generating its class and showing it touch some times the document's
// size in fresh memory, and with pages of 4 KiB every page costs a fault of its own: at tens of
// thousands of members the faults took as long as everything else together, and more than linearly
// so. glibc can grow its heap in large steps and ask the kernel for huge pages, but only when told
// so before the process starts: the executables start themselves once more with that setting
// (Linux with glibc only; not under a sanitizer, which brings its own allocator). Children started
// later get the environment as it was. Returns when the process runs so, or when it cannot.
void restartWithHugePageHeap(char** argv);

} // namespace zentaric

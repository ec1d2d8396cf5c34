#include "designer/HugeHeap.h"

#include <cstdlib>
#include <string>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define ZENTARIC_HUGE_HEAP 1
#include <unistd.h>
#endif

namespace zentaric {

#ifdef ZENTARIC_HUGE_HEAP

namespace {

const char* const kTunables = "GLIBC_TUNABLES";
// Set in the restarted process: "=" and the tunables the first start had, or "-" for none.
const char* const kBefore = "ZENTARIC_TUNABLES_BEFORE";
// Huge pages for the heap and for large blocks; the heap grows by 64 MiB at a time; blocks up to
// 32 MiB (glibc's largest threshold) come from the heap.
const char* const kHeap = "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864:glibc.malloc.mmap_threshold=33554432";

void restore(const char* before)
{
    if (before[0] == '=')
        setenv(kTunables, before + 1, 1);
    else
        unsetenv(kTunables);
    unsetenv(kBefore);
}

} // namespace

void restartWithHugePageHeap(char** argv)
{
    if (const char* before = std::getenv(kBefore)) {
        restore(std::string(before).c_str());
        return;
    }
    const char* given = std::getenv(kTunables);
    const std::string before = given ? std::string("=") + given : std::string("-");
    // The person's own tunables come last, so that theirs win.
    const std::string tunables = given && *given ? std::string(kHeap) + ":" + given : std::string(kHeap);
    if (setenv(kBefore, before.c_str(), 1) != 0 || setenv(kTunables, tunables.c_str(), 1) != 0) {
        restore(before.c_str());
        return;
    }
    execv("/proc/self/exe", argv);
    restore(before.c_str()); // not restarted: on as it is
}

#else

void restartWithHugePageHeap(char**) {}

#endif

} // namespace zentaric

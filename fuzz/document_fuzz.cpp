// Any bytes as a class document: read, opened into a designer, saved and opened again. A crash,
// a sanitizer report or a broken invariant (see DocumentRoundTrip.h) is a finding.

#include "DocumentRoundTrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto violation = zentaric_test::documentRoundTripViolation(bytes)) {
        std::fprintf(stderr, "invariant broken: %s\n", violation->c_str());
        std::abort();
    }
    return 0;
}

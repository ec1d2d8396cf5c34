#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zentaric {

// Sixteen bytes looked at as one: a document's text is megabytes of short runs between markup, and
// the byte-by-byte loops of its checks were a large part of reading it. The compiler maps these to
// the machine's vector instructions (SSE2 on every x86-64).
using TBytes16 = unsigned char __attribute__((vector_size(16)));
// What a comparison of TBytes16 gives: all ones in a lane where it holds, zero elsewhere.
using TLanes16 = signed char __attribute__((vector_size(16)));
inline constexpr std::size_t kLaneCount = 16;

inline TBytes16 loadLanes(const char* at)
{
    TBytes16 lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}

inline bool anyLane(TLanes16 lanes)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The first lane that holds; kLaneCount when none does.
inline std::size_t firstLane(TLanes16 lanes)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    const auto inHalf = [](std::uint64_t half) {
        if constexpr (std::endian::native == std::endian::little)
            return static_cast<std::size_t>(std::countr_zero(half)) / 8;
        else
            return static_cast<std::size_t>(std::countl_zero(half)) / 8;
    };
    if (halves[0] != 0)
        return inHalf(halves[0]);
    if (halves[1] != 0)
        return 8 + inHalf(halves[1]);
    return kLaneCount;
}

// The position of the first byte from `pos` on for which `hit` (TBytes16 -> TLanes16, and char ->
// bool for the last bytes) holds; text.size() when none does.
template <typename Hit>
std::size_t findFirst(const char* text, std::size_t size, std::size_t pos, Hit hit)
{
    for (; pos + kLaneCount <= size; pos += kLaneCount) {
        if (const std::size_t lane = firstLane(hit(loadLanes(text + pos))); lane < kLaneCount)
            return pos + lane;
    }
    for (; pos < size; ++pos) {
        const TBytes16 one = {static_cast<unsigned char>(text[pos])};
        if (hit(one)[0])
            return pos;
    }
    return size;
}

} // namespace zentaric

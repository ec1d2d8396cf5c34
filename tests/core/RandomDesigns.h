#pragma once

// Random class designs from a seed, the same on every platform: any text XML can carry, some
// thousands of entries, and texts far beyond a line edit's default limit.

#include "DocumentRoundTrip.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace zentaric_test {

// splitmix64: the same designs on every platform, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    bool oneIn(std::size_t n) { return below(n) == 0; }

private:
    std::uint64_t state_;
};

// Any character XML 1.0 can carry, weighted towards those a writer must take care of.
inline char32_t randomCharacter(Random& r)
{
    static constexpr char32_t special[] = {'&', '<', '>', '"', '\'', ';', '#', ' ', '\t', '\n', '\r', 0x7F, 0x85,
                                           0xA0, 0xFF, 0x100, 0x20AC, 0xD7FF, 0xE000, 0xFEFF, 0xFFFD, 0x10000,
                                           0x1F600, 0x10FFFF};
    switch (r.below(6)) {
    case 0: return special[r.below(std::size(special))];
    case 1: return static_cast<char32_t>(0xA0 + r.below(0x60)); // the upper half of ISO-8859-1
    case 2: {
        char32_t c = static_cast<char32_t>(0x100 + r.below(0xFFFE - 0x100));
        return c >= 0xD800 && c <= 0xDFFF ? 0x4E00 : c;
    }
    case 3: return static_cast<char32_t>(0x10000 + r.below(0x100000));
    default: return static_cast<char32_t>(0x20 + r.below(0x5F)); // printable ASCII
    }
}

inline std::string randomLongText(Random& r, std::size_t minLength)
{
    std::string out;
    for (std::size_t i = 0, n = minLength + r.below(20'000); i < n; ++i)
        zentaric::appendUtf8(out, randomCharacter(r));
    return out;
}

// Very long texts only where the list is short, so that a case stays small and fast.
inline std::string randomText(Random& r, bool mayBeLong)
{
    std::string out;
    switch (r.below(8)) {
    case 0: return out; // empty
    case 1: return std::string(1 + r.below(3), " \t\n\r"[r.below(4)]); // blanks only
    case 2:
        if (mayBeLong && r.oneIn(4)) // very long
            return randomLongText(r, 5'000);
        [[fallthrough]];
    default:
        for (std::size_t i = 0, n = 1 + r.below(12); i < n; ++i)
            zentaric::appendUtf8(out, randomCharacter(r));
        return out;
    }
}

inline std::size_t randomCount(Random& r)
{
    if (r.oneIn(40))
        return 1000 + r.below(2000); // thousands
    return r.oneIn(3) ? 0 : r.below(5);
}

inline zentaric::TClassModel randomDesign(Random& r)
{
    zentaric::TClassModel m = freshDesigner();
    zentaric::applyProfileToModel(m, static_cast<int>(r.below(9)) - 1);
    bool longTexts = true;
    const auto text = [&] { return randomText(r, longTexts); };
    const auto count = [&] {
        const std::size_t n = randomCount(r);
        longTexts = n < 10;
        return n;
    };
    m.className = text();
    m.baseClass = text();
    m.classModifier = text();
    m.classAccessLevel = text();
    m.namespaceName = text();
    m.todoComments = r.oneIn(2);
    for (std::size_t i = count(); i > 0; --i)
        m.imports.push_back(text());
    for (std::size_t i = count(); i > 0; --i)
        m.properties.push_back({text(), text(), text()});
    for (std::size_t i = count(); i > 0; --i)
        m.methods.push_back({text(), text(), text(), text(), text()});
    for (std::size_t i = count(); i > 0; --i)
        m.events.push_back({text(), text(), text()});
    m.enumModel.name = text();
    m.enumModel.flags = r.oneIn(2);
    m.enumModel.accessLevel = text();
    for (std::size_t i = count(); i > 0; --i)
        m.enumModel.members.push_back({text(), text()});
    m.structModel.name = text();
    m.structModel.accessLevel = text();
    for (std::size_t i = count(); i > 0; --i)
        m.structModel.members.push_back({text(), text(), text()});
    return m;
}

} // namespace zentaric_test

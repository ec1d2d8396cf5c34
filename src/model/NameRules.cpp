#include "model/NameRules.h"

#include "model/Keywords.h"

#include <array>

namespace zentaric {
namespace {

using L = TNameRules::Letters;
using E = TNameRules::Escape;

} // namespace

constexpr TNameRules kVB6NameRules{L::Ascii, true, false, E::None, true, true, false, kVB6Keywords};
// Visual Basic .NET and C# write a property block without accessors, Delphi "property X: T;".
constexpr TNameRules kVBNetNameRules{L::Unicode, false, false, E::Brackets, true, true, false, kVBNetKeywords, true};
constexpr TNameRules kCSharpNameRules{L::Unicode, false, false, E::At, false, true, false, kCSharpKeywords, true};
constexpr TNameRules kDelphiNameRules{L::Ascii, false, false, E::None, true, false, false, kDelphiKeywords, true};
constexpr TNameRules kJavaNameRules{L::Unicode, false, true, E::None, false, false, true, kJavaKeywords};
constexpr TNameRules kCppNameRules{L::Ascii, false, false, E::None, false, false, true, kCppKeywords};

std::span<const TNameRules* const> knownNameRules()
{
    static constexpr std::array kSets{&kVB6NameRules, &kVBNetNameRules, &kCSharpNameRules,
                                      &kDelphiNameRules, &kJavaNameRules, &kCppNameRules};
    return kSets;
}

} // namespace zentaric

/*
 * Defines one constant rule set per target language and a list of them all. The header's extern
 * declarations give these constexpr objects external linkage; without them each would be local to
 * this file.
 */
#include "model/NameRules.h"

#include "model/Keywords.h"

#include <array>

namespace zentaric {
namespace {

using L = TNameRules::Letters;
using E = TNameRules::Escape;
using I = TNameRules::Imports;
using N = TNameRules::Namespace;

} // namespace

// Values stand in the field order of TNameRules. Trailing fields left out keep their defaults,
// here no written imports or namespace and no accessor needed.
constexpr TNameRules kVB6NameRules{L::Ascii, true, false, E::None, true, true, false, kVB6Keywords};
// Visual Basic .NET and C# write a property block without accessors, Delphi "property X: T;".
constexpr TNameRules kVBNetNameRules{L::Unicode, false, false, E::Brackets, true, true, false, kVBNetKeywords, I::VBImports, N::NotWritten, true};
constexpr TNameRules kCSharpNameRules{L::Unicode, false, false, E::At, false, true, false, kCSharpKeywords, I::CSharpUsing, N::Dotted, true};
constexpr TNameRules kDelphiNameRules{L::Ascii, false, false, E::None, true, false, false, kDelphiKeywords, I::NotWritten, N::NotWritten, true};
constexpr TNameRules kJavaNameRules{L::Unicode, false, true, E::None, false, false, true, kJavaKeywords, I::JavaImport};
constexpr TNameRules kCppNameRules{L::Ascii, false, false, E::None, false, false, true, kCppKeywords, I::CppInclude, N::Scoped};

std::span<const TNameRules* const> knownNameRules()
{
    // Static, because the returned span only points at this array and would dangle if it ended
    // with the call.
    static constexpr std::array kSets{&kVB6NameRules, &kVBNetNameRules, &kCSharpNameRules,
                                      &kDelphiNameRules, &kJavaNameRules, &kCppNameRules};
    return kSets;
}

} // namespace zentaric

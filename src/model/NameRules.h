#pragma once

// What makes a name valid in each target language: its identifier form, its reserved words and
// whether case tells names apart. The name checks read nothing else about a language.

#include <span>
#include <string_view>

namespace zentaric {

struct TNameRules {
    enum class Letters { Ascii, Unicode }; // Unicode: general categories Lu, Ll, Lt, Lm, Lo
    enum class Escape { None, At, Brackets }; // C# "@name", Visual Basic .NET "[name]"
    // How the generator writes each import on a line of its own; NotWritten: not at all.
    enum class Imports { NotWritten, CppInclude, CSharpUsing, VBImports, JavaImport };
    // How the generator writes the namespace; NotWritten: not at all.
    enum class Namespace { NotWritten, Dotted, Scoped }; // "A.B", "A::B"

    Letters letters;
    bool startsWithLetter; // else a letter or "_"
    bool dollarIsLetter;
    Escape escape;
    bool ignoresCase;      // reserved words and duplicates compared with Latin-1 case folding
    bool checksEvents;     // only the generators that write events
    bool checksAccessors;  // "Get"/"Set" + property name is taken by the accessors
    std::span<const std::string_view> reservedWords;
    Imports imports = Imports::NotWritten;
    Namespace namespacePath = Namespace::NotWritten;
    bool propertyNeedsAccessor = false; // a property with neither getter nor setter is written invalid
};

// The rule sets the language table gives its rows.
extern const TNameRules kVB6NameRules;
extern const TNameRules kVBNetNameRules;
extern const TNameRules kCSharpNameRules;
extern const TNameRules kDelphiNameRules;
extern const TNameRules kJavaNameRules;
extern const TNameRules kCppNameRules;

// Every one of those sets.
std::span<const TNameRules* const> knownNameRules();

} // namespace zentaric

#include "model/LanguageProfile.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zentaric {
namespace {

// Enabled states in the order of profileControlNames().
using States = std::array<bool, 14>;

std::vector<TControlState> states(const States& s)
{
    static const char* const names[14] = {
        "btnEvents", "ToolButton1", "btnEnum",         "ToolButton7", "btnStruct",   "ToolButton11", "txtErben",
        "cboModi",   "cboZugriffebene", "chkToDo",     "btnNameSpace", "cboMethModi", "Button3",     "tbtn_Compile",
    };
    std::vector<TControlState> out;
    for (std::size_t i = 0; i < s.size(); ++i)
        out.push_back({names[i], s[i]});
    return out;
}

constexpr bool E = true;
constexpr bool D = false;

const std::vector<std::string> kDelphiTypes{
    "Boolean",  "Byte",   "word",   "shortint", "smallint", "Integer",     "longint",    "cardinal", "longword",
    "int64",    "Single", "Double", "Extended", "Char",     "ANSIchar",    "widechar",   "ShortString", "AnsiString",
    "String",   "WideString",
};

const TNamespaceLabels kVBNetLabels{"Imports", "VB.Net Imports", false, "Imports", "Import"};
const TNamespaceLabels kCSharpLabels{"Namespace und usings", "C# Namespace", true, "Usings", "Usings"};
const TNamespaceLabels kJavaLabels{"Imports", "Java Imports", false, "Imports", "Import"};
const TNamespaceLabels kCppLabels{"Namespace und includes", "C++ Namespace", true, "Includes", "Include"};

std::vector<TLanguageProfile> buildProfiles()
{
    std::vector<TLanguageProfile> p;
    // 0 VB6
    p.push_back({TStyler::Basic, false, std::nullopt, states({E, E, D, D, D, D, D, D, D, D, D, D, D, D}), 1,
                 {"Boolean", "Byte", "Integer", "Long", "Single", "Double", "Decimal", "Currency", "Date", "String",
                  "Variant", "Object"},
                 std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, "*.cls"});
    // 1 VBNet
    p.push_back({TStyler::Basic, false, kVBNetLabels, states({E, E, E, E, E, E, E, E, E, E, E, E, E, E}), 0,
                 {"Boolean", "Byte", "SByte", "Short", "UInt16", "Integer", "UInt32", "Long", "UInt64", "Single",
                  "Double", "Decimal", "Currency", "DateTime", "Char", "String", "Variant", "Object"},
                 std::vector<std::string>{"MustInherit", "NotOverridable", "NotInheritable", "Overridable"},
                 std::vector<std::string>{"Public", "Protected", "Friend", "Protected Friend", "Private"},
                 std::vector<std::string>{"NotOverridable", "MustOverride", "Overridable", "Shared"}, false,
                 std::nullopt, "*.vb"});
    // 2 CSharp
    p.push_back({TStyler::CSharp, true, kCSharpLabels, states({E, E, E, E, E, E, E, E, E, E, E, E, E, E}), 0,
                 {"bool", "byte", "sByte", "short", "UInt16", "Int32", "UInt32", "long", "UInt64", "Single", "double",
                  "decimal", "DateTime", "char", "String"},
                 std::vector<std::string>{"abstract", "sealed", "partial", "static"},
                 std::vector<std::string>{"public", "protected", "internal", "protected internal", "private"},
                 std::vector<std::string>{"sealed", "abstract", "virtual", "static", "override", "new", "unsafe"},
                 false, std::nullopt, "*.cs"});
    // 3 Delphi7, 4 Delphi2007
    for (int i = 0; i < 2; ++i)
        p.push_back({TStyler::Pascal, true, std::nullopt, states({D, D, D, D, D, D, D, D, D, D, D, D, D, D}), 2,
                     kDelphiTypes, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, "*.pas"});
    // 5 DelphiNet
    p.push_back({TStyler::Pascal, true, std::nullopt, states({D, D, D, D, D, D, D, D, D, D, D, D, D, D}), 2,
                 {"Boolean", "Byte", "SByte", "Short", "UInt16", "Integer", "UInt32", "Long", "UInt64", "Single",
                  "Double", "Decimal", "Currency", "Date", "Char", "String", "Object"},
                 std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, "*.pas"});
    // 6 Java
    p.push_back({TStyler::CSharp, true, kJavaLabels, states({D, D, E, E, D, D, E, E, E, E, E, E, E, E}), 1,
                 {"boolean", "byte", "short", "int", "long", "float", "double", "char", "string", "Char", "String"},
                 std::vector<std::string>{"abstract", "final", "static"},
                 std::vector<std::string>{"public", "internal", "private"},
                 std::vector<std::string>{"abstract", "final", "native", "static"}, true, std::nullopt,
                 std::nullopt});
    // 7 Cpp
    p.push_back({TStyler::Cpp, true, kCppLabels, states({D, D, D, D, D, D, E, D, D, E, E, D, E, E}), 2,
                 {"bool", "char", "unsigned char", "enum", "int", "unsigned int", "short int", "long", "unsigned long",
                  "float", "double", "long double", "std::string"},
                 std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, "*.h"});
    return p;
}

const std::vector<TLanguageProfile>& profiles()
{
    static const std::vector<TLanguageProfile> all = buildProfiles();
    return all;
}

} // namespace

const std::vector<std::string>& profileControlNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& s : profiles().front().enabled)
            out.emplace_back(s.control);
        return out;
    }();
    return names;
}

const TLanguageProfile* languageProfile(int languageIndex)
{
    return isLanguageIndex(languageIndex) ? &profiles()[static_cast<std::size_t>(languageIndex)] : nullptr;
}

const TLanguageProfile* languageProfile(TTargetLanguage language)
{
    return languageProfile(static_cast<int>(language));
}

std::vector<std::string> returnTypesFor(const std::vector<std::string>& propertyTypes)
{
    std::vector<std::string> out = propertyTypes;
    out.emplace_back(kNoReturn);
    return out;
}

std::vector<std::string> sortedForDisplay(std::vector<std::string> items)
{
    const auto lower = [](const std::string& s) {
        std::string out = s;
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    return items;
}

const TNamespaceLabels& initialNamespaceLabels()
{
    static const TNamespaceLabels labels{"Namespace und usings", "C# Einstellungen", true, "using", "using"};
    return labels;
}

std::optional<std::string> applyProfileToModel(TClassModel& model, int languageIndex)
{
    model.language = languageFromIndex(languageIndex);
    const TLanguageProfile* profile = languageProfile(languageIndex);
    if (!profile)
        return std::nullopt;
    model.commentStyle = static_cast<TCommentStyle>(profile->commentStyleIndex);
    if (profile->classAccessLevels)
        model.classAccessLevel = profile->classAccessLevels->front();
    if (profile->clearsEnumCode)
        model.enumCode.clear();
    return profile->notice;
}

} // namespace zentaric

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

// Index of the language selector; -1 means nothing is selected. The language table has one row for
// each language, at its index.
enum class TTargetLanguage : int {
    None = -1,
    VB6 = 0,
    VBNet = 1,
    CSharp = 2,
    Delphi7 = 3,
    Delphi2007 = 4,
    DelphiNet = 5,
    Java = 6,
    Cpp = 7,
};
inline constexpr int kLanguageCount = 8;

// Index of the comment-form box; -1 (nothing selected) writes no comments, like NoComments.
enum class TCommentStyle : int {
    None = -1,
    XmlFormat = 0,
    NormalForm = 1,
    NoComments = 2,
};

using Lines = std::vector<std::string>;

struct TPropertyEntry {
    std::string name;
    std::string dataType;
    std::string access;
    bool operator==(const TPropertyEntry&) const = default;
};

struct TMethodEntry {
    std::string name;
    std::string accessLevel;
    std::string returnType;
    std::string parameters;
    std::string modifier;
    bool operator==(const TMethodEntry&) const = default;
};

struct TEventEntry {
    std::string name;
    std::string accessLevel;
    std::string parameters;
    bool operator==(const TEventEntry&) const = default;
};

struct TEnumMember {
    std::string name;
    std::string value;
    bool operator==(const TEnumMember&) const = default;
};

struct TEnumModel {
    std::string name;
    bool flags = false;
    std::string accessLevel;
    std::vector<TEnumMember> members;
    bool operator==(const TEnumModel&) const = default;
};

struct TStructMember {
    std::string accessLevel;
    std::string dataType;
    std::string name;
    bool operator==(const TStructMember&) const = default;
};

struct TStructModel {
    std::string name;
    std::string accessLevel;
    std::vector<TStructMember> members;
    bool operator==(const TStructModel&) const = default;
};

// A snapshot of the class being designed, taken from the designer's controls when a command runs.
// A default-constructed model is the fresh-start state, before any language profile is applied.
struct TClassModel {
    TTargetLanguage language = TTargetLanguage::None;
    std::string className;
    std::string baseClass;
    std::string classModifier;
    TCommentStyle commentStyle = TCommentStyle::None;
    std::string classAccessLevel;
    bool todoComments = false;
    std::string namespaceName;
    std::vector<std::string> imports;
    std::vector<TPropertyEntry> properties;
    std::vector<TMethodEntry> methods;
    std::vector<TEventEntry> events;
    TEnumModel enumModel;
    TStructModel structModel;
    Lines enumCode{std::string{}};
    Lines structCode{std::string{}};
    bool operator==(const TClassModel&) const = default;
};

// The fixed words, compared exactly and case-sensitively.
inline constexpr const char* kAccessReadWrite = "schreiben/lesen";
inline constexpr const char* kAccessRead = "lesen";
inline constexpr const char* kAccessWrite = "schreiben";
inline constexpr const char* kNoReturn = "kein";

// Which accessors a property's access word gives it.
bool hasGetter(std::string_view access);
bool hasSetter(std::string_view access);

// Captions of the comment-form box, by index 0..2.
const std::vector<std::string>& commentStyleCaptions();

bool isLanguageIndex(int index);
TTargetLanguage languageFromIndex(int index); // outside 0..7 gives None

} // namespace zentaric

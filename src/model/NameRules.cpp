#include "model/NameRules.h"

#include "model/Languages.h"

#include <array>

namespace zentaric {
namespace {

using namespace std::string_view_literals;

// Visual Basic 6 / VBA: the reserved identifiers of [MS-VBAL] 3.3.5.2, each once.
constexpr std::array kVB6Reserved = {
    // statement keywords
    "Call"sv, "Case"sv, "Close"sv, "Const"sv, "Declare"sv, "DefBool"sv, "DefByte"sv, "DefCur"sv, "DefDate"sv,
    "DefDbl"sv, "DefInt"sv, "DefLng"sv, "DefLngLng"sv, "DefLngPtr"sv, "DefObj"sv, "DefSng"sv, "DefStr"sv,
    "DefVar"sv, "Dim"sv, "Do"sv, "Else"sv, "ElseIf"sv, "End"sv, "EndIf"sv, "Enum"sv, "Erase"sv, "Event"sv,
    "Exit"sv, "For"sv, "Friend"sv, "Function"sv, "Get"sv, "Global"sv, "GoSub"sv, "GoTo"sv, "If"sv,
    "Implements"sv, "Input"sv, "Let"sv, "Lock"sv, "Loop"sv, "LSet"sv, "Next"sv, "On"sv, "Open"sv, "Option"sv,
    "Print"sv, "Private"sv, "Public"sv, "Put"sv, "RaiseEvent"sv, "ReDim"sv, "Resume"sv, "Return"sv, "RSet"sv,
    "Seek"sv, "Select"sv, "Set"sv, "Static"sv, "Stop"sv, "Sub"sv, "Type"sv, "Unlock"sv, "Wend"sv, "While"sv,
    "With"sv, "Write"sv,
    // Rem and the marker keywords
    "Rem"sv, "Any"sv, "As"sv, "ByRef"sv, "ByVal"sv, "Each"sv, "In"sv, "New"sv, "Shared"sv, "Until"sv,
    "WithEvents"sv, "Optional"sv, "ParamArray"sv, "Preserve"sv, "Spc"sv, "Tab"sv, "Then"sv, "To"sv,
    // operator identifiers
    "AddressOf"sv, "And"sv, "Eqv"sv, "Imp"sv, "Is"sv, "Like"sv, "Mod"sv, "Not"sv, "Or"sv, "TypeOf"sv, "Xor"sv,
    // reserved names and special forms
    "Abs"sv, "CBool"sv, "CByte"sv, "CCur"sv, "CDate"sv, "CDbl"sv, "CDec"sv, "CInt"sv, "CLng"sv, "CLngLng"sv,
    "CLngPtr"sv, "CSng"sv, "CStr"sv, "CVar"sv, "CVErr"sv, "Date"sv, "Debug"sv, "DoEvents"sv, "Fix"sv, "Int"sv,
    "Len"sv, "LenB"sv, "Me"sv, "PSet"sv, "Scale"sv, "Sgn"sv, "String"sv, "Array"sv, "Circle"sv, "InputB"sv,
    "LBound"sv, "UBound"sv,
    // type names
    "Boolean"sv, "Byte"sv, "Currency"sv, "Double"sv, "Integer"sv, "Long"sv, "LongLong"sv, "LongPtr"sv,
    "Single"sv, "Variant"sv,
    // literals
    "True"sv, "False"sv, "Nothing"sv, "Empty"sv, "Null"sv,
    // reserved for the implementation, and for the future
    "Attribute"sv, "LINEINPUT"sv, "VB_Base"sv, "VB_Control"sv, "VB_Creatable"sv, "VB_Customizable"sv,
    "VB_Description"sv, "VB_Exposed"sv, "VB_Ext_KEY"sv, "VB_GlobalNameSpace"sv, "VB_HelpID"sv,
    "VB_Invoke_Func"sv, "VB_Invoke_Property"sv, "VB_Invoke_PropertyPut"sv, "VB_Invoke_PropertyPutRef"sv,
    "VB_MemberFlags"sv, "VB_Name"sv, "VB_PredeclaredId"sv, "VB_ProcData"sv, "VB_TemplateDerived"sv,
    "VB_UserMemId"sv, "VB_VarDescription"sv, "VB_VarHelpID"sv, "VB_VarMemberFlags"sv, "VB_VarProcData"sv,
    "VB_VarUserMemId"sv, "CDecl"sv, "Decimal"sv, "DefDec"sv,
};

// Visual Basic .NET: the reserved keywords of the language reference's keyword list; its operators
// and "#" directives cannot be identifiers and are left out.
constexpr std::array kVBNetReserved = {
    "AddHandler"sv, "AddressOf"sv, "Alias"sv, "And"sv, "AndAlso"sv, "As"sv, "Boolean"sv, "ByRef"sv, "Byte"sv,
    "ByVal"sv, "Call"sv, "Case"sv, "Catch"sv, "CBool"sv, "CByte"sv, "CChar"sv, "CDate"sv, "CDbl"sv, "CDec"sv,
    "Char"sv, "CInt"sv, "Class"sv, "CLng"sv, "CObj"sv, "Const"sv, "Continue"sv, "CSByte"sv, "CShort"sv,
    "CSng"sv, "CStr"sv, "CType"sv, "CUInt"sv, "CULng"sv, "CUShort"sv, "Date"sv, "Decimal"sv, "Declare"sv,
    "Default"sv, "Delegate"sv, "Dim"sv, "DirectCast"sv, "Do"sv, "Double"sv, "Each"sv, "Else"sv, "ElseIf"sv,
    "End"sv, "EndIf"sv, "Enum"sv, "Erase"sv, "Error"sv, "Event"sv, "Exit"sv, "False"sv, "Finally"sv, "For"sv,
    "Friend"sv, "Function"sv, "Get"sv, "GetType"sv, "GetXMLNamespace"sv, "Global"sv, "GoSub"sv, "GoTo"sv,
    "Handles"sv, "If"sv, "Implements"sv, "Imports"sv, "In"sv, "Inherits"sv, "Integer"sv, "Interface"sv, "Is"sv,
    "IsNot"sv, "Let"sv, "Lib"sv, "Like"sv, "Long"sv, "Loop"sv, "Me"sv, "Mod"sv, "Module"sv, "MustInherit"sv,
    "MustOverride"sv, "MyBase"sv, "MyClass"sv, "NameOf"sv, "Namespace"sv, "Narrowing"sv, "New"sv, "Next"sv,
    "Not"sv, "Nothing"sv, "NotInheritable"sv, "NotOverridable"sv, "Object"sv, "Of"sv, "On"sv, "Operator"sv,
    "Option"sv, "Optional"sv, "Or"sv, "OrElse"sv, "Out"sv, "Overloads"sv, "Overridable"sv, "Overrides"sv,
    "ParamArray"sv, "Partial"sv, "Private"sv, "Property"sv, "Protected"sv, "Public"sv, "RaiseEvent"sv,
    "ReadOnly"sv, "ReDim"sv, "REM"sv, "RemoveHandler"sv, "Resume"sv, "Return"sv, "SByte"sv, "Select"sv,
    "Set"sv, "Shadows"sv, "Shared"sv, "Short"sv, "Single"sv, "Static"sv, "Step"sv, "Stop"sv, "String"sv,
    "Structure"sv, "Sub"sv, "SyncLock"sv, "Then"sv, "Throw"sv, "To"sv, "True"sv, "Try"sv, "TryCast"sv,
    "TypeOf"sv, "UInteger"sv, "ULong"sv, "UShort"sv, "Using"sv, "Variant"sv, "Wend"sv, "When"sv, "While"sv,
    "Widening"sv, "With"sv, "WithEvents"sv, "WriteOnly"sv, "Xor"sv,
};

// C#: the reserved keywords of the language reference; contextual ones (get, var, partial ...) are
// valid names.
constexpr std::array kCSharpReserved = {
    "abstract"sv, "as"sv,        "base"sv,      "bool"sv,      "break"sv,     "byte"sv,      "case"sv,
    "catch"sv,    "char"sv,      "checked"sv,   "class"sv,     "const"sv,     "continue"sv,  "decimal"sv,
    "default"sv,  "delegate"sv,  "do"sv,        "double"sv,    "else"sv,      "enum"sv,      "event"sv,
    "explicit"sv, "extern"sv,    "false"sv,     "finally"sv,   "fixed"sv,     "float"sv,     "for"sv,
    "foreach"sv,  "goto"sv,      "if"sv,        "implicit"sv,  "in"sv,        "int"sv,       "interface"sv,
    "internal"sv, "is"sv,        "lock"sv,      "long"sv,      "namespace"sv, "new"sv,       "null"sv,
    "object"sv,   "operator"sv,  "out"sv,       "override"sv,  "params"sv,    "private"sv,   "protected"sv,
    "public"sv,   "readonly"sv,  "ref"sv,       "return"sv,    "sbyte"sv,     "sealed"sv,    "short"sv,
    "sizeof"sv,   "stackalloc"sv, "static"sv,   "string"sv,    "struct"sv,    "switch"sv,    "this"sv,
    "throw"sv,    "true"sv,      "try"sv,       "typeof"sv,    "uint"sv,      "ulong"sv,     "unchecked"sv,
    "unsafe"sv,   "ushort"sv,    "using"sv,     "virtual"sv,   "void"sv,      "volatile"sv,  "while"sv,
};
static_assert(kCSharpReserved.size() == 77);

// Delphi: the reserved words of the Object Pascal reference, one list for all three variants. The
// directives (private, published, override ...) are valid names.
constexpr std::array kDelphiReserved = {
    "and"sv,          "array"sv,      "as"sv,        "asm"sv,            "begin"sv,    "case"sv,
    "class"sv,        "const"sv,      "constructor"sv, "destructor"sv,   "dispinterface"sv, "div"sv,
    "do"sv,           "downto"sv,     "else"sv,      "end"sv,            "except"sv,   "exports"sv,
    "file"sv,         "finalization"sv, "finally"sv, "for"sv,            "function"sv, "goto"sv,
    "if"sv,           "implementation"sv, "in"sv,    "inherited"sv,      "initialization"sv, "inline"sv,
    "interface"sv,    "is"sv,         "label"sv,     "library"sv,        "mod"sv,      "nil"sv,
    "not"sv,          "object"sv,     "of"sv,        "or"sv,             "out"sv,      "packed"sv,
    "procedure"sv,    "program"sv,    "property"sv,  "raise"sv,          "record"sv,   "repeat"sv,
    "resourcestring"sv, "set"sv,      "shl"sv,       "shr"sv,            "string"sv,   "then"sv,
    "threadvar"sv,    "to"sv,         "try"sv,       "type"sv,           "unit"sv,     "until"sv,
    "uses"sv,         "var"sv,        "while"sv,     "with"sv,           "xor"sv,
};
static_assert(kDelphiReserved.size() == 65);

// Java 17: the reserved keywords (JLS 3.9) and the literals true, false and null; the contextual
// keywords (var, record, yield, sealed ...) are valid names.
constexpr std::array kJavaReserved = {
    "abstract"sv, "continue"sv, "for"sv,        "new"sv,       "switch"sv,
    "assert"sv,   "default"sv,  "if"sv,         "package"sv,   "synchronized"sv,
    "boolean"sv,  "do"sv,       "goto"sv,       "private"sv,   "this"sv,
    "break"sv,    "double"sv,   "implements"sv, "protected"sv, "throw"sv,
    "byte"sv,     "else"sv,     "import"sv,     "public"sv,    "throws"sv,
    "case"sv,     "enum"sv,     "instanceof"sv, "return"sv,    "transient"sv,
    "catch"sv,    "extends"sv,  "int"sv,        "short"sv,     "try"sv,
    "char"sv,     "final"sv,    "interface"sv,  "static"sv,    "void"sv,
    "class"sv,    "finally"sv,  "long"sv,       "strictfp"sv,  "volatile"sv,
    "const"sv,    "float"sv,    "native"sv,     "super"sv,     "while"sv,
    "_"sv,        "true"sv,     "false"sv,      "null"sv,
};
static_assert(kJavaReserved.size() == 54);

// C++17: the keywords and the alternative tokens that are spelled as words; override and final are
// identifiers with a special meaning and stay valid names.
constexpr std::array kCppReserved = {
    "alignas"sv,   "alignof"sv,     "asm"sv,          "auto"sv,         "bool"sv,        "break"sv,
    "case"sv,      "catch"sv,       "char"sv,         "char16_t"sv,     "char32_t"sv,    "class"sv,
    "const"sv,     "constexpr"sv,   "const_cast"sv,   "continue"sv,     "decltype"sv,    "default"sv,
    "delete"sv,    "do"sv,          "double"sv,       "dynamic_cast"sv, "else"sv,        "enum"sv,
    "explicit"sv,  "export"sv,      "extern"sv,       "false"sv,        "float"sv,       "for"sv,
    "friend"sv,    "goto"sv,        "if"sv,           "inline"sv,       "int"sv,         "long"sv,
    "mutable"sv,   "namespace"sv,   "new"sv,          "noexcept"sv,     "nullptr"sv,     "operator"sv,
    "private"sv,   "protected"sv,   "public"sv,       "register"sv,     "reinterpret_cast"sv, "return"sv,
    "short"sv,     "signed"sv,      "sizeof"sv,       "static"sv,       "static_assert"sv, "static_cast"sv,
    "struct"sv,    "switch"sv,      "template"sv,     "this"sv,         "thread_local"sv, "throw"sv,
    "true"sv,      "try"sv,         "typedef"sv,      "typeid"sv,       "typename"sv,    "union"sv,
    "unsigned"sv,  "using"sv,       "virtual"sv,      "void"sv,         "volatile"sv,    "wchar_t"sv,
    "while"sv,
    // alternative tokens
    "and"sv, "and_eq"sv, "bitand"sv, "bitor"sv, "compl"sv, "not"sv, "not_eq"sv, "or"sv, "or_eq"sv, "xor"sv,
    "xor_eq"sv,
};
static_assert(kCppReserved.size() == 73 + 11);

using L = TNameRules::Letters;
using E = TNameRules::Escape;

} // namespace

constexpr TNameRules kVB6NameRules{L::Ascii, true, false, E::None, true, true, false, kVB6Reserved};
constexpr TNameRules kVBNetNameRules{L::Unicode, false, false, E::Brackets, true, true, false, kVBNetReserved};
constexpr TNameRules kCSharpNameRules{L::Unicode, false, false, E::At, false, true, false, kCSharpReserved};
constexpr TNameRules kDelphiNameRules{L::Ascii, false, false, E::None, true, false, false, kDelphiReserved};
constexpr TNameRules kJavaNameRules{L::Unicode, false, true, E::None, false, false, true, kJavaReserved};
constexpr TNameRules kCppNameRules{L::Ascii, false, false, E::None, false, false, true, kCppReserved};

const TNameRules* nameRules(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row ? row->nameRules : nullptr;
}

} // namespace zentaric

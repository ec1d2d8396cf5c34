#pragma once

// The keywords of each target language, once: the name rules reserve them, and a styler that
// draws exactly a language's keywords draws this list.

#include <iterator>
#include <string_view>

namespace zentaric {

// Visual Basic 6 / VBA: the reserved identifiers of [MS-VBAL] 3.3.5.2, each once.
inline constexpr std::string_view kVB6Keywords[] = {
    // statement keywords
    "Call", "Case", "Close", "Const", "Declare", "DefBool", "DefByte", "DefCur", "DefDate",
    "DefDbl", "DefInt", "DefLng", "DefLngLng", "DefLngPtr", "DefObj", "DefSng", "DefStr",
    "DefVar", "Dim", "Do", "Else", "ElseIf", "End", "EndIf", "Enum", "Erase", "Event",
    "Exit", "For", "Friend", "Function", "Get", "Global", "GoSub", "GoTo", "If",
    "Implements", "Input", "Let", "Lock", "Loop", "LSet", "Next", "On", "Open", "Option",
    "Print", "Private", "Public", "Put", "RaiseEvent", "ReDim", "Resume", "Return", "RSet",
    "Seek", "Select", "Set", "Static", "Stop", "Sub", "Type", "Unlock", "Wend", "While",
    "With", "Write",
    // Rem and the marker keywords
    "Rem", "Any", "As", "ByRef", "ByVal", "Each", "In", "New", "Shared", "Until",
    "WithEvents", "Optional", "ParamArray", "Preserve", "Spc", "Tab", "Then", "To",
    // operator identifiers
    "AddressOf", "And", "Eqv", "Imp", "Is", "Like", "Mod", "Not", "Or", "TypeOf", "Xor",
    // reserved names and special forms
    "Abs", "CBool", "CByte", "CCur", "CDate", "CDbl", "CDec", "CInt", "CLng", "CLngLng",
    "CLngPtr", "CSng", "CStr", "CVar", "CVErr", "Date", "Debug", "DoEvents", "Fix", "Int",
    "Len", "LenB", "Me", "PSet", "Scale", "Sgn", "String", "Array", "Circle", "InputB",
    "LBound", "UBound",
    // type names
    "Boolean", "Byte", "Currency", "Double", "Integer", "Long", "LongLong", "LongPtr",
    "Single", "Variant",
    // literals
    "True", "False", "Nothing", "Empty", "Null",
    // reserved for the implementation, and for the future
    "Attribute", "LINEINPUT", "VB_Base", "VB_Control", "VB_Creatable", "VB_Customizable",
    "VB_Description", "VB_Exposed", "VB_Ext_KEY", "VB_GlobalNameSpace", "VB_HelpID",
    "VB_Invoke_Func", "VB_Invoke_Property", "VB_Invoke_PropertyPut", "VB_Invoke_PropertyPutRef",
    "VB_MemberFlags", "VB_Name", "VB_PredeclaredId", "VB_ProcData", "VB_TemplateDerived",
    "VB_UserMemId", "VB_VarDescription", "VB_VarHelpID", "VB_VarMemberFlags", "VB_VarProcData",
    "VB_VarUserMemId", "CDecl", "Decimal", "DefDec",
};

// Visual Basic .NET: the reserved keywords of the language reference's keyword list; its operators
// and "#" directives cannot be identifiers and are left out.
inline constexpr std::string_view kVBNetKeywords[] = {
    "AddHandler", "AddressOf", "Alias", "And", "AndAlso", "As", "Boolean", "ByRef", "Byte",
    "ByVal", "Call", "Case", "Catch", "CBool", "CByte", "CChar", "CDate", "CDbl", "CDec",
    "Char", "CInt", "Class", "CLng", "CObj", "Const", "Continue", "CSByte", "CShort",
    "CSng", "CStr", "CType", "CUInt", "CULng", "CUShort", "Date", "Decimal", "Declare",
    "Default", "Delegate", "Dim", "DirectCast", "Do", "Double", "Each", "Else", "ElseIf",
    "End", "EndIf", "Enum", "Erase", "Error", "Event", "Exit", "False", "Finally", "For",
    "Friend", "Function", "Get", "GetType", "GetXMLNamespace", "Global", "GoSub", "GoTo",
    "Handles", "If", "Implements", "Imports", "In", "Inherits", "Integer", "Interface", "Is",
    "IsNot", "Let", "Lib", "Like", "Long", "Loop", "Me", "Mod", "Module", "MustInherit",
    "MustOverride", "MyBase", "MyClass", "NameOf", "Namespace", "Narrowing", "New", "Next",
    "Not", "Nothing", "NotInheritable", "NotOverridable", "Object", "Of", "On", "Operator",
    "Option", "Optional", "Or", "OrElse", "Out", "Overloads", "Overridable", "Overrides",
    "ParamArray", "Partial", "Private", "Property", "Protected", "Public", "RaiseEvent",
    "ReadOnly", "ReDim", "REM", "RemoveHandler", "Resume", "Return", "SByte", "Select",
    "Set", "Shadows", "Shared", "Short", "Single", "Static", "Step", "Stop", "String",
    "Structure", "Sub", "SyncLock", "Then", "Throw", "To", "True", "Try", "TryCast",
    "TypeOf", "UInteger", "ULong", "UShort", "Using", "Variant", "Wend", "When", "While",
    "Widening", "With", "WithEvents", "WriteOnly", "Xor",
};

// C#: the reserved keywords of the language reference; contextual ones (get, var, partial ...) are
// valid names.
inline constexpr std::string_view kCSharpKeywords[] = {
    "abstract", "as",        "base",      "bool",      "break",     "byte",      "case",
    "catch",    "char",      "checked",   "class",     "const",     "continue",  "decimal",
    "default",  "delegate",  "do",        "double",    "else",      "enum",      "event",
    "explicit", "extern",    "false",     "finally",   "fixed",     "float",     "for",
    "foreach",  "goto",      "if",        "implicit",  "in",        "int",       "interface",
    "internal", "is",        "lock",      "long",      "namespace", "new",       "null",
    "object",   "operator",  "out",       "override",  "params",    "private",   "protected",
    "public",   "readonly",  "ref",       "return",    "sbyte",     "sealed",    "short",
    "sizeof",   "stackalloc", "static",   "string",    "struct",    "switch",    "this",
    "throw",    "true",      "try",       "typeof",    "uint",      "ulong",     "unchecked",
    "unsafe",   "ushort",    "using",     "virtual",   "void",      "volatile",  "while",
};
static_assert(std::size(kCSharpKeywords) == 77);

// Delphi: the reserved words of the Object Pascal reference, one list for all three variants. The
// directives (private, published, override ...) are valid names.
inline constexpr std::string_view kDelphiKeywords[] = {
    "and",          "array",      "as",        "asm",            "begin",    "case",
    "class",        "const",      "constructor", "destructor",   "dispinterface", "div",
    "do",           "downto",     "else",      "end",            "except",   "exports",
    "file",         "finalization", "finally", "for",            "function", "goto",
    "if",           "implementation", "in",    "inherited",      "initialization", "inline",
    "interface",    "is",         "label",     "library",        "mod",      "nil",
    "not",          "object",     "of",        "or",             "out",      "packed",
    "procedure",    "program",    "property",  "raise",          "record",   "repeat",
    "resourcestring", "set",      "shl",       "shr",            "string",   "then",
    "threadvar",    "to",         "try",       "type",           "unit",     "until",
    "uses",         "var",        "while",     "with",           "xor",
};
static_assert(std::size(kDelphiKeywords) == 65);

// Java 17: the reserved keywords (JLS 3.9) and the literals true, false and null; the contextual
// keywords (var, record, yield, sealed ...) are valid names.
inline constexpr std::string_view kJavaKeywords[] = {
    "abstract", "continue", "for",        "new",       "switch",
    "assert",   "default",  "if",         "package",   "synchronized",
    "boolean",  "do",       "goto",       "private",   "this",
    "break",    "double",   "implements", "protected", "throw",
    "byte",     "else",     "import",     "public",    "throws",
    "case",     "enum",     "instanceof", "return",    "transient",
    "catch",    "extends",  "int",        "short",     "try",
    "char",     "final",    "interface",  "static",    "void",
    "class",    "finally",  "long",       "strictfp",  "volatile",
    "const",    "float",    "native",     "super",     "while",
    "_",        "true",     "false",      "null",
};
static_assert(std::size(kJavaKeywords) == 54);

// C++17: the keywords and the alternative tokens that are spelled as words; override and final are
// identifiers with a special meaning and stay valid names.
inline constexpr std::string_view kCppKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char16_t", "char32_t", "class", "compl", "const", "const_cast", "constexpr", "continue",
    "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export",
    "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace",
    "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected", "public",
    "register", "reinterpret_cast", "return", "short", "signed", "sizeof", "static", "static_assert",
    "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef",
    "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while",
    "xor", "xor_eq",
};
static_assert(std::size(kCppKeywords) == 73 + 11);

} // namespace zentaric

/*
 * Holds one constant definition per syntax styler and hands out a reference to the one asked for.
 * The definitions are plain data: colours, comment and string marks, symbols and word lists, for a
 * lexer to draw from. stylerDefinition() is the way in, and what it returns lives as long as the
 * program, so a caller may keep the reference. Because the word lists are vectors, the definitions
 * are filled during start-up; a static object in another source file must not read them in its own
 * constructor, since the order between source files is not fixed.
 */
#include "generators/Stylers.h"

#include "model/Keywords.h"

namespace zentaric {
namespace {

// The VCL colours the stylers were drawn with.
constexpr std::string_view clBlack = "#000000";
// Colours the comments in the C# and C++ definitions but the keywords in the Pascal and Basic
// ones, so a new value here changes both roles.
constexpr std::string_view clGreen = "#008000";
constexpr std::string_view clOlive = "#808000";
// Red comes first in these values. The VCL's own constants hold blue in the high byte, so a colour
// copied from there has to be turned round: its clNavy is $800000 and stands here as #000080.
constexpr std::string_view clNavy = "#000080";
constexpr std::string_view clPurple = "#800080";
// Shared by the symbols of the Basic definition and the preprocessor lines of the C++ one.
constexpr std::string_view clTeal = "#008080";
constexpr std::string_view clSilver = "#C0C0C0";
constexpr std::string_view clRed = "#FF0000";
constexpr std::string_view clBlue = "#0000FF";
constexpr std::string_view clFuchsia = "#FF00FF";

// The C#, Pascal and Basic stylers draw the word lists the designer has always drawn, which are not
// the languages' keywords of model/Keywords.h.
const TStylerDef kCSharp{
    .component = "ST_CS",
    .name = "C# Styler",
    .lineComment = "//",
    .blockCommentStart = "/*",
    .blockCommentEnd = "*/",
    .hexPrefix = "0x",
    .commentColour = clGreen,
    .commentItalic = true,
    .numberColour = clBlack,
    .numberBold = true,
    .strings = {{"'", clOlive}, {"\"", clBlue}},
    .symbols = " ,;:.()[]=-*/^%&^<>|!~\r\n",
    .symbolColour = clPurple,
    .keywords =
        {
            {
                .words =
                    {
                        "abstract", "base", "bool", "break", "case", "catch", "char", "checked", "class", "const",
                        "continue", "decimal", "default", "delegate", "do", "double", "else", "enum", "event", "explicit",
                        "extern", "false", "finally", "fixed", "float", "for", "foreach", "function", "get", "goto", "if",
                        "implementation", "implicit", "int", "interface", "internal", "is", "lock", "long", "namespace",
                        "not", "null", "object", "operator", "override", "params", "private", "program", "property",
                        "protected", "public", "published", "readonly", "ref", "return", "sbyte", "sealed", "set", "short",
                        "static", "string", "struct", "switch", "this", "throw", "to", "true", "try", "type", "typeof",
                        "ubyte", "uint", "ulong", "unchecked", "unsafe", "ushort", "using", "value", "virtual", "void",
                        "while",
                    },
                .colour = clBlue,
                .bold = true,
            },
            {.words = {"#endregion", "#region"}, .colour = clSilver, .bold = true},
            {.words = {"#define", "#else", "#endif", "#error", "#if", "#line", "#undef", "#warning"},
             .colour = clBlue,
             .bold = true},
        },
    .autoCompletion =
        {
            "#endregion", "#region", "abstract", "bool", "byte", "class", "DateTime", "delegate", "double",
            "enum", "EventArgs", "for", "foreach", "import", "int", "internal", "long", "namespace", "null",
            "partial", "private", "protected", "public", "return", "sealed", "short", "single", "static",
            "string", "struct", "this", "using", "void", "volatile",
        },
    .parameterHints = {},
};

// The keywords are upper case, and the definition has no field for case, so the lexer has to learn
// elsewhere that case does not count: an exact comparison would not match `begin` with "BEGIN".
// The braces are comment marks and also stand in the symbol list, so a lexer has to look for a
// comment before it looks for a symbol; otherwise `{` would be drawn as a red symbol and the text
// after it as code.
const TStylerDef kPascal{
    .component = "ST_DE",
    .name = "Pascal",
    .lineComment = "//",
    .blockCommentStart = "{",
    .blockCommentEnd = "}",
    .hexPrefix = "$",
    .commentColour = clNavy,
    .commentItalic = true,
    .numberColour = clFuchsia,
    .numberBold = true,
    .strings = {{"'", clBlue}, {"\"", clBlue}},
    .symbols = " ,;:.(){}[]=-*/^%<>#\r\n",
    .symbolColour = clRed,
    .keywords =
        {
            {
                .words =
                    {
                        "UNIT", "INTERFACE", "IMPLEMENTATION", "USES", "CONST", "PROGRAM", "PRIVATE", "PUBLIC", "PUBLISHED",
                        "PROTECTED", "PROPERTY", "FUNCTION", "FINALISE", "INITIALISE", "VAR", "BEGIN", "WITH", "END", "FOR",
                        "TO", "DO", "NOT", "IF", "THEN", "ELSE", "CLASS", "TYPE", "WHILE", "REPEAT", "UNTIL", "BREAK",
                        "CONTINUE", "VIRTUAL", "OVERRIDE", "DEFAULT", "STORED", "INHERITED", "PROCEDURE", "CONSTRUCTOR",
                        "DESTRUCTOR", "FINALLY", "RAISE", "STRING", "TRY", "EXCEPT", "STDCALL", "CDECL", "PASCAL", "NIL",
                    },
                .colour = clGreen,
                .bold = true,
            },
        },
    .autoCompletion = {"ShowMessage", "MessageDlg"},
    .parameterHints =
        {
            "ShowMessage(const Msg: string);",
            "MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer);",
        },
};

// As with Pascal, the upper-case keywords need a lexer that ignores case, so that `Dim` matches
// "DIM". This is the one keyword group with bold turned off. '#' is in the symbol list and
// preprocessorColour keeps its empty default, so in `#End Region` the '#' takes the symbol colour
// and `End` the keyword colour. The C# definition instead lists "#region" as a word and leaves '#'
// out of its symbols.
const TStylerDef kBasic{
    .component = "ST_BA",
    .name = "MS Visual Basic",
    .lineComment = "'",
    .blockCommentStart = "{",
    .blockCommentEnd = "}",
    .hexPrefix = "0x",
    .commentColour = clNavy,
    .commentItalic = true,
    .numberColour = clFuchsia,
    .numberBold = true,
    .strings = {{"'", clBlue}, {"\"", clBlue}},
    .symbols = " ,;:.(){}[]=-*/^%<>#\r\n",
    .symbolColour = clTeal,
    .keywords =
        {
            {
                .words =
                    {
                        "ALIAS", "ALL", "AND", "AS", "ATTACH", "AUTO", "AUTOX", "CALL", "CASE", "CFUNCTION", "CLEAR",
                        "DCOMPLEX", "DEC", "DECLARE", "DEFAULT", "DIM", "DO", "DOUBLE", "EACH", "ELSE", "ELSEIF", "END",
                        "ENDIF", "ERROR", "EXIT", "EXPLICIT", "EXPORT", "EXTERNAL", "FALSE", "FINALLY", "FOR", "FOR NEXT",
                        "FUNCADDR", "FUNCTION", "GIANT", "GOADDR", "GOSUB", "GOTO", "IF", "IFF", "IFT", "IFZ", "IMPORT",
                        "IN", "INC", "INTERNAL", "IS", "LIBRARYS", "LOOP", "MOD", "MODULE", "NEXT", "NEW", "NOT", "NOTHING",
                        "OFF", "ON", "OPTION", "OR", "PRINT", "PROGRAM", "PROTECTED", "PUBLIC", "QUIT", "READ", "REDIM",
                        "RETURN", "SBYTE", "SCOMPLEX", "SELECT", "SHARED", "SFUNCTION", "SINGLE", "SLONG", "SSHORT",
                        "STATIC", "STEP", "STOP", "STRING", "SUB", "SUBADDR", "SWAP", "THEN", "TO", "TRUE", "TRY", "TYPE",
                        "TYPEOF", "UBYTE", "ULONG", "UNION", "UNTIL", "USHORT", "VERSION", "VOID", "WHEN", "WHILE", "WRITE",
                        "XLONG", "XOR",
                    },
                .colour = clGreen,
                .bold = false,
            },
        },
    .autoCompletion =
        {
            "As", "Date", "Dim", "Double", "End", "Enum", "Friend", "Function", "Import", "Inherits", "Integer",
            "Long", "Me", "MessageDlg", "MyBase", "Private", "Public", "Shared", "ShowMessage", "Single",
            "String", "Structure", "Sub", "UserControl",
        },
    .parameterHints =
        {
            "ShowMessage(string Msg)",
            "MessageDlg(string Msg; TMsgDlgType DlgType; TMsgDlgButtons Buttons; LongInt: HelpCtx)",
        },
};

// C++17: the same comments, strings and numbers as C#, and exactly the keywords the name rules
// reserve; a preprocessor line is drawn apart from the code around it, and the words after '#' are
// not keywords of their own.
const TStylerDef kCpp{
    .component = "ST_CPP",
    .name = "C++ Styler",
    .lineComment = "//",
    .blockCommentStart = "/*",
    .blockCommentEnd = "*/",
    .hexPrefix = "0x",
    .commentColour = clGreen,
    .commentItalic = true,
    .numberColour = clBlack,
    .numberBold = true,
    .strings = {{"'", clOlive}, {"\"", clBlue}},
    .symbols = " ,;:.()[]{}=-*/^%&<>|!~?\r\n",
    .symbolColour = clPurple,
    .keywords =
        {
            {
                .words = std::vector<std::string_view>(std::begin(kCppKeywords), std::end(kCppKeywords)),
                .colour = clBlue,
                .bold = true,
            },
        },
    .autoCompletion =
        {
            "bool", "class", "const", "double", "include", "int", "long", "main", "namespace", "nullptr",
            "override", "private", "protected", "public", "return", "static", "std", "string", "struct",
            "unsigned", "vector", "virtual", "void",
        },
    .parameterHints = {},
    .preprocessorColour = clTeal,
};

// The empty braces give empty texts and lists and turn both flags off. A lexer has to take an
// empty comment mark as "none", because a search for an empty text succeeds at every position.
const TStylerDef kPlain{};

} // namespace

// Returns the constant itself, not a copy, so a call copies no word lists and two calls with the
// same styler give the same object.
const TStylerDef& stylerDefinition(TStyler styler)
{
    // There is no default label, so that a compiler can warn about a styler added to the
    // enumeration but not here. Until it gets a case, such a value leaves the switch and is drawn
    // as plain text.
    switch (styler) {
    case TStyler::CSharp:
        return kCSharp;
    case TStyler::Pascal:
        return kPascal;
    case TStyler::Basic:
        return kBasic;
    case TStyler::Cpp:
        return kCpp;
    case TStyler::None:
        break;
    }
    return kPlain;
}

} // namespace zentaric

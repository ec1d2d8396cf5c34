/*
 * Writes out one row of facts per target language, checks the finished table once and answers
 * lookups from it. On the first call, languages() has buildLanguages fill the rows and
 * requireLanguageTable accept them, then keeps them in a function-local static for the rest of the
 * run. Lookups by index or by enumeration value meet in one bounds check that yields a pointer
 * into that table or nullptr. Captions and the compiler list are derived from the same rows,
 * likewise once. Because a language's number serves as its position, the order in which the rows
 * are pushed is part of the data.
 */
#include "languages/Languages.h"

#include "generators/EnumStructGenerators.h"
#include "generators/Generators.h"
#include "model/MessageFormat.h"

#include <cstdio>
#include <cstdlib>

namespace zentaric {
namespace {

// Shared by the Visual Basic .NET and C# rows. The flags are named one by one, so a flag added to
// TCapabilities keeps its member default here until it is listed too. Java cannot use this
// constant because it leaves out events and structure, and so spells out its own set.
constexpr TCapabilities kEverything{
    .events = true,
    .enumeration = true,
    .structure = true,
    .inheritance = true,
    .classModifiers = true,
    .classAccess = true,
    .todo = true,
    .namespaces = true,
    .methodModifiers = true,
    .compile = true,
};
// For the three Delphi rows, two of them through delphiWin32Profile. Flags that are not named keep
// the defaults of TCapabilities.
constexpr TCapabilities kCompileOnly{.compile = true};

// Builds the whole table by value. The Delphi pieces prepared first are copied into each row that
// names them, so a change to one of them reaches all its rows, while a later change to a finished
// row touches that row alone. Designated initializers must follow the order in which the members
// are declared, so a field moved in TLanguage has to be moved in the rows as well. A new language
// needs its enumeration value, a matching kLanguageCount and a row at the right place.
std::vector<TLanguage> buildLanguages()
{
    const std::vector<std::string> delphiTypes{
        "Boolean", "Byte",     "word",     "shortint", "smallint",    "Integer",    "longint",
        "cardinal", "longword", "int64",    "Single",   "Double",      "Extended",   "Char",
        "ANSIchar", "widechar", "ShortString", "AnsiString", "String", "WideString",
    };

    // Both Win32 variants offer the same types and controls; Delphi for .NET has its own types.
    const TLanguageProfile delphiWin32Profile{
        .styler = TStyler::Pascal,
        .caseSensitive = true,
        .capabilities = kCompileOnly,
        .commentStyleIndex = 2,
        .propertyTypes = delphiTypes,
        .exportPattern = "*.pas",
    };

    // Used by all three Delphi rows. The default extension has its dot and the tested ending has
    // none; the loop at the end of this function hands the tested ending on to the compiler facts,
    // so the two spellings are not interchangeable.
    const TExportFormat delphiFormat{
        .filter = "Delphi Klasse|*.pas", .defaultExtension = ".pas", .testedEnding = "pas"};
    // A function's new body raises, so that it compiles whatever its result type.
    const TRegionFacts delphiRegions{.comment = "//", .returnPlaceholder = "raise TObject.Create;"};

    // One compiler for the three: Free Pascal in Delphi mode compiles the unit alone, so nothing is
    // linked, and writes its unit and object into a folder of the compile's own beside the class
    // file; Delphi's own dcc32 does the same with its options.
    const TCompilerFacts delphiCompiler{
        .settingName = "Delphi_Compiler",
        .label = "Delphi Compiler",
        .languageName = "Delphi",
        .autoDetectRank = 4,
        .searchPathNames = {"fpc"},
        .windowsSearchPathNames = {"dcc32"},
        .arguments = {"-Mdelphi", "-Fccp1252", "-vq", "-FU{file}.units", "{file}"},
        .parameterText = "-Mdelphi -Fccp1252 -vq -FU\"{file}.units\" \"{file}\"",
        .outputFile = "{file}.units/{name}ppu",
        .outputFolder = "{file}.units",
        .variants = {{.programName = "dcc32",
                      .arguments = {"-Q", "-H", "-W", "-N{file}.units", "{file}"},
                      .outputFile = "{file}.units/{name}dcu"}},
    };

    // The .NET compilers take the code page as one option.
    const std::vector<std::string_view> codePageArguments{"-codepage:1252"};

    // The position of each push_back must equal the numeric value of its language: VB6 at 0, VBNet
    // at 1, CSharp at 2, Delphi7 at 3, Delphi2007 at 4, DelphiNet at 5, Java at 6 and Cpp at 7.
    // Inserting a row in the middle without renumbering the enumeration makes the check in
    // languages() stop the program.
    std::vector<TLanguage> rows;
    // The one row without compiler facts, so knownCompilers passes over it and the loop at the end
    // leaves it alone. It is also the only one whose export format names a header function. With
    // no enumeration generator its enumeration pane stays empty, and with no structure generator
    // it gets the Visual Basic form.
    rows.push_back({
        .language = TTargetLanguage::VB6,
        .caption = "Visual Basic 6 / VBA",
        .icon = ":/zentaric/lang-vb6.svg",
        .profile =
            {
                .styler = TStyler::Basic,
                .caseSensitive = false,
                .capabilities = {.events = true},
                .commentStyleIndex = 1,
                .propertyTypes = {"Boolean", "Byte", "Integer", "Long", "Single", "Double", "Decimal", "Currency",
                                  "Date", "String", "Variant", "Object"},
                .exportPattern = "*.cls",
            },
        .generator = {.write = &WriteVB6, .sourceCaseSensitive = false},
        .exportFormat = TExportFormat{.filter = "Visual Basic Klasse|*.cls",
                                      .defaultExtension = ".cls",
                                      .testedEnding = "cls",
                                      .header = &vb6ClassHeader},
        .regions = TRegionFacts{.comment = "'"},
        .structDialog = cStyleStructLists(),
        .nameRules = &kVB6NameRules,
    });
    // Has generators of its own for both enumerations and structures, as only C# does besides. The
    // placeholder for a function's new body names System in full, so it does not depend on what
    // the design imports. The autoDetectRank values do not follow the table order: C# has 0, this
    // row 1, Java 2, C++ 3 and the Delphi rows 4.
    rows.push_back({
        .language = TTargetLanguage::VBNet,
        .caption = "Visual Basic .Net",
        .icon = ":/zentaric/lang-vbnet.svg",
        .profile =
            {
                .styler = TStyler::Basic,
                .caseSensitive = false,
                .namespaceLabels = TNamespaceLabels{.buttonCaption = "Imports",
                                                    .dialogCaption = "VB.Net Imports",
                                                    .namespaceGroupVisible = false,
                                                    .importGroupCaption = "Imports",
                                                    .importColumnCaption = "Import"},
                .capabilities = kEverything,
                .commentStyleIndex = 0,
                .propertyTypes = {"Boolean", "Byte", "SByte", "Short", "UInt16", "Integer", "UInt32", "Long", "UInt64",
                                  "Single", "Double", "Decimal", "Currency", "DateTime", "Char", "String", "Variant",
                                  "Object"},
                .classModifiers = std::vector<std::string>{"MustInherit", "NotOverridable", "NotInheritable",
                                                           "Overridable"},
                .classAccessLevels = std::vector<std::string>{"Public", "Protected", "Friend", "Protected Friend",
                                                              "Private"},
                .methodModifiers = std::vector<std::string>{"NotOverridable", "MustOverride", "Overridable", "Shared"},
                .exportPattern = "*.vb",
            },
        .generator = {.write = &WriteVBNet, .sourceCaseSensitive = false},
        .exportFormat =
            TExportFormat{.filter = "Visual Basic.Net Klasse|*.vb", .defaultExtension = ".vb", .testedEnding = "vb"},
        .regions = TRegionFacts{.comment = "'", .returnPlaceholder = "Throw New System.NotImplementedException()"},
        .enumDialog = {.accessLevels = {"Public", "Private", "Friend", "Protected", "Protected Friend"},
                       .flagsEnabledChanges = true,
                       .flagsEnabled = true},
        .structDialog = {.structAccessLevels = {"Public", "Friend", "Private"},
                         .memberAccessLevels = {"Public", "Friend", "Private"}},
        .enumGenerator = &WriteVBNetEnum,
        .structGenerator = &WriteVBNetStruct,
        .nameRules = &kVBNetNameRules,
        .compiler =
            TCompilerFacts{
                .settingName = "VB_Compiler",
                .label = "VB.Net Compiler",
                .languageName = "Visual Basic .NET",
                .autoDetectRank = 1,
                .searchPathNames = {"vbnc", "vbc"},
                .windowsFrameworkProgram = "vbc.exe",
                .encodingArguments = codePageArguments,
                .arguments = {"/target:library", "/imports:Microsoft.VisualBasic,System", "/out:{file}.dll", "{file}"},
                .parameterText = "/target:library /imports:Microsoft.VisualBasic,System /out:\"{file}.dll\" \"{file}",
                .parameterTextInExample = true,
                .outputFile = "{file}.dll",
            },
    });
    // The row the designer starts with, by kStartLanguage; moving or removing it therefore affects
    // the first screen too. An enumeration is offered just two access levels, whereas a class is
    // offered five, so the two lists are kept apart on purpose of their content and are not to be
    // merged.
    rows.push_back({
        .language = TTargetLanguage::CSharp,
        .caption = "C# für Framework 1.0 - 3.5",
        .icon = ":/zentaric/lang-csharp.svg",
        .profile =
            {
                .styler = TStyler::CSharp,
                .caseSensitive = true,
                .namespaceLabels = TNamespaceLabels{.buttonCaption = "Namespace und usings",
                                                    .dialogCaption = "C# Namespace",
                                                    .namespaceGroupVisible = true,
                                                    .importGroupCaption = "Usings",
                                                    .importColumnCaption = "Usings"},
                .capabilities = kEverything,
                .commentStyleIndex = 0,
                .propertyTypes = {"bool", "byte", "sByte", "short", "UInt16", "Int32", "UInt32", "long", "UInt64",
                                  "Single", "double", "decimal", "DateTime", "char", "String"},
                .classModifiers = std::vector<std::string>{"abstract", "sealed", "partial", "static"},
                .classAccessLevels = std::vector<std::string>{"public", "protected", "internal", "protected internal",
                                                              "private"},
                .methodModifiers = std::vector<std::string>{"sealed", "abstract", "virtual", "static", "override",
                                                            "new", "unsafe"},
                .exportPattern = "*.cs",
            },
        .generator = {.write = &WriteCSharp, .sourceCaseSensitive = true},
        .exportFormat = TExportFormat{.filter = "C# Klasse|*.cs", .defaultExtension = ".cs", .testedEnding = "cs"},
        // Qualified: the design may import nothing.
        .regions = TRegionFacts{.comment = "//", .returnPlaceholder = "throw new System.NotImplementedException();"},
        .enumDialog = {.accessLevels = {"public", "internal"}, .flagsEnabledChanges = true, .flagsEnabled = true},
        .structDialog = cStyleStructLists(),
        .enumGenerator = &WriteCSharpEnum,
        .structGenerator = &WriteCSharpStruct,
        .nameRules = &kCSharpNameRules,
        .compiler =
            TCompilerFacts{
                .settingName = "CS_Compiler",
                .label = "C# Compiler",
                .languageName = "C#",
                .autoDetectRank = 0,
                .searchPathNames = {"csc", "mcs"},
                .windowsFrameworkProgram = "csc.exe",
                .encodingArguments = codePageArguments,
                .arguments = {"/target:library", "/out:{file}.dll", "{file}"},
                .parameterText = "/target:library /out:\"{file}.dll\" \"{file}",
                .outputFile = "{file}.dll",
            },
    });
    // Differs from the Delphi2007 row in language, caption, icon and generator alone. All three
    // Delphi rows copy the same compiler facts, so they share the setting name "Delphi_Compiler":
    // one stored name stands for the three languages.
    rows.push_back({
        .language = TTargetLanguage::Delphi7,
        .caption = "Delphi Win32 (4, 5, 6, 7)",
        .icon = ":/zentaric/lang-delphi7.svg",
        .profile = delphiWin32Profile,
        .generator = {.write = &WriteDelphi7, .sourceCaseSensitive = false, .asksForUnitName = true},
        .exportFormat = delphiFormat,
        .regions = delphiRegions,
        .structDialog = cStyleStructLists(),
        .nameRules = &kDelphiNameRules,
        .compiler = delphiCompiler,
    });
    // Everything but the language, caption, icon and generator comes from the shared Delphi
    // pieces. Give this row its own copy before changing a fact that should not apply to Delphi7
    // as well.
    rows.push_back({
        .language = TTargetLanguage::Delphi2007,
        .caption = "Delphi Win32 (8, 2005-2007)",
        .icon = ":/zentaric/lang-delphi2007.svg",
        .profile = delphiWin32Profile,
        .generator = {.write = &WriteDelphi2007, .sourceCaseSensitive = false, .asksForUnitName = true},
        .exportFormat = delphiFormat,
        .regions = delphiRegions,
        .structDialog = cStyleStructLists(),
        .nameRules = &kDelphiNameRules,
        .compiler = delphiCompiler,
    });
    // Spells out its profile because its type list differs from delphiTypes; styler, capabilities,
    // comment style and export pattern repeat the Win32 values and must be changed here
    // separately. Export format, regions and compiler are the shared ones.
    rows.push_back({
        .language = TTargetLanguage::DelphiNet,
        .caption = "Delphi für .Net",
        .icon = ":/zentaric/lang-delphinet.svg",
        .profile =
            {
                .styler = TStyler::Pascal,
                .caseSensitive = true,
                .capabilities = kCompileOnly,
                .commentStyleIndex = 2,
                .propertyTypes = {"Boolean", "Byte", "SByte", "Short", "UInt16", "Integer", "UInt32", "Long", "UInt64",
                                  "Single", "Double", "Decimal", "Currency", "Date", "Char", "String", "Object"},
                .exportPattern = "*.pas",
            },
        .generator = {.write = &WriteDelphiNet, .sourceCaseSensitive = false, .asksForUnitName = true},
        .exportFormat = delphiFormat,
        .regions = delphiRegions,
        .structDialog = cStyleStructLists(),
        .nameRules = &kDelphiNameRules,
        .compiler = delphiCompiler,
    });
    // Uses the C# styler, and has an enumeration generator but none for structures, so a structure
    // falls back to the Visual Basic form. The encoding takes two list entries because javac
    // expects the option and its value as separate arguments, unlike the single "-codepage:1252"
    // of the .NET compilers. The output pattern "{stem}class" has no dot of its own, as the stem
    // keeps the one from the file name.
    rows.push_back({
        .language = TTargetLanguage::Java,
        .caption = "Java",
        .icon = ":/zentaric/lang-java.svg",
        .profile =
            {
                .styler = TStyler::CSharp,
                .caseSensitive = true,
                .namespaceLabels = TNamespaceLabels{.buttonCaption = "Imports",
                                                    .dialogCaption = "Java Imports",
                                                    .namespaceGroupVisible = false,
                                                    .importGroupCaption = "Imports",
                                                    .importColumnCaption = "Import"},
                .capabilities = {.enumeration = true,
                                 .inheritance = true,
                                 .classModifiers = true,
                                 .classAccess = true,
                                 .todo = true,
                                 .namespaces = true,
                                 .methodModifiers = true,
                                 .compile = true},
                .commentStyleIndex = 1,
                .propertyTypes = {"boolean", "byte", "short", "int", "long", "float", "double", "char", "string",
                                  "Char", "String"},
                .classModifiers = std::vector<std::string>{"abstract", "final", "static"},
                .classAccessLevels = std::vector<std::string>{"public", "internal", "private"},
                .methodModifiers = std::vector<std::string>{"abstract", "final", "native", "static"},
                .clearsEnumCode = true,
            },
        .generator = {.write = &WriteJava, .sourceCaseSensitive = true},
        .exportFormat =
            TExportFormat{.filter = "Java Klasse|*.java", .defaultExtension = ".java", .testedEnding = "java"},
        // "return null;" does not compile for a primitive return type.
        .regions = TRegionFacts{.comment = "//",
                                .returnPlaceholder = "throw new UnsupportedOperationException();",
                                .replacedStatement = "return null;"},
        .enumDialog = {.accessLevels = {"public", "protected", "private"},
                       .flagsEnabledChanges = true,
                       .flagsEnabled = false},
        .structDialog = cStyleStructLists(),
        .enumGenerator = &WriteJavaEnum,
        .nameRules = &kJavaNameRules,
        .compiler =
            TCompilerFacts{
                .settingName = "Java_Compiler",
                .label = "Java Compiler",
                .languageName = "Java",
                .autoDetectRank = 2,
                .searchPathNames = {"javac"},
                .windowsFixedPath = "C:\\Program Files (x86)\\Java\\jdk1.6.0_03\\bin\\javac.exe",
                .encodingArguments = {"-encoding", "windows-1252"},
                .arguments = {"{file}"},
                .parameterText = "\"{file}",
                .outputFile = "{stem}class",
            },
    });
    // Has neither an enumeration nor a structure generator. The compiler options stand twice, as a
    // list in arguments and as one text in parameterText, so a changed option has to be changed in
    // both. The text leaves out the GCC code page option, which is kept apart in gccArguments.
    rows.push_back({
        .language = TTargetLanguage::Cpp,
        .caption = "C++",
        .icon = ":/zentaric/lang-cpp.svg",
        .profile =
            {
                .styler = TStyler::Cpp,
                .caseSensitive = true,
                .namespaceLabels = TNamespaceLabels{.buttonCaption = "Namespace und includes",
                                                    .dialogCaption = "C++ Namespace",
                                                    .namespaceGroupVisible = true,
                                                    .importGroupCaption = "Includes",
                                                    .importColumnCaption = "Include"},
                .capabilities = {.inheritance = true, .todo = true, .namespaces = true, .compile = true},
                .commentStyleIndex = 2,
                .propertyTypes = {"bool", "char", "unsigned char", "enum", "int", "unsigned int", "short int", "long",
                                  "unsigned long", "float", "double", "long double", "std::string"},
                .exportPattern = "*.h",
            },
        .generator = {.write = &WriteCpp, .sourceCaseSensitive = true},
        // The dot is tested too: "Kunde.hh" or "Kunde_h" get ".h" appended.
        .exportFormat =
            TExportFormat{.filter = "C++ Header|*.h", .defaultExtension = ".h", .testedEnding = ".h"},
        .regions = TRegionFacts{.comment = "//"}, // "return {};" compiles for every copyable type
        .structDialog = cStyleStructLists(),
        .nameRules = &kCppNameRules,
        .compiler =
            TCompilerFacts{
                .settingName = "Cpp_Compiler",
                .label = "C++ Compiler",
                .languageName = "C++",
                .autoDetectRank = 3,
                .searchPathNames = {"g++", "clang++", "c++"},
                // GCC reads UTF-8 unless told otherwise, on every system; clang++ knows no other code
                // page and reads the file as it is.
                .arguments = {"-std=c++17", "-Wall", "-Wextra", "-Wno-unused-parameter", kGccArgumentsWord, "-c", "-x",
                              "c++", "{file}", "-o", "{file}.o"},
                .gccArguments = {"-finput-charset=CP1252"},
                .parameterText = "-std=c++17 -Wall -Wextra -Wno-unused-parameter -c -x c++ {file} -o {file}.o",
                .outputFile = "{file}.o",
            },
    });
    // A compiler compiles the exported class file: "{stem}" leaves off the ending of its format.
    for (TLanguage& row : rows) {
        // Both facts are needed: VB6 has a format but no compiler and is skipped. Taking the
        // ending from the format keeps the two from drifting apart. For Java the ending is "java",
        // so "Kunde.java" leaves the stem "Kunde." and "{stem}class" becomes "Kunde.class"; an
        // ending with the dot would give "Kundeclass". The C++ ending does include its dot, which
        // does no harm there because its output pattern uses "{file}" and not the stem.
        if (row.compiler && row.exportFormat)
            row.compiler->classFileEnding = row.exportFormat->testedEnding;
    }
    return rows;
}

} // namespace

// The table is const and never grows after it is built, so references and pointers to its rows
// stay valid until the statics are destroyed at program end. Callers may keep them and must not
// delete them.
const std::vector<TLanguage>& languages()
{
    // The language runs this initializer once, at the first call, and makes other threads wait
    // until it is done. Building on demand also spares code that runs during static initialization
    // from meeting an empty table.
    static const std::vector<TLanguage> rows = [] {
        std::vector<TLanguage> built = buildLanguages();
        // Checks the local rows before they are handed over, so no caller sees a table that
        // failed. The check must work on its argument and not call languages() or languageRow:
        // entering this static again while it is being initialized is undefined behaviour.
        requireLanguageTable(built);
        return built;
    }();
    return rows;
}

// Reports the first fault only, position before number. If the Delphi7 row were left out,
// Delphi2007 with the value 4 would sit at index 3 and be reported as out of place, not as
// missing. A duplicate is caught the same way, since a value can match just one index. It takes a
// span and touches no static, so it can be run on any set of rows.
TResult<void> checkLanguageTable(std::span<const TLanguage> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The enumeration value becomes an int both for the comparison and for the message, which
        // shows the index first and the value found there second.
        const int language = static_cast<int>(rows[i].language);
        if (language != static_cast<int>(i))
            return TOutcome::error(formatMessage(kLanguageRowOutOfPlace, {std::to_string(i), std::to_string(language)}));
    }
    // After the loop each row is known to match its index, so only the length can still be wrong:
    // rows missing at the end, or one too many. An empty span passes the loop and is caught here.
    if (rows.size() != kLanguageCount)
        return TOutcome::error(
            formatMessage(kLanguageRowsMissing, {std::to_string(rows.size()), std::to_string(kLanguageCount)}));
    return {};
}

// Turns the result of checkLanguageTable into a hard stop and returns quietly when the rows are in
// order. It does not come back after a failure, so code behind the call may rely on a valid table.
void requireLanguageTable(std::span<const TLanguage> rows)
{
    if (const TResult<void> checked = checkLanguageTable(rows); !checked) {
        // The message is passed as an argument and not as the format, so a percent sign in it is
        // printed as it stands. It has to be written before the abort, which ends the process
        // without returning here.
        std::fprintf(stderr, "%s\n", checked.failure().text.c_str());
        // An exception would not do the same: thrown out of the initializer in languages(), it
        // would leave the static unbuilt, and the next call would try again.
        std::abort();
    }
}

// The one place where a number becomes a row; the other lookups go through it and inherit its
// nullptr for an index that has no row. The first call may build the table.
const TLanguage* languageRow(int languageIndex)
{
    const auto& rows = languages();
    // The size is cast to int so that both sides of the comparison are signed. With eight rows, -1
    // and 8 give nullptr, while 0 and 7 give the first and the last row.
    if (languageIndex < 0 || languageIndex >= static_cast<int>(rows.size()))
        return nullptr;
    // The cast to an unsigned index is sound only after the test above has ruled out negative
    // values.
    return &rows[static_cast<std::size_t>(languageIndex)];
}

// None needs no case of its own, since its value lies outside the table and the bounds check
// answers it with nullptr.
const TLanguage* languageRow(TTargetLanguage language) { return languageRow(static_cast<int>(language)); }

// No row is skipped, so a position in this list is also the language index that languageRow and
// languageProfile take.
const std::vector<std::string>& languageCaptions()
{
    // Copies the captions once into strings, since the rows hold them as string_view. A view
    // converts to std::string only explicitly, which emplace_back allows and push_back would
    // refuse.
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> out;
        for (const TLanguage& row : languages())
            out.emplace_back(row.caption);
        return out;
    }();
    return captions;
}

// Returns a pointer into the table, not a copy, and passes on the nullptr of languageRow, so
// callers have to test the result before they use it.
const TLanguageProfile* languageProfile(int languageIndex)
{
    const TLanguage* row = languageRow(languageIndex);
    return row ? &row->profile : nullptr;
}

const TLanguageProfile* languageProfile(TTargetLanguage language) { return languageProfile(static_cast<int>(language)); }

// Languages without a compiler are left out, so a position here is not a language index: VB6 has
// none, and entry 0 is VBNet, whose index is 1. Each entry therefore carries its language. The
// list is built once, and the table it draws on is completed earlier and so destroyed later.
TKnownCompilers knownCompilers()
{
    static const std::vector<TKnownCompiler> compilers = [] {
        std::vector<TKnownCompiler> out;
        for (const TLanguage& row : languages()) {
            // The entry points at the compiler facts inside the table's own row. The loop must go
            // on taking rows by reference, as the address inside a copied row would dangle after
            // each pass.
            if (row.compiler)
                out.push_back({row.language, &*row.compiler});
        }
        return out;
    }();
    return compilers;
}

} // namespace zentaric

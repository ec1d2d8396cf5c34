#pragma once

// Everything that differs by target language, one row per language in selector order. The rest of
// the program asks this table; it never tests for a particular language.

#include "model/ClassModel.h"
#include "model/DialogLists.h"
#include "model/LanguageProfile.h"
#include "model/NameRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

class PaneWriter;

inline constexpr int kLanguageCount = 8;
// The language the designer selects when it starts.
inline constexpr TTargetLanguage kStartLanguage = TTargetLanguage::CSharp;
inline constexpr const char* kDefaultUnitName = "Unit1";

// What a class generator is told besides the model.
struct TGenerateOptions {
    std::string unitName = kDefaultUnitName; // only the languages that ask for it write it
};

using TClassGenerator = void (*)(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source,
                                 PaneWriter& example);
using TEnumGenerator = void (*)(PaneWriter& pane, const TEnumModel& enumModel, TCommentStyle style);
using TStructGenerator = void (*)(PaneWriter& pane, const TStructModel& structModel, TCommentStyle style);

struct TGeneratorFacts {
    TClassGenerator write = nullptr; // none: Generate refuses and the panes stay as they were
    // Whether the source pane draws keywords case-sensitively; the example pane follows the profile.
    bool sourceCaseSensitive = false;
    bool asksForUnitName = false; // Generate asks for the unit name before it runs
};

// What the export dialog, its extension test and the written file use.
struct TExportFormat {
    std::string_view filter{};           // "C# Klasse|*.cs"
    std::string_view defaultExtension{}; // ".cs"
    std::string_view testedEnding{};     // "cs": compared with the last characters of the chosen name
    Lines (*header)(const std::string& className) = nullptr; // lines written before the class code
};

// How the compiler of a language is found, kept and called. In the texts "{file}" stands for the
// exported class file and "{stem}" for that file without its tested ending.
struct TCompilerFacts {
    std::string_view settingName{};  // the per-user value, e.g. "VB_Compiler"
    std::string_view label{};
    std::string_view languageName{}; // in messages about the compiler: "ein C#-Compiler"
    int autoDetectRank = 0; // "Automatisch ermitteln" fills the fields from the lowest rank up
    std::vector<std::string_view> searchPathNames{};  // looked up on the search path, in order of preference
    std::string_view windowsFrameworkProgram{};       // on Windows: below the .NET framework folder
    std::string_view windowsFixedPath{};              // on Windows: always this path
    std::vector<std::string_view> encodingArguments{}; // outside Windows: the class file is code page 1252
    std::vector<std::string_view> arguments{};        // the words of the parameter text
    std::vector<std::string_view> gccArguments{};     // given to GCC only, where arguments hold kGccArgumentsWord
    std::string_view parameterText{};                 // the parameters as the Windows shell passes them
    bool parameterTextInExample = false;            // compiling appends the parameter text to the example pane
    std::string_view outputFile{};                    // whose fresh appearance shows that compiling worked
};

// Stands among a compiler's arguments for its gccArguments, which other compilers do not get.
inline constexpr std::string_view kGccArgumentsWord = "{gcc}";

struct TLanguage {
    TTargetLanguage language = TTargetLanguage::None;
    std::string_view caption{}; // in the language selector
    std::string_view icon{};    // Qt resource path
    TLanguageProfile profile{};
    TGeneratorFacts generator{};
    std::optional<TExportFormat> exportFormat{}; // none: the export writes nothing and says nothing
    TEnumDialogLists enumDialog{};
    TStructDialogLists structDialog{};
    TEnumGenerator enumGenerator = nullptr;     // none: the enumeration pane stays empty
    TStructGenerator structGenerator = nullptr; // none: the Visual Basic form
    const TNameRules* nameRules = nullptr;      // what the name checks allow
    std::optional<TCompilerFacts> compiler{};     // none: nothing is compiled
};

// The rows by language index 0..kLanguageCount-1.
const std::vector<TLanguage>& languages();
// nullptr for None and any other value outside the table.
const TLanguage* languageRow(TTargetLanguage language);
const TLanguage* languageRow(int languageIndex);

} // namespace zentaric

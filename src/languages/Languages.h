#pragma once

// Everything that differs by target language, one row per language in selector order: the
// composition root that names each language's generators, export format, compiler, name rules and
// styler. The layers below take these facts as parameters; the rest of the program asks this table
// and never tests for a particular language.

#include "compilers/CompilerFacts.h"
#include "documents/ClassFileExport.h"
#include "documents/ClassFileRegions.h"
#include "generators/GeneratorFacts.h"
#include "model/ClassModel.h"
#include "model/DialogLists.h"
#include "model/LanguageProfile.h"
#include "model/NameRules.h"
#include "model/Outcome.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

// The language the designer selects when it starts.
inline constexpr TTargetLanguage kStartLanguage = TTargetLanguage::CSharp;

// A language's class generator and what Generate needs to know about it.
struct TClassGeneration {
    TClassGenerator write = nullptr; // none: Generate refuses and the panes stay as they were
    // Whether the source pane draws keywords case-sensitively; the example pane follows the profile.
    bool sourceCaseSensitive = false;
    bool asksForUnitName = false; // Generate asks for the unit name before it runs
};

struct TLanguage {
    TTargetLanguage language = TTargetLanguage::None;
    std::string_view caption{}; // in the language selector
    std::string_view icon{};    // Qt resource path
    TLanguageProfile profile{};
    TClassGeneration generator{};
    std::optional<TExportFormat> exportFormat{}; // none: the export writes nothing and says nothing
    std::optional<TRegionFacts> regions{};       // none: the class file is not updated
    TEnumDialogLists enumDialog{};
    TStructDialogLists structDialog{};
    TEnumGenerator enumGenerator = nullptr;     // none: the enumeration pane stays empty
    TStructGenerator structGenerator = nullptr; // none: the Visual Basic form
    const TNameRules* nameRules = nullptr;      // what the name checks allow
    std::optional<TCompilerFacts> compiler{};     // none: nothing is compiled
};

// The rows by language index 0..kLanguageCount-1. Checked when first built: a table that is not
// one row per language at its index stops the program with the fault (a programming error).
const std::vector<TLanguage>& languages();
// nullptr for None and any other value outside the table.
const TLanguage* languageRow(TTargetLanguage language);
const TLanguage* languageRow(int languageIndex);

// Why the rows cannot be the language table: a row that does not sit at its language's index, or a
// language without its row.
TResult<void> checkLanguageTable(std::span<const TLanguage> rows);
// Stops the program with the fault's message when the rows cannot be the language table.
void requireLanguageTable(std::span<const TLanguage> rows);

// Captions of the language selector, by index.
const std::vector<std::string>& languageCaptions();
// Profile of a language index; nullptr for any other index (nothing selected).
const TLanguageProfile* languageProfile(int languageIndex);
const TLanguageProfile* languageProfile(TTargetLanguage language);
// The compilers of the languages that have one, in table order.
TKnownCompilers knownCompilers();

} // namespace zentaric

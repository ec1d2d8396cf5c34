#pragma once

// The lower layers' operations for a language named by its index, as the designer and the command
// line call them: each looks the language's facts up in the table and hands them on.

#include "compilers/CompileCommand.h"
#include "compilers/CompilerDetection.h"
#include "compilers/CompilerSettings.h"
#include "documents/ClassDocument.h"
#include "documents/ClassFileExport.h"
#include "documents/ClassFileRegions.h"
#include "generators/EnumStructGenerators.h"
#include "generators/Generation.h"
#include "model/ClassModel.h"
#include "model/DesignerChecks.h"
#include "model/DialogLists.h"
#include "model/LanguageProfile.h"
#include "model/NameChecks.h"
#include "model/NameRules.h"
#include "model/Outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

// The model.

// Selecting a language applies its profile to the model; any index outside the table selects none.
std::optional<std::string> applyProfileToModel(TClassModel& model, int languageIndex);
TEnumDialogLists enumDialogLists(TTargetLanguage language);
TStructDialogLists structDialogLists(TTargetLanguage language);
// nullptr for no language.
const TNameRules* nameRules(TTargetLanguage language);
// None without a language.
std::vector<TNameFinding> nameFindings(const TClassModel& model);
// Only the namespace and import findings, on which the compile refuses; none without a language.
std::vector<TNameFinding> importFindings(const TClassModel& model);
TStatusSummary statusSummary(const TClassModel& model);

// Generating.

// Whether Generate asks for a unit name before it runs (the Delphi variants).
bool asksForUnitName(TTargetLanguage language);
// The Generate command: run the generator of the model's language.
GenerateResult Generate(const TClassModel& model, const std::string& unitName = kDefaultUnitName);
// The same, with the lines of both panes handed to the two writers instead of kept in the result.
GenerateResult GenerateInto(const TClassModel& model, PaneWriter& source, PaneWriter& example,
                            const std::string& unitName = kDefaultUnitName);
TResult<Lines> GenerateEnum(const TEnumModel& enumModel, TTargetLanguage language, TCommentStyle style);
Lines GenerateStruct(const TStructModel& structModel, TTargetLanguage language, TCommentStyle style);

// Documents and class files.

// nullptr for a language without a class file and for no language, which export nothing.
const TExportFormat* exportFormat(TTargetLanguage language);
TExportResult exportClassFile(TTargetLanguage language, const std::string& className, const Lines& sourcePane,
                              const std::string& confirmedName);
// nullptr for a language whose class file is not updated and for no language.
const TRegionFacts* regionFacts(TTargetLanguage language);
// The document's language and its profile first, then its fields; returns the profile's notice.
std::optional<std::string> ApplyClassDocument(TClassModel& model, const TClassDocument& doc);
std::optional<std::string> ApplyClassDocument(TClassModel& model, TClassDocument&& doc);

// Opened, with the language profile's notice to show after opening; or why not, the designer then
// unchanged.
using TOpenResult = TResult<std::optional<TOutcome>>;
// Opening as the designer does it: the whole document read and checked before anything changes.
TOpenResult OpenClassDocument(TClassModel& model, std::string_view bytes);
TOpenResult OpenClassDocumentFile(TClassModel& model, const std::string& path);

// Compiling.

// Whether the language has a compiler at all.
bool isCompilable(TTargetLanguage language);
// The languages that have one, named for a message: "Visual Basic .NET, C# und Java".
std::string compilableLanguagesText();
// Empty for a language without a compiler.
std::string compileParameterText(TTargetLanguage language, const std::string& file);
std::string compileOutputFile(TTargetLanguage language, const std::string& file);
// nullopt for a language without a compiler: nothing is started and nothing is shown.
std::optional<TCompilePlan> planCompile(TTargetLanguage language, const std::string& compilerPath,
                                        const std::string& file, TPlatform platform,
                                        const TVersionProbe& versionOf = {});
// Empty when there is none and for languages without a compiler.
std::string DetectCompilerPath(TTargetLanguage language, const TDetectionSystem& system);
// The settings of every language's compiler.
TReadPathsResult readCompilerPaths(ISettingsReader& store);
TResult<void> writeCompilerPaths(ISettingsStore& store, const TCompilerPaths& paths);

} // namespace zentaric

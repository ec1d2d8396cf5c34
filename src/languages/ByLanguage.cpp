/*
 * Answers questions about a language by finding its row in the language table and passing the part
 * needed to an overload of the same name that takes it directly. The two sets of overloads differ
 * only in their parameters, so a changed argument list can make a call here pick a different one,
 * even itself. A language without a row is not an error at this level: each function returns a
 * neutral value or passes on a null or empty part.
 */
#include "languages/ByLanguage.h"

#include "languages/Languages.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zentaric {

std::optional<std::string> applyProfileToModel(TClassModel& model, int languageIndex)
{
    return applyProfileToModel(model, languageIndex, languageProfile(languageIndex));
}

TEnumDialogLists enumDialogLists(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row ? row->enumDialog : TEnumDialogLists{};
}

// An unknown language gets the C-style lists here, not empty ones as in enumDialogLists().
TStructDialogLists structDialogLists(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row ? row->structDialog : cStyleStructLists();
}

// Null means either that the language is unknown or that its row has no rules; the caller cannot
// tell which.
const TNameRules* nameRules(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row ? row->nameRules : nullptr;
}

std::vector<TNameFinding> nameFindings(const TClassModel& model)
{
    const TLanguage* row = languageRow(model.language);
    if (!row || !row->nameRules)
        return {};
    std::vector<TNameFinding> findings = nameFindings(model, *row->nameRules, row->caption);
    std::vector<TNameFinding> more = compileFindings(model, *row->nameRules, row->caption);
    // Appended behind the name findings, which matters for the sort below: being stable, it keeps
    // a name finding ahead of a compile finding for the same row. Name findings for rows 0 and 2
    // of a list and a compile finding for row 0 come out as name 0, compile 0, name 2.
    findings.insert(findings.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    // In the order of the design: the class name, then each list row by row.
    std::stable_sort(findings.begin(), findings.end(), [](const TNameFinding& a, const TNameFinding& b) {
        // Compares the place first and the row second, so the enumerators of the place must stay
        // in the order of the design.
        return std::pair(a.place, a.index) < std::pair(b.place, b.index);
    });
    return findings;
}

std::vector<TNameFinding> importFindings(const TClassModel& model)
{
    const TLanguage* row = languageRow(model.language);
    if (!row || !row->nameRules)
        return {};
    return importFindings(model, *row->nameRules, row->caption);
}

TStatusSummary statusSummary(const TClassModel& model)
{
    const TLanguage* row = languageRow(model.language);
    // An unknown language still gets a summary, with an empty caption.
    return statusSummary(model, row ? std::string(row->caption) : std::string());
}

bool asksForUnitName(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row && row->generator.asksForUnitName;
}

GenerateResult GenerateInto(const TClassModel& model, PaneWriter& source, PaneWriter& example,
                            const std::string& unitName)
{
    const TLanguage* row = languageRow(model.language);
    // The general overload decides what a missing writer means, so the outcome is settled in one
    // place for all callers.
    if (!row)
        return GenerateInto(nullptr, {}, model, source, example, unitName);
    const TStyler styler = row->profile.styler;
    // Both panes use the same styler, but case sensitivity has two sources: the profile for the
    // example and the generator for the source pane.
    const TGeneratorFacts facts{.exampleStyle = {styler, row->profile.caseSensitive},
                                .sourceStyle = {styler, row->generator.sourceCaseSensitive}};
    return GenerateInto(row->generator.write, facts, model, source, example, unitName);
}

GenerateResult Generate(const TClassModel& model, const std::string& unitName)
{
    PaneWriter source;
    PaneWriter example;
    GenerateResult result = GenerateInto(model, source, example, unitName);
    // The panes are filled only on success; after a failure, lines already written go away with
    // the two writers.
    if (result)
        result->panes = {source.take(), example.take()};
    return result;
}

TResult<Lines> GenerateEnum(const TEnumModel& enumModel, TTargetLanguage language, TCommentStyle style)
{
    const TLanguage* row = languageRow(language);
    return GenerateEnum(enumModel, row ? row->enumGenerator : nullptr, style);
}

Lines GenerateStruct(const TStructModel& structModel, TTargetLanguage language, TCommentStyle style)
{
    const TLanguage* row = languageRow(language);
    return GenerateStruct(structModel, row ? row->structGenerator : nullptr, style);
}

const TExportFormat* exportFormat(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    // Points at the row's own value instead of copying it; null covers both an unknown language
    // and a row without a format.
    return row && row->exportFormat ? &*row->exportFormat : nullptr;
}

const TRegionFacts* regionFacts(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row && row->regions ? &*row->regions : nullptr;
}

TExportResult exportClassFile(TTargetLanguage language, const std::string& className, const Lines& sourcePane,
                              const std::string& confirmedName)
{
    return exportClassFile(exportFormat(language), className, sourcePane, confirmedName);
}

std::optional<std::string> ApplyClassDocument(TClassModel& model, const TClassDocument& doc)
{
    return ApplyClassDocument(model, doc, languageProfile(doc.language));
}

std::optional<std::string> ApplyClassDocument(TClassModel& model, TClassDocument&& doc)
{
    // Looked up in a statement of its own, so that the language is read before the document is
    // given away.
    const TLanguageProfile* profile = languageProfile(doc.language);
    return ApplyClassDocument(model, std::move(doc), profile);
}

namespace {

// Shared end of both ways to open a document. A failed read returns before the model is touched. A
// text from ApplyClassDocument() does not undo the opening; it travels on as a notice, and without
// one the result is an empty optional.
TOpenResult openRead(TClassModel& model, TResult<TClassDocument> read)
{
    if (!read)
        return read.failure();
    std::optional<TOutcome> notice;
    if (auto text = ApplyClassDocument(model, std::move(read).value()))
        notice = TOutcome::notice(std::move(*text));
    return notice;
}

// The functions below ask here, so an unknown language and one without a compiler look the same to
// them: null here, then false, an empty text or no plan.
const TCompilerFacts* compilerOf(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row && row->compiler ? &*row->compiler : nullptr;
}

} // namespace

TOpenResult OpenClassDocument(TClassModel& model, std::string_view bytes)
{
    return openRead(model, ReadClassDocument(bytes));
}

TOpenResult OpenClassDocumentFile(TClassModel& model, const std::string& path)
{
    return openRead(model, ReadClassDocumentFile(path));
}

bool isCompilable(TTargetLanguage language) { return compilerOf(language) != nullptr; }

std::string compilableLanguagesText() { return compilableLanguagesText(knownCompilers()); }

std::string compileParameterText(TTargetLanguage language, const std::string& file)
{
    const TCompilerFacts* compiler = compilerOf(language);
    return compiler ? compileParameterText(*compiler, file) : std::string{};
}

std::string compileOutputFile(TTargetLanguage language, const std::string& file)
{
    const TCompilerFacts* compiler = compilerOf(language);
    return compiler ? compileOutputFile(*compiler, file) : std::string{};
}

std::optional<TCompilePlan> planCompile(TTargetLanguage language, const std::string& compilerPath,
                                        const std::string& file, TPlatform platform, const TVersionProbe& versionOf)
{
    const TCompilerFacts* compiler = compilerOf(language);
    if (!compiler)
        return std::nullopt;
    // The language travels with its compiler facts, and the full list of known compilers goes
    // along beside them.
    return planCompile({language, compiler}, knownCompilers(), compilerPath, file, platform, versionOf);
}

std::string DetectCompilerPath(TTargetLanguage language, const TDetectionSystem& system)
{
    const TCompilerFacts* compiler = compilerOf(language);
    return compiler ? DetectCompilerPath(*compiler, system) : std::string{};
}

// Reading and writing use the same compiler list, so the paths stored are the ones looked for
// later.
TReadPathsResult readCompilerPaths(ISettingsReader& store) { return readCompilerPaths(store, knownCompilers()); }

TResult<void> writeCompilerPaths(ISettingsStore& store, const TCompilerPaths& paths)
{
    return writeCompilerPaths(store, paths, knownCompilers());
}

} // namespace zentaric

#include "designer/DesignerSession.h"

#include "designer/DocumentHeap.h"
#include "designer/DocumentState.h"
#include "documents/ClassDocument.h"
#include "languages/Languages.h"

#include <filesystem>
#include <system_error>

namespace zentaric {
namespace {

// "C# Klasse|*.cs" in the form a file dialog takes: "C# Klasse (*.cs)".
std::string dialogFilter(std::string_view filter)
{
    const std::size_t bar = filter.find('|');
    return std::string(filter.substr(0, bar)) + " (" + std::string(filter.substr(bar + 1)) + ")";
}

} // namespace

bool TDesignerSession::firstShow(const std::optional<std::string>& documentPath)
{
    selectLanguage(static_cast<int>(kStartLanguage));
    return !documentPath || openDocument(*documentPath);
}

void TDesignerSession::applyChoices(const TLanguageProfile* profile)
{
    if (profile) {
        choices_.propertyTypes = profile->propertyTypes;
        if (profile->classModifiers)
            choices_.classModifiers = sortedForDisplay(*profile->classModifiers);
        if (profile->classAccessLevels)
            choices_.classAccessLevels = *profile->classAccessLevels;
        if (profile->methodModifiers)
            choices_.methodModifiers = *profile->methodModifiers;
        if (profile->exportPattern)
            exportDialog_.filter = *profile->exportPattern;
    }
    choices_.returnTypes = returnTypesFor(choices_.propertyTypes);
}

void TDesignerSession::selectLanguage(int languageIndex)
{
    const std::optional<std::string> notice = applyProfileToModel(model_, languageIndex);
    const TLanguageProfile* profile = languageProfile(languageIndex);
    applyChoices(profile);
    front_.languageChosen(profile);
    if (notice)
        show(TOutcome::notice(*notice));
}

bool TDesignerSession::addChecked(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages)
        show(TOutcome::information(message));
    return messages.empty();
}

bool TDesignerSession::addProperty(const TPropertyEntry& input)
{
    if (!addChecked(propertyInputMessages(input)))
        return false;
    model_.properties.push_back(input);
    return true;
}

bool TDesignerSession::addMethod(const TMethodEntry& input)
{
    if (!addChecked(methodInputMessages(input)))
        return false;
    model_.methods.push_back(input);
    return true;
}

bool TDesignerSession::addEvent(const TEventEntry& input)
{
    if (input.name.empty() || input.accessLevel.empty())
        return false;
    model_.events.push_back(input);
    return true;
}

bool TDesignerSession::addImport(const std::string& name)
{
    if (name.empty())
        return false;
    model_.imports.push_back(name);
    return true;
}

bool TDesignerSession::addStructMember(const TStructMember& input)
{
    if (const std::optional<std::string> message = structMemberInputMessage(input)) {
        show(TOutcome::information(*message));
        return false;
    }
    model_.structModel.members.push_back(input);
    return true;
}

void TDesignerSession::addEnumMember(const TEnumMember& input) { model_.enumModel.members.push_back(input); }

std::vector<TStatusRow> TDesignerSession::status()
{
    TStatusSummary summary = statusSummary(model_);
    if (summary.message)
        show(TOutcome::information(*summary.message));
    return std::move(summary.rows);
}

void TDesignerSession::newClass()
{
    model_.className.clear();
    model_.methods.clear();
    model_.properties.clear();
    model_.events.clear();
    choices_.propertyTypes.clear();
    choices_.returnTypes.clear();
}

GenerateResult TDesignerSession::generate(PaneWriter& source, PaneWriter& example)
{
    std::string unitName = kDefaultUnitName;
    if (asksForUnitName(model_.language)) {
        // The panes are already empty while the unit name is asked.
        front_.clearCodePanes();
        unitName = front_.askText(kMessageCaption, kUnitNamePrompt, kDefaultUnitName).value_or(kDefaultUnitName);
    }
    GenerateResult result = GenerateInto(model_, source, example, unitName);
    if (result.refusal)
        show(*result.refusal);
    return result;
}

TFileDialogSpec TDesignerSession::documentDialog(bool forSaving)
{
    return {forSaving ? kSaveDocumentTitle : kOpenDocumentTitle, kDocumentFilter, "ztc", forSaving};
}

bool TDesignerSession::openDocument(const std::string& path, TClassModel* documentAlone)
{
    std::error_code unknown;
    if (const std::uintmax_t size = std::filesystem::file_size(path, unknown); !unknown)
        prepareHeapForDocument(size);
    TReadResult read = ReadClassDocumentFile(path);
    if (!read.document) {
        TOutcome named = *read.error;
        named.text = openFailedMessage(path, named.text);
        show(named);
        return false;
    }
    if (documentAlone) {
        *documentAlone = TClassModel{};
        ApplyClassDocument(*documentAlone, *read.document);
    }
    // The document carries the profile's effects on the model already; the lists follow its language.
    const std::optional<std::string> notice = ApplyClassDocument(model_, std::move(*read.document));
    applyChoices(languageProfile(model_.language));
    front_.languageChosen(languageProfile(model_.language));
    if (notice)
        show(TOutcome::notice(*notice));
    front_.modelReplaced();
    return true;
}

std::optional<std::string> TDesignerSession::saveDocument(const std::string& confirmedPath)
{
    TSaveResult saved = SaveClassDocument(model_, confirmedPath);
    if (saved.error) {
        show(*saved.error);
        return std::nullopt;
    }
    return std::move(saved.writtenPath);
}

const TFileDialogSpec& TDesignerSession::prepareExportDialog()
{
    if (const TExportFormat* format = exportFormat(model_.language)) {
        exportDialog_.filter = dialogFilter(format->filter);
        exportDialog_.defaultSuffix = std::string(format->defaultExtension.substr(1));
    }
    return exportDialog_;
}

TExportResult TDesignerSession::exportClass(const std::string& confirmedName, const Lines& sourcePane)
{
    return reportExport(exportClassFile(model_.language, model_.className, sourcePane, confirmedName));
}

TExportResult TDesignerSession::exportGenerated(const std::string& confirmedName,
                                                const std::function<bool(PaneWriter&)>& generate)
{
    ClassFileExport file(exportFormat(model_.language), model_.className, confirmedName);
    PaneWriter source([&file](std::string_view text) { file.addText(text); });
    if (!generate(source)) {
        file.abandon();
        return {};
    }
    source.finish();
    return reportExport(file.finish());
}

TExportResult TDesignerSession::reportExport(TExportResult result)
{
    // Only a file that was written can be compiled.
    exportedFile_ = result.outcome == TExportResult::Outcome::Written ? result.path : std::string();
    if (result.message)
        show(*result.message);
    return result;
}

TCompileStep TDesignerSession::compileStep(TCompileControl control, const TCompilerPaths& settings,
                                           const std::function<std::string(TTargetLanguage)>& detect)
{
    TCompileStep step = compileCommandStep(control, model_.language, exportedFile_, settings, detect);
    if (step.kind == TCompileStep::Kind::Message)
        show(TOutcome::information(step.text, step.caption));
    return step;
}

std::optional<TCompilePlan> TDesignerSession::startCompile(const std::string& compilerPath, const TVersionProbe& versionOf)
{
    if (compiling_) {
        show(TOutcome::information(kCompilerStillRunning, kCompileCaption));
        return std::nullopt;
    }
    std::optional<TCompilePlan> plan = planCompile(model_.language, compilerPath, exportedFile_, currentPlatform(), versionOf);
    compiling_ = plan.has_value();
    return plan;
}

TEnumDialogLists TDesignerSession::showEnumDialog()
{
    TEnumDialogLists lists = enumDialogLists(model_.language);
    model_.enumModel.accessLevel = keptOrFirst(model_.enumModel.accessLevel, lists.accessLevels);
    return lists;
}

EnumGeneration TDesignerSession::generateEnum()
{
    // The language and comment form as they are now.
    EnumGeneration generated = GenerateEnum(model_.enumModel, model_.language, model_.commentStyle);
    if (generated.message)
        show(*generated.message);
    return generated;
}

TStructDialogShow TDesignerSession::showStructDialog()
{
    TStructDialogShow shown{structDialogLists(model_.language), choices_.propertyTypes};
    model_.structModel.accessLevel = keptOrFirst(model_.structModel.accessLevel, shown.lists.structAccessLevels);
    return shown;
}

Lines TDesignerSession::generateStruct() const
{
    return GenerateStruct(model_.structModel, model_.language, model_.commentStyle);
}

} // namespace zentaric

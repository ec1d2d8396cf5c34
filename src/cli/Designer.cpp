#include "cli/Designer.h"

#include "documents/ClassDocument.h"
#include "generators/Generation.h"
#include "model/DialogLists.h"
#include "model/LanguageProfile.h"

namespace zentaric::cli {

const TOption kCommentsOption{"--comments", "xml|normal|none", {"xml", "normal", "none"}};

void showMessage(TCliIo& io, std::string_view text) { io.err << text << '\n'; }

void showMessage(TCliIo& io, const TOutcome& outcome) { showMessage(io, outcome.text); }

void printLines(TCliIo& io, const Lines& lines)
{
    for (const std::string& line : lines)
        io.out << line << '\n';
}

std::optional<TClassModel> startDesigner(const std::string& documentPath, TCliIo& io)
{
    TClassModel model;
    if (auto notice = applyProfileToModel(model, static_cast<int>(TTargetLanguage::CSharp)))
        showMessage(io, *notice);
    const TOpenResult opened = OpenClassDocumentFile(model, documentPath);
    if (opened.error) {
        showMessage(io, *opened.error);
        return std::nullopt;
    }
    if (opened.notice)
        showMessage(io, *opened.notice);
    return model;
}

void applyCommentsOption(const TArguments& args, TClassModel& model)
{
    const auto value = args.value(kCommentsOption.name);
    if (!value)
        return;
    if (*value == "xml")
        model.commentStyle = TCommentStyle::XmlFormat;
    else if (*value == "normal")
        model.commentStyle = TCommentStyle::NormalForm;
    else
        model.commentStyle = TCommentStyle::NoComments;
}

std::optional<GeneratedPanes> generateAsAsked(const TArguments& args, TClassModel& model, TCliIo& io)
{
    PaneWriter source;
    PaneWriter example;
    if (!generateAsAsked(args, model, io, source, example))
        return std::nullopt;
    return GeneratedPanes{source.take(), example.take()};
}

bool generateAsAsked(const TArguments& args, TClassModel& model, TCliIo& io, PaneWriter& source, PaneWriter& example)
{
    // The enumeration and structure generators read the comment form too, so it is set first.
    applyCommentsOption(args, model);
    // "Übernehmen" copies the dialog's code pane into the designer.
    if (args.has("--enum"))
        model.enumCode = showEnumDialogAndReplaceCode(model, io).lines;
    if (args.has("--struct"))
        model.structCode = showStructDialogAndRegenerate(model);

    const GenerateResult result =
        GenerateInto(model, source, example, args.value("--unit").value_or(kDefaultUnitName));
    if (result.refusal) {
        showMessage(io, *result.refusal);
        return false;
    }
    return true;
}

EnumGeneration showEnumDialogAndReplaceCode(TClassModel& model, TCliIo& io)
{
    TEnumModel& en = model.enumModel;
    en.accessLevel = keptOrFirst(en.accessLevel, enumDialogLists(model.language).accessLevels);
    EnumGeneration generated = GenerateEnum(en, model.language, model.commentStyle);
    if (generated.message)
        showMessage(io, *generated.message);
    return generated;
}

Lines showStructDialogAndRegenerate(TClassModel& model)
{
    TStructModel& st = model.structModel;
    st.accessLevel = keptOrFirst(st.accessLevel, structDialogLists(model.language).structAccessLevels);
    return GenerateStruct(st, model.language, model.commentStyle);
}

} // namespace zentaric::cli

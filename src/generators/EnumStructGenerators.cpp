#include "generators/EnumStructGenerators.h"

#include "generators/Rules.h"

#include <algorithm>
#include <array>

namespace zentaric {
namespace {

using EnumWriter = void (*)(PaneWriter&, const TEnumModel&, TCommentStyle);

void writeVBNetEnum(PaneWriter& pane, const TEnumModel& e, TCommentStyle style)
{
    static const TCommentTemplate comment{{"\t''' <summary>", "\t'''{name}", "\t''' </summary>"}, {"\t' {name}"}};
    writeComment(pane, style, comment, e.name);
    if (e.flags)
        pane.add("\t<flags()> _");
    pane.add("\t" + e.accessLevel + " Enum " + e.name);
    for (const auto& m : e.members)
        pane.add("\t\t" + m.name + (m.value.empty() ? std::string() : " = " + m.value));
    pane.add("\tEnd Enum");
}

void writeCSharpEnum(PaneWriter& pane, const TEnumModel& e, TCommentStyle style)
{
    static const TCommentTemplate comment{{"\t/// <summary>", "\t/// {name}", "\t/// </summary>"}, {"\t// {name}"}};
    writeComment(pane, style, comment, e.name);
    if (e.flags)
        pane.add("\t[Flags]");
    pane.add("\t" + e.accessLevel + " enum " + e.name);
    pane.add("\t{");
    // The last member keeps its comma too.
    for (const auto& m : e.members)
        pane.add("\t\t" + m.name + (m.value.empty() ? std::string() : " = " + m.value) + ",");
    pane.add("\t}");
}

void writeJavaEnum(PaneWriter& pane, const TEnumModel& e, TCommentStyle style)
{
    static const TCommentTemplate comment{{}, {"\t// {name}"}};
    writeComment(pane, style, comment, e.name);
    pane.add("\t" + e.accessLevel + " enum " + e.name + " {");
    for (std::size_t i = 0; i < e.members.size(); ++i) {
        const auto& m = e.members[i];
        const bool last = i + 1 == e.members.size();
        pane.add("\t\t" + m.name + (m.value.empty() ? std::string() : "(" + m.value + ")") + (last ? ";" : ","));
    }
    // A member with a value needs a constructor that takes it.
    const bool anyValue =
        std::any_of(e.members.begin(), e.members.end(), [](const TEnumMember& m) { return !m.value.empty(); });
    if (anyValue) {
        pane.add("\t\t" + e.name + "(int Para) {");
        pane.add("\t\t}");
    }
    pane.add("\t}");
}

struct TEnumForm {
    TTargetLanguage language;
    EnumWriter write;
};

constexpr std::array<TEnumForm, 3> kEnumForms{{
    {TTargetLanguage::VBNet, &writeVBNetEnum},
    {TTargetLanguage::CSharp, &writeCSharpEnum},
    {TTargetLanguage::Java, &writeJavaEnum},
}};

} // namespace

EnumGeneration GenerateEnum(const TEnumModel& enumModel, TTargetLanguage language, TCommentStyle style)
{
    if (enumModel.name.empty())
        return {TOutcome::information(kEnumNameMissing), {}};
    PaneWriter pane;
    for (const auto& form : kEnumForms) {
        if (form.language == language)
            form.write(pane, enumModel, style);
    }
    return {std::nullopt, pane.take()};
}

Lines GenerateStruct(const TStructModel& s, TTargetLanguage language, TCommentStyle style)
{
    // The comment lines of the two forms are indented the other way round from their declarations.
    static const TCommentTemplate csComment{{"\t/// <summary>", "\t/// {name}", "\t/// </summary>"}, {"\t// {name}"}};
    static const TCommentTemplate vbComment{{"\t\t''' <summary>", "\t\t'''{name}", "\t\t''' </summary>"},
                                            {"\t\t' {name}"}};
    PaneWriter pane;
    if (language == TTargetLanguage::CSharp) {
        writeComment(pane, style, csComment, s.name);
        pane.add("\t\t" + s.accessLevel + " struct " + s.name);
        pane.add("\t\t{");
        for (const auto& m : s.members)
            pane.add("\t\t\t" + m.accessLevel + " " + m.dataType + " " + m.name + ";");
        pane.add("\t\t}");
    } else {
        writeComment(pane, style, vbComment, s.name);
        pane.add("\t" + s.accessLevel + " Structure " + s.name);
        for (const auto& m : s.members)
            pane.add("\t\t" + m.accessLevel + " " + m.name + " As " + m.dataType);
        pane.add("\tEnd Structure");
    }
    return pane.take();
}

} // namespace zentaric

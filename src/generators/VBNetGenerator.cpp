#include "generators/Generators.h"

namespace zentaric {
namespace {

const TCommentTemplate kClassComment{
    {"\t''' <summary>", "\t'''{name}", "\t''' </summary>"},
    {"'---{name}-----"},
};
const TCommentTemplate kMemberComment{
    {"\t''' <summary>", "\t'''{name}", "\t''' </summary>", "\t''' <returns></returns>"},
    {"'---{name}-----"},
};
const TTodoLines kTodo{"\t'TODO: Code einfügen", ""};

void writeSource(PaneWriter& out, const TClassModel& m)
{
    if (!m.imports.empty()) {
        for (const auto& u : m.imports)
            out.add("Imports ", u);
        out.add("");
    }
    writeComment(out, m.commentStyle, kClassComment, m.className);
    out.add(m.classAccessLevel, " ", m.classModifier, " Class ", m.className);
    if (!m.baseClass.empty()) {
        out.add("Inherits ", m.baseClass);
        out.add("");
    }
    writeCodeBlock(out, m.enumCode, {"\t#Region \"Enums\""}, {"\t#End Region", ""});
    writeCodeBlock(out, m.structCode, {"\t#Region \"Structs\""}, {"\t#End Region", ""});
    for (const auto& p : m.properties)
        out.add("\tPrivate ", backingField(TBackingField::PrefixFName, p), " As ", p.dataType);
    for (const auto& e : m.events)
        out.add("\t", e.accessLevel, " Event ", e.name, "(", e.parameters, ")");

    out.add("\t#Region \"Properties\"");
    for (const auto& p : m.properties) {
        const std::string field = backingField(TBackingField::PrefixFName, p);
        writeComment(out, m.commentStyle, kMemberComment, p.name);
        out.add("\tPublic Property ", p.name, "() As ", p.dataType);
        if (hasGetter(p.access)) {
            out.add("\t\tGet");
            out.add("\t\t\tReturn ", field);
            out.add("\t\tEnd Get");
        }
        if (hasSetter(p.access)) {
            out.add("\t\tSet(ByVal value As ", p.dataType, ")");
            out.add("\t\t\t", field, " = value");
            out.add("\t\tEnd Set");
        }
        out.add("\tEnd Property");
    }
    out.add("\t#End Region");

    out.add("\t#Region \"Methods\"");
    for (const auto& meth : m.methods) {
        writeComment(out, m.commentStyle, kMemberComment, meth.name);
        const bool isSub = isNoReturn(meth.returnType);
        if (isSub)
            out.add("\t", meth.accessLevel, " ", meth.modifier, " Sub ", meth.name, " (", meth.parameters, ")");
        else
            out.add("\t", meth.accessLevel, " ", meth.modifier, " Function ", meth.name, " (", meth.parameters, ")",
                    " As ", meth.returnType);
        writeTodo(out, kTodo, m.todoComments);
        out.add(isSub ? "\tEnd Sub" : "\tEnd Function");
        out.add("");
    }
    out.add("\t#End Region");
    out.add("End Class");
}

void writeExample(PaneWriter& out, const TClassModel& m)
{
    out.add("Public Class Form1");
    out.add("\tDim WithEvents Test As New ", m.className);
    out.add("\t");
    out.add("\tPrivate Sub Button1_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles "
            "Button1.Click");
    if (const TPropertyEntry* p = firstEntry(m.properties)) {
        out.add("\t\tTest.", p->name, " = InputBox(\"Wert eingeben\")");
        out.add("\t\tMSGBox Test.", p->name, "()");
    }
    if (const TMethodEntry* meth = firstEntry(m.methods))
        out.add("\t\tTest.", meth->name);
    out.add("\tEnd Sub");
    out.add("\t");
    if (const TEventEntry* e = firstEntry(m.events)) {
        out.add("\tPrivate Sub ", m.className, "_", e->name, "(", e->parameters, ")");
        out.add("\t\tMSGBox \"Ereignis wird ausgelöst\"");
        out.add("\tEnd Sub");
    }
    out.add("End Class");
}

} // namespace

void WriteVBNet(const TClassModel& model, const TGenerateOptions&, PaneWriter& source, PaneWriter& example)
{
    writeSource(source, model);
    writeExample(example, model);
}

GeneratedPanes GenerateVBNet(const TClassModel& model) { return keepPanes(&WriteVBNet, model, TGenerateOptions{}); }

} // namespace zentaric

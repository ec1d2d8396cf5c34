/*
 * Writes a Visual Basic .NET class and a sample form that uses it into two pane writers. The
 * source pane goes from the imports and the class header through the enumeration and structure
 * blocks, fields and events to the property and method regions. A location set with at() holds
 * until the next one, so it is set back to none before region lines that belong to no single
 * entry. Insertion points are set with mark() just before the line they precede.
 */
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
// Both sides hold a value, so a method body gets one line whether the flag is on or off, and the
// body's tag has a line to stand on.
const TTodoLines kTodo{"\t'TODO: Code einfügen", ""};

void writeSource(PaneWriter& out, const TClassModel& m)
{
    for (std::size_t i = 0; i < m.imports.size(); ++i) {
        out.at(TDesignLocation::import(i));
        out.add("Imports ", m.imports[i]);
    }
    out.at(TDesignLocation::none());
    // With two imports this point lies before the third line, the blank one, so added imports join
    // the list. Without imports it lies at the top of the pane, before the class header.
    out.mark(TDesignLocation::afterImports());
    if (!m.imports.empty())
        out.add("");
    out.at(TDesignLocation::classHeader());
    writeComment(out, m.commentStyle, kClassComment, m.className);
    out.add(m.classAccessLevel, " ", m.classModifier, " Class ", m.className);
    // Inherits has to be the first statement in the class, so it comes ahead of the regions and
    // fields. It still carries the header's location; the blank line after it does not.
    if (!m.baseClass.empty()) {
        out.add("Inherits ", m.baseClass);
        out.at(TDesignLocation::none());
        out.add("");
    }
    // Without code these two blocks vanish together with their region lines, whereas the
    // Properties and Methods regions are written even when empty.
    writeCodeBlock(out, m.enumCode, TBlockMembers(m.enumModel), {"\t#Region \"Enums\""}, {"\t#End Region", ""});
    writeCodeBlock(out, m.structCode, TBlockMembers(m.structModel), {"\t#Region \"Structs\""},
                   {"\t#End Region", ""});
    for (std::size_t i = 0; i < m.properties.size(); ++i) {
        const TPropertyEntry& p = m.properties[i];
        out.at(TDesignLocation::property(i));
        // For a type without a prefix, a property Count gets the field fCount; the f keeps it
        // apart from the property's name.
        out.add("\tPrivate ", backingField(TBackingField::PrefixFName, p), " As ", p.dataType);
    }
    for (std::size_t i = 0; i < m.events.size(); ++i) {
        const TEventEntry& e = m.events[i];
        out.at(TDesignLocation::event(i));
        out.add("\t", e.accessLevel, " Event ", e.name, "(", e.parameters, ")");
    }

    out.at(TDesignLocation::none());
    out.add("\t#Region \"Properties\"");
    for (std::size_t i = 0; i < m.properties.size(); ++i) {
        const TPropertyEntry& p = m.properties[i];
        // Must use the same naming form as the declarations above, or the accessors would name a
        // field that does not exist.
        const std::string field = backingField(TBackingField::PrefixFName, p);
        out.at(TDesignLocation::property(i));
        writeComment(out, m.commentStyle, kMemberComment, p.name);
        out.add("\tPublic Property ", p.name, "() As ", p.dataType);
        if (hasGetter(p.access)) {
            out.add("\t\tGet");
            out.at(TDesignLocation::getterBody(i));
            out.add("\t\t\tReturn ", field);
            out.at(TDesignLocation::property(i));
            out.add("\t\tEnd Get");
        }
        if (hasSetter(p.access)) {
            out.add("\t\tSet(ByVal value As ", p.dataType, ")");
            out.at(TDesignLocation::setterBody(i));
            out.add("\t\t\t", field, " = value");
            out.at(TDesignLocation::property(i));
            out.add("\t\tEnd Set");
        }
        out.add("\tEnd Property");
    }
    out.at(TDesignLocation::none());
    out.add("\t#End Region");

    out.add("\t#Region \"Methods\"");
    for (std::size_t i = 0; i < m.methods.size(); ++i) {
        const TMethodEntry& meth = m.methods[i];
        out.at(TDesignLocation::method(i));
        writeComment(out, m.commentStyle, kMemberComment, meth.name);
        const bool isSub = isNoReturn(meth.returnType);
        // The pieces are joined as they are, so an empty modifier leaves two blanks, as in `Public
        // Sub Save ()`. The language does not mind them.
        if (isSub)
            out.add("\t", meth.accessLevel, " ", meth.modifier, " Sub ", meth.name, " (", meth.parameters, ")");
        else
            out.add("\t", meth.accessLevel, " ", meth.modifier, " Function ", meth.name, " (", meth.parameters, ")",
                    " As ", meth.returnType);
        out.at(TDesignLocation::methodBody(i));
        writeTodo(out, kTodo, m.todoComments);
        out.at(TDesignLocation::method(i));
        out.add(isSub ? "\tEnd Sub" : "\tEnd Function");
        out.add("");
    }
    out.at(TDesignLocation::none());
    out.add("\t#End Region");
    // Has to come before the closing line is added, so that inserted members land inside the
    // class.
    out.mark(TDesignLocation::beforeClassEnd());
    out.add("End Class");
}

void writeExample(PaneWriter& out, const TClassModel& m)
{
    out.add("Public Class Form1");
    // Unlike Visual Basic 6, this language accepts New together with WithEvents, so one
    // declaration serves all models and the click handler creates nothing.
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
    // An empty list leaves out just its own lines here, as with the property and method above; the
    // form and its click handler remain.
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

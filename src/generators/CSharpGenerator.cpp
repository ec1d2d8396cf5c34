/*
 * Writes a class design as C# source, together with a sample form that uses the class. writeSource
 * goes through the model from top to bottom in the order the C# text needs, and before adding
 * lines it calls at() with the part of the design they belong to, or none() for mere scaffolding.
 * The location stays in force until the next at(), so a nested part has to be followed by a return
 * to its parent. writeExample sets no locations and shows just the first property, method and
 * event.
 */
#include "generators/Generators.h"

namespace zentaric {
namespace {

// Two forms of one comment, an XML documentation block and a single plain line; writeComment gets
// both along with the model's comment style.
const TCommentTemplate kClassComment{
    {"\t ///<summary>", "\t///{name}", "\t///</summary>"},
    {"//---{name}-----"},
};
const TCommentTemplate kMemberComment{
    {"\t ///<summary>", "\t///{name}", "\t ///</summary>", "\t ///<returns></returns>"},
    {"//---{name}-----"},
};
const TTodoLines kTodo{"\t// TODO: Code einfügen", ""};

void writeSource(PaneWriter& out, const TClassModel& m)
{
    for (std::size_t i = 0; i < m.imports.size(); ++i) {
        out.at(TDesignLocation::import(i));
        out.add("using ", m.imports[i], ";");
    }
    out.at(TDesignLocation::none());
    // Marked even when there are no imports, so the place for them exists in an empty design too.
    out.mark(TDesignLocation::afterImports());
    out.add("  ");
    out.add("  ");
    out.at(TDesignLocation::classHeader());
    out.add("namespace ", m.namespaceName);
    out.at(TDesignLocation::none());
    out.add("{");
    // Enums go into the namespace ahead of the class, whereas the structs further down are nested
    // inside it.
    writeCodeBlock(out, m.enumCode, TBlockMembers(m.enumModel), {"\t#region Enums"}, {"\t#endregion"});
    out.at(TDesignLocation::none());
    // One delegate serves all events: with three events this line still appears once, and each
    // event declaration names EventHandler as its type. It takes no parameters, which the handler
    // in the example has to match.
    if (!m.events.empty())
        out.add("\tpublic delegate void EventHandler();");
    out.at(TDesignLocation::classHeader());
    writeComment(out, m.commentStyle, kClassComment, m.className);
    if (m.baseClass.empty())
        out.add("\t", m.classAccessLevel, " ", m.classModifier, " class ", m.className);
    else
        out.add("\t", m.classAccessLevel, " ", m.classModifier, " class ", m.className, ": ", m.baseClass);
    out.at(TDesignLocation::none());
    out.add("\t{");
    writeCodeBlock(out, m.structCode, TBlockMembers(m.structModel), {"\t#region Structs"}, {"\t#endregion"});
    for (std::size_t i = 0; i < m.events.size(); ++i) {
        out.at(TDesignLocation::event(i));
        out.add("\t\t", m.events[i].accessLevel, " event EventHandler ", m.events[i].name, ";");
    }
    // The fields are written in a pass of their own, before the properties region. The accessors
    // below find them because both passes call backingField with the same arguments.
    for (std::size_t i = 0; i < m.properties.size(); ++i) {
        const TPropertyEntry& p = m.properties[i];
        out.at(TDesignLocation::property(i));
        out.add("\t\tprivate ", p.dataType, " ", backingField(TBackingField::FName, p), " ;");
    }

    out.at(TDesignLocation::none());
    if (!m.properties.empty())
        out.add("\t#region Properties");
    for (std::size_t i = 0; i < m.properties.size(); ++i) {
        const TPropertyEntry& p = m.properties[i];
        const std::string field = backingField(TBackingField::FName, p);
        out.at(TDesignLocation::property(i));
        writeComment(out, m.commentStyle, kMemberComment, p.name);
        out.add("\t\tpublic ", p.dataType, " ", p.name);
        out.add("\t\t{");
        if (hasGetter(p.access)) {
            out.add("\t\t\tget");
            out.add("\t\t\t{");
            // Only the statement belongs to the getter's body; the braces stay with the property.
            // Without the switch back after it, the closing brace and the setter's opening lines
            // would count as getter body.
            out.at(TDesignLocation::getterBody(i));
            out.add("\t\t\t\treturn ", field, ";");
            out.at(TDesignLocation::property(i));
            out.add("\t\t\t}");
        }
        if (hasSetter(p.access)) {
            out.add("\t\t\tset");
            out.add("\t\t\t{");
            out.at(TDesignLocation::setterBody(i));
            out.add("\t\t\t\t", field, " = value;");
            out.at(TDesignLocation::property(i));
            out.add("\t\t\t}");
        }
        out.add("\t\t}");
    }
    out.at(TDesignLocation::none());
    if (!m.properties.empty())
        out.add("\t#endregion");

    for (std::size_t i = 0; i < m.methods.size(); ++i) {
        const TMethodEntry& meth = m.methods[i];
        out.at(TDesignLocation::method(i));
        writeComment(out, m.commentStyle, kMemberComment, meth.name);
        // Both arms are views, so the model's return type is not copied; the view stays valid
        // because meth refers into the model.
        const std::string_view returnPart = isNoReturn(meth.returnType) ? std::string_view("void") : meth.returnType;
        out.add("\t\t", meth.accessLevel, " ", returnPart, " ", meth.name, "(", meth.parameters, ")");
        out.add("\t\t{");
        out.at(TDesignLocation::methodBody(i));
        writeTodo(out, kTodo, m.todoComments);
        out.add("\t\t\t");
        out.add("\t\t\t");
        out.at(TDesignLocation::method(i));
        out.add("\t\t}");
    }
    out.at(TDesignLocation::none());
    out.mark(TDesignLocation::beforeClassEnd());
    out.add("\t}");
    out.add("}");
}

void writeExample(PaneWriter& out, const TClassModel& m)
{
    // Each pointer is null when its list is empty, and the lines that depend on it are then left
    // out.
    const TPropertyEntry* property = firstEntry(m.properties);
    const TMethodEntry* method = firstEntry(m.methods);
    const TEventEntry* event = firstEntry(m.events);

    out.add("using System;");
    out.add("using System.Collections.Generic;");
    out.add("using System.ComponentModel;");
    out.add("using System.Data;");
    out.add("using System.Windows.Forms;");
    out.add("\t");
    // The form lives in the design's own namespace. The class therefore needs no using line, and
    // EventHandler means the parameterless delegate from the source, which C# finds before the one
    // that "using System" brings in.
    out.add("namespace ", m.namespaceName);
    out.add("{");
    out.add("\tpublic partial class Form1 : Form");
    out.add("\t{");
    out.add("\t\t", m.className, " Test = new ", m.className, "();");
    out.add("\t\t");
    out.add("\t\tpublic Form1()");
    out.add("\t\t{");
    if (event)
        out.add("\t\t\tTest.", event->name, "+= new EventHandler(Test_", event->name, ");");
    out.add("\t\t\tInitializeComponent();");
    out.add("\t\t}");
    out.add("\t");
    out.add("\t\tprivate void button1_Click(object sender, EventArgs e)");
    out.add("\t\t{");
    if (property)
        out.add("\t\t\tTest.", property->name, " = textBox1.Text;");
    if (method)
        out.add("\t\t\tTest.", method->name, "();");
    out.add("\t\t}");
    out.add("\t");
    // This repeats the condition of the constructor line above, as the two must appear together:
    // an event Changed gives "Test.Changed+= new EventHandler(Test_Changed);" there and "private
    // void Test_Changed()" here.
    if (event) {
        out.add("\t\tprivate void Test_", event->name, "()");
        out.add("\t\t{");
        out.add("\t\t\tMessageBox.Show(\"Ereignis wird ausgelöst\");");
        out.add("\t\t}");
    }
    out.add("\t}");
    out.add("}");
}

} // namespace

void WriteCSharp(const TClassModel& model, const TGenerateOptions&, PaneWriter& source, PaneWriter& example)
{
    writeSource(source, model);
    writeExample(example, model);
}

GeneratedPanes GenerateCSharp(const TClassModel& model) { return keepPanes(&WriteCSharp, model, TGenerateOptions{}); }

} // namespace zentaric

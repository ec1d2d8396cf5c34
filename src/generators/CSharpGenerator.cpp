#include "generators/Generators.h"

namespace zentaric {
namespace {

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
    for (const auto& u : m.imports)
        out.add("using ", u, ";");
    out.add("  ");
    out.add("  ");
    out.add("namespace ", m.namespaceName);
    out.add("{");
    writeCodeBlock(out, m.enumCode, {"\t#region Enums"}, {"\t#endregion"});
    if (!m.events.empty())
        out.add("\tpublic delegate void EventHandler();");
    writeComment(out, m.commentStyle, kClassComment, m.className);
    if (m.baseClass.empty())
        out.add("\t", m.classAccessLevel, " ", m.classModifier, " class ", m.className);
    else
        out.add("\t", m.classAccessLevel, " ", m.classModifier, " class ", m.className, ": ", m.baseClass);
    out.add("\t{");
    writeCodeBlock(out, m.structCode, {"\t#region Structs"}, {"\t#endregion"});
    for (const auto& e : m.events)
        out.add("\t\t", e.accessLevel, " event EventHandler ", e.name, ";");
    for (const auto& p : m.properties)
        out.add("\t\tprivate ", p.dataType, " ", backingField(TBackingField::FName, p), " ;");

    if (!m.properties.empty())
        out.add("\t#region Properties");
    for (const auto& p : m.properties) {
        const std::string field = backingField(TBackingField::FName, p);
        writeComment(out, m.commentStyle, kMemberComment, p.name);
        out.add("\t\tpublic ", p.dataType, " ", p.name);
        out.add("\t\t{");
        if (hasGetter(p.access)) {
            out.add("\t\t\tget");
            out.add("\t\t\t{");
            out.add("\t\t\t\treturn ", field, ";");
            out.add("\t\t\t}");
        }
        if (hasSetter(p.access)) {
            out.add("\t\t\tset");
            out.add("\t\t\t{");
            out.add("\t\t\t\t", field, " = value;");
            out.add("\t\t\t}");
        }
        out.add("\t\t}");
    }
    if (!m.properties.empty())
        out.add("\t#endregion");

    for (const auto& meth : m.methods) {
        writeComment(out, m.commentStyle, kMemberComment, meth.name);
        const std::string_view returnPart = isNoReturn(meth.returnType) ? std::string_view("void") : meth.returnType;
        out.add("\t\t", meth.accessLevel, " ", returnPart, " ", meth.name, "(", meth.parameters, ")");
        out.add("\t\t{");
        writeTodo(out, kTodo, m.todoComments);
        out.add("\t\t\t");
        out.add("\t\t\t");
        out.add("\t\t}");
    }
    out.add("\t}");
    out.add("}");
}

void writeExample(PaneWriter& out, const TClassModel& m)
{
    const TPropertyEntry* property = firstEntry(m.properties);
    const TMethodEntry* method = firstEntry(m.methods);
    const TEventEntry* event = firstEntry(m.events);

    out.add("using System;");
    out.add("using System.Collections.Generic;");
    out.add("using System.ComponentModel;");
    out.add("using System.Data;");
    out.add("using System.Windows.Forms;");
    out.add("\t");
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

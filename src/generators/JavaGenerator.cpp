#include "generators/Generators.h"

namespace zentaric {
namespace {

// Java has no documentation-comment form; only Normalform writes comment lines.
const TCommentTemplate kEnumComment{{}, {"\t//Enumeration"}};
const TCommentTemplate kPropertiesHeading{{}, {"\t//Eigenschaften"}};
const TCommentTemplate kPropertyComment{{}, {"\t//{name}"}};
const TCommentTemplate kMethodsHeading{{}, {"\t//Methoden"}};
const TCommentTemplate kMethodComment{{}, {"\t// {name}"}};
const TTodoLines kTodo{"\t\t// TODO Code einfügen", std::nullopt};

std::string classHead(const TClassModel& model)
{
    std::string head;
    if (!model.classAccessLevel.empty())
        head += model.classAccessLevel + " ";
    if (!model.classModifier.empty())
        head += model.classModifier + " ";
    return head + "class " + model.className + " {";
}

void writeAccessors(PaneWriter& pane, const TClassModel& model, const TPropertyEntry& p)
{
    const bool getter = hasGetter(p.access);
    const bool setter = hasSetter(p.access);
    if (!getter && !setter)
        return;
    const std::string field = backingField(TBackingField::FName, p);
    writeComment(pane, model.commentStyle, kPropertyComment, p.name);
    if (getter) {
        pane.add("\tpublic " + p.dataType + " Get" + p.name + "() {");
        pane.add("\t\treturn " + field + ";");
        pane.add("\t}");
    }
    if (getter && setter)
        pane.add("");
    if (setter) {
        pane.add("\tpublic void Set" + p.name + "(" + p.dataType + " value) {");
        pane.add("\t\t" + field + " = value;");
        pane.add("\t}");
    }
}

void writeMethod(PaneWriter& pane, const TClassModel& model, const TMethodEntry& m)
{
    writeComment(pane, model.commentStyle, kMethodComment, m.name);
    std::string head = m.accessLevel + " ";
    if (!m.modifier.empty())
        head += m.modifier + " ";
    head += isNoReturn(m.returnType) ? std::string("void ") : m.returnType + " ";
    pane.add("\t" + head + m.name + "(" + m.parameters + ")" + " {");
    writeTodo(pane, kTodo, model.todoComments);
    // Written for primitive return types too; such a stub does not compile until the user fills it.
    if (!isNoReturn(m.returnType))
        pane.add("\t\treturn null;");
    pane.add("\t}");
}

} // namespace

void WriteJava(const TClassModel& model, const TGenerateOptions&, PaneWriter& src, PaneWriter& ex)
{
    for (const auto& i : model.imports)
        src.add("import " + i + ";");
    if (!model.imports.empty())
        src.add("");
    src.add(classHead(model));
    for (const auto& p : model.properties)
        src.add("\tprivate " + p.dataType + " " + backingField(TBackingField::FName, p) + " ;");
    src.add("");
    writeCodeBlock(src, model.enumCode, {""}, model.commentStyle, kEnumComment, {""});
    if (!model.properties.empty())
        writeComment(src, model.commentStyle, kPropertiesHeading, {});
    for (const auto& p : model.properties)
        writeAccessors(src, model, p);
    src.add("");
    if (!model.methods.empty())
        writeComment(src, model.commentStyle, kMethodsHeading, {});
    for (const auto& m : model.methods)
        writeMethod(src, model, m);
    src.add("}");

    ex.add("public class Test {");
    ex.add("\tpublic static void main(String[] args) {");
    ex.add("\t\t" + model.className + " objTest = new " + model.className + "();");
    // The example assigns the property by its own name, not through the setter.
    if (const auto* p = firstEntry(model.properties))
        ex.add("\t\tobjTest." + p->name + " = 12;");
    if (const auto* m = firstEntry(model.methods))
        ex.add("\t\tobjTest." + m->name + "();");
    ex.add("\t}");
    ex.add("}");
}

GeneratedPanes GenerateJava(const TClassModel& model) { return keepPanes(&WriteJava, model, TGenerateOptions{}); }

} // namespace zentaric

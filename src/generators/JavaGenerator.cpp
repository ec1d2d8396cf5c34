/*
 * Writes a Java class into the source pane and a small program using it into the example pane.
 * WriteJava goes from imports and class head through fields, enumeration code and accessors to
 * methods, and the helpers write one property or method each. Before lines are added, the writer
 * is told which design part they belong to; that location holds until the next one is set, so each
 * section sets its own.
 */
#include "generators/Generators.h"

namespace zentaric {
namespace {

// Java has no documentation-comment form; only Normalform writes comment lines.
const TCommentTemplate kEnumComment{{}, {"\t//Enumeration"}};
// The headings hold no {name}, so they are written with an empty name.
const TCommentTemplate kPropertiesHeading{{}, {"\t//Eigenschaften"}};
const TCommentTemplate kPropertyComment{{}, {"\t//{name}"}};
const TCommentTemplate kMethodsHeading{{}, {"\t//Methoden"}};
const TCommentTemplate kMethodComment{{}, {"\t// {name}"}};
const TTodoLines kTodo{"\t\t// TODO Code einfügen", std::nullopt};

// Empty parts are left out together with their blank: "public", no modifier and Foo give "public
// class Foo {".
std::string classHead(const TClassModel& model)
{
    std::string head;
    if (!model.classAccessLevel.empty())
        head += model.classAccessLevel + " ";
    if (!model.classModifier.empty())
        head += model.classModifier + " ";
    return head + "class " + model.className + " {";
}

void writeAccessors(PaneWriter& pane, const TClassModel& model, const TPropertyEntry& p, std::size_t index)
{
    const bool getter = hasGetter(p.access);
    const bool setter = hasSetter(p.access);
    // Returns before the comment is written, so a property with neither accessor leaves only its
    // field in the class.
    if (!getter && !setter)
        return;
    // Must use the same form as the field declaration in WriteJava, or the accessors would name a
    // field that does not exist.
    const std::string field = backingField(TBackingField::FName, p);
    pane.at(TDesignLocation::property(index));
    writeComment(pane, model.commentStyle, kPropertyComment, p.name);
    if (getter) {
        pane.add("\tpublic " + p.dataType + " Get" + p.name + "() {");
        // Only the lines between the braces are tagged as body; the location goes back to the
        // property before the closing brace, so the braces stay outside the body's span.
        pane.at(TDesignLocation::getterBody(index));
        pane.add("\t\treturn " + field + ";");
        pane.at(TDesignLocation::property(index));
        pane.add("\t}");
    }
    if (getter && setter)
        pane.add("");
    if (setter) {
        pane.add("\tpublic void Set" + p.name + "(" + p.dataType + " value) {");
        pane.at(TDesignLocation::setterBody(index));
        pane.add("\t\t" + field + " = value;");
        pane.at(TDesignLocation::property(index));
        pane.add("\t}");
    }
}

void writeMethod(PaneWriter& pane, const TClassModel& model, const TMethodEntry& m, std::size_t index)
{
    pane.at(TDesignLocation::method(index));
    writeComment(pane, model.commentStyle, kMethodComment, m.name);
    std::string head = m.accessLevel + " ";
    if (!m.modifier.empty())
        head += m.modifier + " ";
    // A method without a return value becomes void and also gets no return line below; both tests
    // must agree.
    head += isNoReturn(m.returnType) ? std::string("void ") : m.returnType + " ";
    pane.add("\t" + head + m.name + "(" + m.parameters + ")" + " {");
    pane.at(TDesignLocation::methodBody(index));
    writeTodo(pane, kTodo, model.todoComments);
    // Written for primitive return types too; such a stub does not compile until the user fills it.
    if (!isNoReturn(m.returnType))
        pane.add("\t\treturn null;");
    pane.at(TDesignLocation::method(index));
    pane.add("\t}");
}

} // namespace

// The options are not used, so neither the unit name nor bodiesOnOwnLines changes Java output.
void WriteJava(const TClassModel& model, const TGenerateOptions&, PaneWriter& src, PaneWriter& ex)
{
    for (std::size_t i = 0; i < model.imports.size(); ++i) {
        src.at(TDesignLocation::import(i));
        src.add("import " + model.imports[i] + ";");
    }
    // Reset before the mark, because a mark restores the location that was current; otherwise the
    // blank line after the imports would count as part of the last import. Without imports the
    // insertion point lies directly before the class head.
    src.at(TDesignLocation::none());
    src.mark(TDesignLocation::afterImports());
    if (!model.imports.empty())
        src.add("");
    src.at(TDesignLocation::classHeader());
    src.add(classHead(model));
    for (std::size_t i = 0; i < model.properties.size(); ++i) {
        const TPropertyEntry& p = model.properties[i];
        src.at(TDesignLocation::property(i));
        src.add("\tprivate " + p.dataType + " " + backingField(TBackingField::FName, p) + " ;");
    }
    src.at(TDesignLocation::none());
    src.add("");
    // Writes nothing at all, not even the two blank lines, when there is no enumeration code. It
    // leaves the location on the enumeration, hence the reset after it.
    writeCodeBlock(src, model.enumCode, TBlockMembers(model.enumModel), {""}, model.commentStyle, kEnumComment, {""});
    src.at(TDesignLocation::none());
    if (!model.properties.empty())
        writeComment(src, model.commentStyle, kPropertiesHeading, {});
    for (std::size_t i = 0; i < model.properties.size(); ++i)
        writeAccessors(src, model, model.properties[i], i);
    src.at(TDesignLocation::none());
    src.add("");
    if (!model.methods.empty())
        writeComment(src, model.commentStyle, kMethodsHeading, {});
    for (std::size_t i = 0; i < model.methods.size(); ++i)
        writeMethod(src, model, model.methods[i], i);
    src.at(TDesignLocation::none());
    // Stands after the last method and before the closing brace, so code inserted here is still
    // inside the class.
    src.mark(TDesignLocation::beforeClassEnd());
    src.add("}");

    ex.add("public class Test {");
    ex.add("\tpublic static void main(String[] args) {");
    ex.add("\t\t" + model.className + " objTest = new " + model.className + "();");
    // The example assigns the property by its own name, not through the setter.
    if (const auto* p = firstEntry(model.properties))
        ex.add("\t\tobjTest." + p->name + " = 12;");
    // An empty list gives a null pointer, and the example then only creates the object.
    if (const auto* m = firstEntry(model.methods))
        ex.add("\t\tobjTest." + m->name + "();");
    ex.add("\t}");
    ex.add("}");
}

// The two trailing writers that WriteJava expects are supplied by keepPanes, which returns the
// source pane first.
GeneratedPanes GenerateJava(const TClassModel& model) { return keepPanes(&WriteJava, model, TGenerateOptions{}); }

} // namespace zentaric

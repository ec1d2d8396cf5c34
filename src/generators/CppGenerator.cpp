#include "generators/Generators.h"

#include <algorithm>

namespace zentaric {
namespace {

constexpr std::string_view kStringType = "std::string";
constexpr std::string_view kStringInclude = "#include <string>";

// The include guard: the class name with its ASCII letters in upper case.
std::string guardName(const std::string& className)
{
    std::string guard = className;
    for (char& c : guard) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return guard + "_H";
}

void writeCommentLine(PaneWriter& pane, TCommentStyle style, std::string_view indent, std::string_view name)
{
    if (style == TCommentStyle::XmlFormat)
        pane.add(indent, "/// ", name);
    else if (style == TCommentStyle::NormalForm)
        pane.add(indent, "// ", name);
}

bool isPrivate(const TMethodEntry& m) { return m.accessLevel == "private"; }

bool mentionsString(const TClassModel& model)
{
    const auto has = [](const std::string& text) { return text.find(kStringType) != std::string::npos; };
    return std::any_of(model.properties.begin(), model.properties.end(),
                       [&](const TPropertyEntry& p) { return has(p.dataType); }) ||
           std::any_of(model.methods.begin(), model.methods.end(),
                       [&](const TMethodEntry& m) { return has(m.returnType) || has(m.parameters); });
}

void writeIncludes(PaneWriter& src, const TClassModel& model)
{
    bool written = false;
    bool stringIncluded = false;
    for (const auto& i : model.imports) {
        const bool quoted = !i.empty() && (i.front() == '<' || i.front() == '"');
        const std::string line = quoted ? "#include " + i : "#include <" + i + ">";
        stringIncluded = stringIncluded || line == kStringInclude;
        src.add(line);
        written = true;
    }
    if (!stringIncluded && mentionsString(model)) {
        src.add(kStringInclude);
        written = true;
    }
    if (written)
        src.add("");
}

void writeAccessors(PaneWriter& src, const TClassModel& model, bool& anyWritten)
{
    for (const auto& p : model.properties) {
        const bool getter = hasGetter(p.access);
        const bool setter = hasSetter(p.access);
        if (!getter && !setter)
            continue;
        writeCommentLine(src, model.commentStyle, "\t", p.name);
        if (getter)
            src.add("\t", p.dataType, " Get", p.name, "() const { return f", p.name, "; }");
        if (setter)
            src.add("\tvoid Set", p.name, "(", p.dataType, " value) { f", p.name, " = value; }");
        anyWritten = true;
    }
}

void writeMethod(PaneWriter& src, const TClassModel& model, const TMethodEntry& m)
{
    writeCommentLine(src, model.commentStyle, "\t", m.name);
    const bool noReturn = isNoReturn(m.returnType);
    src.add("\t", noReturn ? std::string_view("void") : std::string_view(m.returnType), " ", m.name, "(",
            m.parameters, ")");
    src.add("\t{");
    if (model.todoComments)
        src.add("\t\t// TODO Code einfügen");
    if (!noReturn)
        src.add("\t\treturn {};");
    src.add("\t}");
    src.add("");
}

} // namespace

void WriteCpp(const TClassModel& model, const TGenerateOptions&, PaneWriter& src, PaneWriter& ex)
{
    const std::string guard = guardName(model.className);
    const bool hasNamespace = !model.namespaceName.empty();

    src.add("#ifndef ", guard);
    src.add("#define ", guard);
    src.add("");
    writeIncludes(src, model);
    if (hasNamespace) {
        src.add("namespace ", model.namespaceName, " {");
        src.add("");
    }
    writeCommentLine(src, model.commentStyle, "", model.className);
    if (model.baseClass.empty())
        src.add("class ", model.className);
    else
        src.add("class ", model.className, " : public ", model.baseClass);
    src.add("{");
    src.add("public:");
    bool anyAccessor = false;
    writeAccessors(src, model, anyAccessor);
    if (anyAccessor)
        src.add("");
    for (const auto& m : model.methods) {
        if (!isPrivate(m))
            writeMethod(src, model, m);
    }
    const bool anyPrivate = std::any_of(model.methods.begin(), model.methods.end(), isPrivate);
    if (anyPrivate || !model.properties.empty()) {
        src.add("private:");
        for (const auto& m : model.methods) {
            if (isPrivate(m))
                writeMethod(src, model, m);
        }
        // Value-initialised, so that a getter never reads an indeterminate value.
        for (const auto& p : model.properties)
            src.add("\t", p.dataType, " f", p.name, "{};");
    }
    src.add("};");
    if (hasNamespace) {
        src.add("");
        src.add("} // namespace ", model.namespaceName);
    }
    src.add("");
    src.add("#endif // ", guard);

    ex.add("#include \"", model.className, ".h\"");
    ex.add("");
    ex.add("int main()");
    ex.add("{");
    if (hasNamespace)
        ex.add("\t[[maybe_unused]] ", model.namespaceName, "::", model.className, " objTest;");
    else
        ex.add("\t[[maybe_unused]] ", model.className, " objTest;");
    if (const auto* p = firstEntry(model.properties); p && hasSetter(p->access))
        ex.add("\tobjTest.Set", p->name, "({});");
    if (const auto* m = firstEntry(model.methods); m && !isPrivate(*m)) {
        // Arguments cannot be made up; a call that needs them is shown for the user to complete.
        if (m->parameters.empty())
            ex.add("\tobjTest.", m->name, "();");
        else
            ex.add("\t// objTest.", m->name, "(", m->parameters, ");");
    }
    ex.add("\treturn 0;");
    ex.add("}");
}

GeneratedPanes GenerateCpp(const TClassModel& model) { return keepPanes(&WriteCpp, model, TGenerateOptions{}); }

} // namespace zentaric

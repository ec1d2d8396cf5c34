/*
 * Writes a class design as a single C++ header with inline bodies, plus a small main() that uses
 * the class. WriteCpp lays down the guard, includes, optional namespace and class, and leaves
 * includes, accessors and methods to helpers. Methods are visited twice, first the non-private
 * ones and then the private ones, so each lands in exactly one section while keeping its index in
 * the model. The helpers that write accessors and methods reset the location to none() when they
 * finish, which lets WriteCpp add scaffolding straight after them.
 */
#include "generators/Generators.h"

#include <algorithm>

namespace zentaric {
namespace {

constexpr std::string_view kStringType = "std::string";
constexpr std::string_view kStringInclude = "#include <string>";

// The include guard: the class name with its ASCII letters in upper case.
std::string guardName(const std::string& className)
{
    // Only a to z are changed, independent of the locale, and other bytes pass through as they
    // are: "Car2" becomes "CAR2_H".
    std::string guard = className;
    for (char& c : guard) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return guard + "_H";
}

// Writes nothing for a style other than these two, so callers need not test for it.
void writeCommentLine(PaneWriter& pane, TCommentStyle style, std::string_view indent, std::string_view name)
{
    if (style == TCommentStyle::XmlFormat)
        pane.add(indent, "/// ", name);
    else if (style == TCommentStyle::NormalForm)
        pane.add(indent, "// ", name);
}

// An exact comparison that splits the methods between the two sections: whatever is not spelt
// "private" is written under "public:".
bool isPrivate(const TMethodEntry& m) { return m.accessLevel == "private"; }

// A plain text search, so a type that merely contains the name counts as well, such as "const
// std::string&" or "std::vector<std::string>".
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
    for (std::size_t i = 0; i < model.imports.size(); ++i) {
        const std::string& include = model.imports[i];
        // An import may be stored with or without its delimiters: vector becomes "#include
        // <vector>", while "<vector>" and a name in double quotes are kept as they stand.
        const bool quoted = !include.empty() && (include.front() == '<' || include.front() == '"');
        const std::string line = quoted ? "#include " + include : "#include <" + include + ">";
        // Compared as a finished line, so that an import stored as string and one stored as
        // <string> both count and the header is not included twice.
        stringIncluded = stringIncluded || line == kStringInclude;
        src.at(TDesignLocation::import(i));
        src.add(line);
        written = true;
    }
    // Added for the design's types, not one of its imports.
    src.at(TDesignLocation::none());
    if (!stringIncluded && mentionsString(model)) {
        src.add(kStringInclude);
        written = true;
    }
    src.mark(TDesignLocation::afterImports());
    // The caller has already put an empty line after the guard; a second one is needed only to set
    // off includes that were written.
    if (written)
        src.add("");
}

void writeAccessors(PaneWriter& src, const TClassModel& model, bool& anyWritten)
{
    for (std::size_t i = 0; i < model.properties.size(); ++i) {
        const TPropertyEntry& p = model.properties[i];
        const bool getter = hasGetter(p.access);
        const bool setter = hasSetter(p.access);
        // Such a property gets no comment line either, and it leaves anyWritten alone, so the
        // caller adds no empty line for it. Its field is still declared in the private section.
        if (!getter && !setter)
            continue;
        // An accessor's body stands on its declaration's line: it has no lines of its own.
        src.at(TDesignLocation::property(i));
        writeCommentLine(src, model.commentStyle, "\t", p.name);
        // A property Count of type int gives "int GetCount() const { return fCount; }". The f
        // prefix is repeated in the setter and in WriteCpp's field declarations, and all three
        // have to agree.
        if (getter)
            src.add("\t", p.dataType, " Get", p.name, "() const { return f", p.name, "; }");
        if (setter)
            src.add("\tvoid Set", p.name, "(", p.dataType, " value) { f", p.name, " = value; }");
        anyWritten = true;
    }
    src.at(TDesignLocation::none());
}

// The index is the method's position in the model, not within its section, since the locations
// refer to the model.
void writeMethod(PaneWriter& src, const TClassModel& model, const TMethodEntry& m, std::size_t index)
{
    src.at(TDesignLocation::method(index));
    writeCommentLine(src, model.commentStyle, "\t", m.name);
    const bool noReturn = isNoReturn(m.returnType);
    src.add("\t", noReturn ? std::string_view("void") : std::string_view(m.returnType), " ", m.name, "(",
            m.parameters, ")");
    src.add("\t{");
    src.at(TDesignLocation::methodBody(index));
    if (model.todoComments)
        src.add("\t\t// TODO Code einfügen");
    // Empty braces yield a default value without knowing the return type, so that the stub does
    // not run off its end without returning.
    if (!noReturn)
        src.add("\t\treturn {};");
    src.at(TDesignLocation::method(index));
    src.add("\t}");
    src.add("");
    src.at(TDesignLocation::none());
}

} // namespace

void WriteCpp(const TClassModel& model, const TGenerateOptions&, PaneWriter& src, PaneWriter& ex)
{
    const std::string guard = guardName(model.className);
    const bool hasNamespace = !model.namespaceName.empty();

    // The include guard is made from the class name.
    src.at(TDesignLocation::classHeader());
    src.add("#ifndef ", guard);
    src.add("#define ", guard);
    src.at(TDesignLocation::none());
    src.add("");
    writeIncludes(src, model);
    src.at(TDesignLocation::classHeader());
    if (hasNamespace) {
        src.add("namespace ", model.namespaceName, " {");
        // The empty line belongs to no part of the design, hence the step to none() and back
        // before the class comment.
        src.at(TDesignLocation::none());
        src.add("");
        src.at(TDesignLocation::classHeader());
    }
    writeCommentLine(src, model.commentStyle, "", model.className);
    if (model.baseClass.empty())
        src.add("class ", model.className);
    else
        src.add("class ", model.className, " : public ", model.baseClass);
    src.at(TDesignLocation::none());
    src.add("{");
    src.add("public:");
    bool anyAccessor = false;
    writeAccessors(src, model, anyAccessor);
    if (anyAccessor)
        src.add("");
    for (std::size_t i = 0; i < model.methods.size(); ++i) {
        if (!isPrivate(model.methods[i]))
            writeMethod(src, model, model.methods[i], i);
    }
    const bool anyPrivate = std::any_of(model.methods.begin(), model.methods.end(), isPrivate);
    // The label is left out when nothing would follow it. A single property is enough to need it,
    // because each property has a field here even if it has no accessors.
    if (anyPrivate || !model.properties.empty()) {
        src.add("private:");
        for (std::size_t i = 0; i < model.methods.size(); ++i) {
            if (isPrivate(model.methods[i]))
                writeMethod(src, model, model.methods[i], i);
        }
        // Value-initialised, so that a getter never reads an indeterminate value.
        for (std::size_t i = 0; i < model.properties.size(); ++i) {
            const TPropertyEntry& p = model.properties[i];
            src.at(TDesignLocation::property(i));
            src.add("\t", p.dataType, " f", p.name, "{};");
        }
        src.at(TDesignLocation::none());
    }
    src.mark(TDesignLocation::beforeClassEnd());
    src.add("};");
    if (hasNamespace) {
        src.add("");
        src.at(TDesignLocation::classHeader());
        src.add("} // namespace ", model.namespaceName);
        src.at(TDesignLocation::none());
    }
    src.add("");
    src.at(TDesignLocation::classHeader());
    src.add("#endif // ", guard);
    src.at(TDesignLocation::none());

    ex.add("#include \"", model.className, ".h\"");
    ex.add("");
    ex.add("int main()");
    ex.add("{");
    // The attribute keeps the compiler quiet when neither of the calls below is written and
    // objTest stays unused.
    if (hasNamespace)
        ex.add("\t[[maybe_unused]] ", model.namespaceName, "::", model.className, " objTest;");
    else
        ex.add("\t[[maybe_unused]] ", model.className, " objTest;");
    // Only the first property is considered: if it has no setter, none is shown, even if a later
    // one has. The argument {} stands for a default value whatever the data type is.
    if (const auto* p = firstEntry(model.properties); p && hasSetter(p->access))
        ex.add("\tobjTest.Set", p->name, "({});");
    // A private method could not be called from main(), so a design whose first method is private
    // shows no call.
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

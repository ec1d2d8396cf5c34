// Generated C++ must compile unchanged with the strict flags users build with, as a header included by
// a translation unit of its own, and the example must link against it and run.

#include "TestFiles.h"

#include "generators/Generators.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace zentaric;
namespace fs = std::filesystem;

namespace {

int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

void writeLines(const fs::path& path, const Lines& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    zentaric_test::writeFile(path, text);
}

struct Design {
    const char* what;
    TClassModel model;
};

TClassModel design(const char* className, TCommentStyle style, bool todo)
{
    TClassModel m;
    m.language = TTargetLanguage::Cpp;
    m.className = className;
    m.commentStyle = style;
    m.todoComments = todo;
    return m;
}

// Together these reach every branch of the generator: each comment form, ToDo on and off, empty and
// nested namespaces, a base class from a quoted include and one from the library, includes in all
// three spellings, <string> added and already there, every access kind plus an unknown one, public
// methods by every access level that is not "private", private methods, "kein" and value return
// types, and each first-entry case of the example.
std::vector<Design> designs()
{
    std::vector<Design> out;

    TClassModel rich = design("Kunde", TCommentStyle::XmlFormat, true);
    rich.namespaceName = "Firma::Kunden";
    rich.baseClass = "Basis";
    rich.imports = {"vector", "<map>", "\"Basis.h\""};
    rich.properties = {{"Name", "std::string", "schreiben/lesen"}, {"Alter", "int", "lesen"},
                       {"Notiz", "std::string", "schreiben"},      {"Stufe", "double", "Lesen"},
                       {"Liste", "std::vector<int>", "lesen"},     {"Karte", "std::map<int, bool>", "schreiben"}};
    rich.methods = {{"Speichern", "public", "kein", "", "static"},
                    {"Summe", "private", "int", "int a, int b", ""},
                    {"Drucken", "protected", "std::string", "", "virtual"},
                    {"Pruefen", "", "kein", "bool streng", ""},
                    {"Leeren", "private", "kein", "", ""}};
    rich.classAccessLevel = "public";
    rich.classModifier = "abstract";
    rich.events = {{"Geaendert", "public", ""}};
    rich.enumCode = {"not C++ at all"};
    out.push_back({"rich, XML comments, ToDo", rich});

    out.push_back({"empty class", design("Leer", TCommentStyle::NormalForm, false)});

    TClassModel hidden = design("Verborgen", TCommentStyle::NormalForm, true);
    hidden.namespaceName = "app";
    hidden.methods = {{"Intern", "private", "long", "const std::string& s", ""}, {"Los", "public", "kein", "", ""}};
    hidden.properties = {{"Nur", "unsigned", "lesen"}, {"Zahl", "int", "schreiben"}};
    out.push_back({"first method private, first property read only", hidden});

    TClassModel args = design("Rechner", TCommentStyle::NoComments, false);
    args.baseClass = "std::exception";
    args.imports = {"exception", "string"};
    args.properties = {{"Wert", "std::string", "schreiben"}};
    args.methods = {{"Addiere", "public", "double", "double a, double b", ""}, {"Zaehle", "", "int", "", ""}};
    out.push_back({"first method needs arguments, <string> given", args});

    TClassModel value = design("Zaehler", TCommentStyle::None, true);
    value.imports = {"<cstdint>"};
    value.properties = {{"Stand", "std::int64_t", "schreiben/lesen"}};
    value.methods = {{"Naechster", "protected", "std::vector<std::string>", "", ""}};
    value.imports.push_back("vector");
    out.push_back({"first method returns a value, string only in a return type", value});

    TClassModel unknown = design("Fremd", TCommentStyle::XmlFormat, false);
    unknown.properties = {{"Kennung", "char", "Schreiben"}};
    unknown.methods = {{"Tu", "Private", "bool", "", ""}};
    out.push_back({"first property of an unknown kind, method of another spelling of private", unknown});
    return out;
}

} // namespace

TEST(CppCompile, GeneratedDesignsCompileLinkAndRunWithGxx)
{
    if (exitCode(std::system("g++ --version > /dev/null 2>&1")) != 0)
        FAIL() << "g++ was not found on PATH; install g++ to run this test";

    for (const auto& d : designs()) {
        SCOPED_TRACE(d.what);
        const zentaric_test::TempFolder dir;
        const auto panes = GenerateCpp(d.model);
        writeLines(dir.path() / (d.model.className + ".h"), panes.source);
        writeLines(dir.path() / "main.cpp", panes.example);
        writeLines(dir.path() / "unit.cpp", {"#include \"" + d.model.className + ".h\""});
        writeLines(dir.path() / "Basis.h", {"#pragma once", "class Basis", "{", "};"});

        const fs::path errors = dir.path() / "gxx.txt";
        const fs::path program = dir.path() / "example";
        const std::string command = "cd '" + dir.path().string() +
                                    "' && g++ -std=c++17 -Wall -Wextra -Werror -Wno-unused-parameter unit.cpp "
                                    "main.cpp -o example > gxx.txt 2>&1";
        ASSERT_EQ(exitCode(std::system(command.c_str())), 0)
            << zentaric_test::readFile(errors) << "\nheader:\n" << zentaric_test::readFile(dir.path() / (d.model.className + ".h"))
            << "\nexample:\n" << zentaric_test::readFile(dir.path() / "main.cpp");
        EXPECT_EQ(exitCode(std::system(("'" + program.string() + "'").c_str())), 0);
    }
}

// The C# source pane must be real C#: it is compiled with mono's compiler. The example pane is a
// fragment of a form and is not compiled.

#include "generators/Generators.h"

#include "SampleModels.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace zentaric;

namespace {

namespace fs = std::filesystem;

// The code stays -1 unless the command ended normally, so a command that could not start or was
// killed by a signal never looks like success.
struct CommandResult {
    int exitCode = -1;
    std::string output;
};

CommandResult run(const std::string& command)
{
    CommandResult result;
    // popen passes on standard output only; the redirection adds the error stream, so compiler
    // messages reach the test report.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        result.output = "cannot start: " + command;
        return result;
    }
    char buffer[512];
    // Reads to the end before pclose waits for the command. Longer lines arrive in pieces of up to
    // 511 characters and are joined again by appending.
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return result;
}

TClassModel compilableClass()
{
    TClassModel m;
    m.language = TTargetLanguage::CSharp;
    m.namespaceName = "Firma.Kunden";
    m.className = "Kunde";
    m.classAccessLevel = "public";
    m.imports = {"System", "System.Text"};
    // DateTime resolves only through the import of System above; a new property type may need its
    // own import.
    m.properties = {
        {"Name", "string", "schreiben/lesen"},
        {"Alter", "int", "lesen"},
        {"Geburtstag", "DateTime", "schreiben"},
    };
    // Both methods are "kein" because the generated body holds no return statement, and C# rejects
    // a method with a return type that lacks one. "virtual" is not written to the output; in the
    // sealed row it would be a compile error.
    m.methods = {
        {"Speichern", "public", "kein", "", "virtual"},
        {"Pruefen", "private", "kein", "int wert, string text", ""},
    };
    m.events = {{"Geladen", "public", ""}, {"Geaendert", "public", "int a"}};
    m.enumCode = {"\tpublic enum Farbe", "\t{", "\t\tRot,", "\t\tGruen = 2", "\t}"};
    m.structCode = {"\t\tpublic struct Punkt", "\t\t{", "\t\t\tpublic int X;", "\t\t}"};
    return m;
}

} // namespace

TEST(CSharpCompile, GeneratedClassCompilesWithMcs)
{
    ASSERT_EQ(std::system("command -v mcs > /dev/null 2>&1"), 0)
        << "mcs (Debian package mono-mcs) is not on PATH; scripts/setup.sh installs it";

    const struct {
        const char* name;
        TCommentStyle style;
        bool todo;
        const char* modifier;
        const char* base;
        bool emptyBlocks;
    } rows[] = {
        {"xml", TCommentStyle::XmlFormat, true, "sealed", "", false},
        {"normal", TCommentStyle::NormalForm, false, "", "System.Object", false},
        {"plain", TCommentStyle::None, true, "partial", "", true},
    };
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("zentaric-mcs-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TClassModel m = compilableClass();
        m.commentStyle = r.style;
        m.todoComments = r.todo;
        m.classModifier = r.modifier;
        m.baseClass = r.base;
        // One empty string is not the same as an empty list: it still produces the region lines
        // around an empty line, and these must compile too.
        if (r.emptyBlocks)
            m.enumCode = m.structCode = Lines{""};

        const fs::path cs = dir / (std::string(r.name) + ".cs");
        const fs::path dll = dir / (std::string(r.name) + ".dll");
        {
            // The enclosing block closes the stream, so the whole file is on disk before the
            // compiler opens it.
            std::ofstream out(cs, std::ios::binary);
            for (const auto& line : GenerateCSharp(m).source)
                out << line << "\n";
            ASSERT_TRUE(out.good()) << "cannot write " << cs;
        }
        // Built as a library because the generated class has no Main method.
        const CommandResult result = run("mcs -target:library '-out:" + dll.string() + "' '" + cs.string() + "'");
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_TRUE(fs::exists(dll)) << result.output;
    }
    fs::remove_all(dir);
}

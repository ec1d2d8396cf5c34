// Generated, exported classes go through the compilers installed on this machine, as the compile
// command runs them: under its time and memory limits.

#include "TestFiles.h"
#include "compilers/CompileRun.h"
#include "compilers/CompilerDetection.h"
#include "languages/ByLanguage.h"
#include "documents/ClassFileExport.h"
#include "generators/Generation.h"
#include "model/LanguageProfile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

TClassModel kunde(TTargetLanguage language)
{
    TClassModel m;
    applyProfileToModel(m, static_cast<int>(language));
    m.className = "Kunde";
    m.commentStyle = TCommentStyle::NormalForm;
    m.todoComments = true;
    const bool java = language == TTargetLanguage::Java;
    const bool delphi = language == TTargetLanguage::Delphi7 || language == TTargetLanguage::Delphi2007 ||
                        language == TTargetLanguage::DelphiNet;
    if (!java && !delphi) {
        m.namespaceName = "Firma";
        m.imports = {"System"};
    }
    // Pascal identifiers are ASCII.
    m.properties = {{"Name", "String", "schreiben/lesen"},
                    {delphi ? "Groesse" : "Größe", java ? "int" : delphi ? "Integer" : "Int32", "lesen"}};
    m.methods = {{"Speichern", "public", "kein", "", ""}};
    if (delphi)
        m.methods.push_back({"Summe", "public", "Integer", "a: Integer; b: Integer", ""});
    return m;
}

struct Compiled {
    std::string failure; // why it did not get as far as the compiler
    TCompileVerdict verdict;
    std::string output;
};

Compiled exportAndCompile(const fs::path& dir, TTargetLanguage language, const Lines& extraLines = {})
{
    // A Delphi unit is named as its file, which Free Pascal insists on.
    const GenerateResult generated = Generate(kunde(language), "Kunde");
    if (!generated || generated->panes.source.empty())
        return {"nothing generated", {}, {}};
    Lines pane = generated->panes.source;
    // A Pascal unit ends at "end.": what follows is not read.
    const auto at = !pane.empty() && pane.back() == "end." ? pane.end() - 1 : pane.end();
    pane.insert(at, extraLines.begin(), extraLines.end());

    // Confirmed without extension: the export appends it and the compiler gets the file written.
    const TExportResult exported = exportClassFile(language, "Kunde", pane, (dir / "Kunde").string());
    if (!exported || exported->empty())
        return {exported ? "not exported" : exported.failure().text, {}, {}};

    const std::string compiler = DetectCompilerPath(language, currentDetectionSystem());
    if (compiler.empty())
        return {"no compiler on the search path; scripts/setup.sh installs default-jdk-headless, mono-mcs and "
                "fp-compiler",
                {},
                {}};
    const auto plan = planCompile(language, compiler, exported.value(), currentPlatform());
    return {{}, runCompile(*plan, kDefaultTimeLimitSeconds), plan->outputFile};
}

struct Case {
    const char* name;
    TTargetLanguage language;
    std::string output;       // the file compiling writes
    std::string compilerSays; // what the compiler's message holds for a deliberate error
};
const Case kCases[] = {
    {"Java with javac", TTargetLanguage::Java, "Kunde.class", "error:"},
    {"C# with mcs", TTargetLanguage::CSharp, "Kunde.cs.dll", "error CS"},
    {"Delphi 7 with fpc", TTargetLanguage::Delphi7, "Kunde.pas.units/Kunde.ppu", "Fatal:"},
    {"Delphi 2007 with fpc", TTargetLanguage::Delphi2007, "Kunde.pas.units/Kunde.ppu", "Fatal:"},
    {"Delphi .NET with fpc", TTargetLanguage::DelphiNet, "Kunde.pas.units/Kunde.ppu", "Fatal:"},
};

} // namespace

TEST(RealCompilers, CompileGeneratedClass)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const Compiled compiled = exportAndCompile(dir.path(), c.language);
        ASSERT_EQ(compiled.failure, "");
        EXPECT_TRUE(compiled.verdict.success) << compiled.verdict.details;
        EXPECT_EQ(compiled.verdict.message, "Kompilierung erfolgreich!");
        EXPECT_EQ(compiled.output, (dir.path() / c.output).string());
        EXPECT_TRUE(fs::exists(compiled.output));
    }
}

TEST(RealCompilers, DeliberateErrorIsReportedWithTheCompilersMessage)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const Compiled compiled = exportAndCompile(dir.path(), c.language, {"class Fehler { int x = ; }"});
        ASSERT_EQ(compiled.failure, "");
        EXPECT_FALSE(compiled.verdict.success);
        EXPECT_EQ(compiled.verdict.message,
                  "Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und versuchen es erneut.");
        EXPECT_NE(compiled.verdict.details.find(c.compilerSays), std::string::npos) << compiled.verdict.details;
        EXPECT_NE(compiled.verdict.details.find("Kunde"), std::string::npos) << compiled.verdict.details;
        EXPECT_FALSE(fs::exists(compiled.output));
    }
}

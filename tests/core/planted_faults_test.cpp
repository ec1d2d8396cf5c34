// Designs with one planted fault each, exported as the export writes them and compiled with the
// real compiler: the first error the compiler reports is traced back to the planted row, and the
// command line names it with that row's place. A row whose compiler is missing is skipped;
// scripts/setup.sh installs all of them.

#include "compilers/CompileCommand.h"
#include "compilers/Diagnostics.h"
#include "designer/DiagnosticLocations.h"
#include "documents/ClassFileExport.h"
#include "generators/EnumStructGenerators.h"
#include "generators/Generators.h"
#include "languages/ByLanguage.h"
#include "languages/Languages.h"

#include "CliFixture.h"
#include "DesignLocationPrint.h"
#include "RunProgram.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace zentaric;
using zentaric_test::onPath;
using zentaric_test::run;
using zentaric_test::RunResult;
using L = TDesignLocation;
namespace fs = std::filesystem;

namespace {

// Clean designs that compile; each row changes one thing.
TClassModel cleanDesign(TTargetLanguage language)
{
    // The planting functions reach into these lists by index, so the number and order of entries
    // are part of the contract: one event and two each of properties, methods, enumeration members
    // and structure members. Removing one would leave a row indexing past the end, and reordering
    // them would move a fault to a place its row does not expect.
    TClassModel m;
    m.language = language;
    m.className = "Kunde";
    m.classAccessLevel = "public";
    m.commentStyle = TCommentStyle::XmlFormat;
    m.todoComments = true;
    m.events = {{"Geaendert", "public", ""}};
    m.enumModel = {"Farbe", false, "public", {{"Rot", ""}, {"Gruen", "2"}}};
    m.structModel = {"Punkt", "public", {{"public", "int", "X"}, {"public", "int", "Y"}}};
    m.properties = {{"Name", "string", "schreiben/lesen"}, {"Alter", "int", "lesen"}};
    // "kein" is the return type of a method that returns nothing. An empty return type is
    // something else: the missing return type rows plant it as their fault.
    m.methods = {{"Speichern", "public", "kein", "", ""}, {"Pruefen", "private", "kein", "int wert", ""}};
    switch (language) {
    case TTargetLanguage::CSharp:
        m.namespaceName = "Firma";
        m.imports = {"System.Text"};
        break;
    case TTargetLanguage::Java:
        m.commentStyle = TCommentStyle::NormalForm;
        m.imports = {"java.util.List"};
        // Only the first property needs a Java type, because int is also valid in Java and the
        // second one can stay as it is.
        m.properties[0].dataType = "String";
        // Java's form takes a value for every member or for none.
        m.enumModel.members[0].value = "1";
        break;
    case TTargetLanguage::Cpp:
        m.namespaceName = "Firma";
        m.imports = {"vector"};
        m.properties[0].dataType = "std::string";
        break;
    // The three Delphi languages share this branch, and so would a language added later without a
    // case of its own.
    default: // Delphi
        m.commentStyle = TCommentStyle::NoComments;
        m.properties[1].dataType = "Integer";
        m.methods[1].parameters = "wert: Integer";
        break;
    }
    return m;
}

// One row feeds both test suites below. The plant field is a plain function pointer, so a row's
// lambda cannot capture anything; whatever it changes must come from the model it is given.
struct Planted {
    const char* name;
    TTargetLanguage language;
    void (*plant)(TClassModel&);
    // Locations count from zero while the shown text counts from one, so L::method(1) goes with
    // "Methode 2".
    std::optional<L> expected; // nullopt: the design compiles
    // Compared only by the test that calls the compiler directly. Clean rows leave it empty, since
    // their test returns before reading it.
    const char* shown;         // the location as the window shows it
};

// GoogleTest prints a row through this operator, so a failure names the row instead of dumping its
// bytes. It has to stay in the same namespace as Planted to be found.
std::ostream& operator<<(std::ostream& os, const Planted& p) { return os << p.name; }

// Gives the clean rows a callable function, so plantedDesign can call plant without testing for
// null.
void nothing(TClassModel&) {}

// The duplicate rows expect the second of the two entries: CppDuplicateMethod appends a copy of
// method 0 behind the existing two, so the fault is at index 2, shown as "Methode 3".
// JavaPrimitiveReturnType is the one row that expects a method's body rather than its declaration.
// Both read "Methode 2" in the shown text, so only the comparison of locations tells them apart.
const Planted kRows[] = {
    {"CSharpClean", TTargetLanguage::CSharp, &nothing, std::nullopt, ""},
    {"CSharpReservedMethodName", TTargetLanguage::CSharp, [](TClassModel& m) { m.methods[1].name = "class"; },
     L::method(1), "Methode 2 \"class\""},
    {"CSharpMissingReturnType", TTargetLanguage::CSharp, [](TClassModel& m) { m.methods[0].returnType = ""; },
     L::method(0), "Methode 1 \"Speichern\""},
    {"CSharpReturnTypeWithoutReturn", TTargetLanguage::CSharp, [](TClassModel& m) { m.methods[1].returnType = "int"; },
     L::method(1), "Methode 2 \"Pruefen\""},
    {"CSharpDuplicateProperty", TTargetLanguage::CSharp, [](TClassModel& m) { m.properties[1].name = "Name"; },
     L::property(1), "Eigenschaft 2 \"Name\""},
    {"CSharpUnknownImport", TTargetLanguage::CSharp, [](TClassModel& m) { m.imports = {"Nirgendwo.Text"}; },
     L::import(0), "Import 1 \"Nirgendwo.Text\""},
    {"CSharpReservedEventName", TTargetLanguage::CSharp, [](TClassModel& m) { m.events[0].name = "event"; },
     L::event(0), "Ereignis 1 \"event\""},
    {"CSharpReservedClassName", TTargetLanguage::CSharp, [](TClassModel& m) { m.className = "class"; },
     L::classHeader(), "Klassenkopf"},
    {"CSharpReservedEnumerationMember", TTargetLanguage::CSharp,
     [](TClassModel& m) { m.enumModel.members[1].name = "class"; }, L::enumerationMember(1),
     "Enumeration, Element 2 \"class\""},
    {"CSharpUnknownStructureMemberType", TTargetLanguage::CSharp,
     [](TClassModel& m) { m.structModel.members[0].dataType = "Zahl"; }, L::structureMember(0),
     "Struktur, Element 1 \"X\""},

    {"JavaClean", TTargetLanguage::Java, &nothing, std::nullopt, ""},
    {"JavaReservedMethodName", TTargetLanguage::Java, [](TClassModel& m) { m.methods[1].name = "class"; },
     L::method(1), "Methode 2 \"class\""},
    {"JavaMissingReturnType", TTargetLanguage::Java, [](TClassModel& m) { m.methods[0].returnType = ""; },
     L::method(0), "Methode 1 \"Speichern\""},
    {"JavaPrimitiveReturnType", TTargetLanguage::Java, [](TClassModel& m) { m.methods[1].returnType = "int"; },
     L::methodBody(1), "Methode 2 \"Pruefen\""},
    {"JavaDuplicateProperty", TTargetLanguage::Java, [](TClassModel& m) { m.properties[1].name = "Name"; },
     L::property(1), "Eigenschaft 2 \"Name\""},
    {"JavaUnknownImport", TTargetLanguage::Java, [](TClassModel& m) { m.imports = {"nirgendwo.Liste"}; },
     L::import(0), "Import 1 \"nirgendwo.Liste\""},
    {"JavaReservedEnumerationMember", TTargetLanguage::Java,
     [](TClassModel& m) { m.enumModel.members[0].name = "class"; }, L::enumerationMember(0),
     "Enumeration, Element 1 \"class\""},

    {"CppClean", TTargetLanguage::Cpp, &nothing, std::nullopt, ""},
    {"CppReservedMethodName", TTargetLanguage::Cpp, [](TClassModel& m) { m.methods[0].name = "delete"; },
     L::method(0), "Methode 1 \"delete\""},
    {"CppMissingReturnType", TTargetLanguage::Cpp, [](TClassModel& m) { m.methods[0].returnType = ""; },
     L::method(0), "Methode 1 \"Speichern\""},
    {"CppUnknownReturnType", TTargetLanguage::Cpp, [](TClassModel& m) { m.methods[1].returnType = "Zahl"; },
     L::method(1), "Methode 2 \"Pruefen\""},
    {"CppDuplicateMethod", TTargetLanguage::Cpp, [](TClassModel& m) { m.methods.push_back(m.methods[0]); },
     L::method(2), "Methode 3 \"Speichern\""},
    {"CppUnknownInclude", TTargetLanguage::Cpp, [](TClassModel& m) { m.imports = {"nirgendwo"}; }, L::import(0),
     "Import 1 \"nirgendwo\""},

    {"Delphi7Clean", TTargetLanguage::Delphi7, &nothing, std::nullopt, ""},
    {"Delphi2007Clean", TTargetLanguage::Delphi2007, &nothing, std::nullopt, ""},
    {"DelphiNetClean", TTargetLanguage::DelphiNet, &nothing, std::nullopt, ""},
    {"DelphiPropertyWithoutAccessors", TTargetLanguage::Delphi7, [](TClassModel& m) { m.properties[1].access = "Lesen"; },
     L::property(1), "Eigenschaft 2 \"Alter\""},
    {"DelphiReservedMethodName", TTargetLanguage::Delphi2007, [](TClassModel& m) { m.methods[0].name = "begin"; },
     L::method(0), "Methode 1 \"begin\""},
    {"DelphiMissingReturnType", TTargetLanguage::Delphi7, [](TClassModel& m) { m.methods[1].returnType = ""; },
     L::method(1), "Methode 2 \"Pruefen\""},
    {"DelphiDuplicateProperty", TTargetLanguage::DelphiNet, [](TClassModel& m) { m.properties[1].name = "Name"; },
     L::property(1), "Eigenschaft 2 \"Name\""},
    {"DelphiUnknownPropertyType", TTargetLanguage::Delphi7, [](TClassModel& m) { m.properties[0].dataType = "Zahl"; },
     L::property(0), "Eigenschaft 1 \"Name\""},
};

struct Compiler {
    std::string program;
    std::vector<std::string> arguments;
};

// As the compile command calls them: mcs, javac, g++ and Free Pascal, whose units go to a folder of
// the compile's own, made here as the compile command makes it.
Compiler compilerFor(TTargetLanguage language, const fs::path& file)
{
    // The last branch stands for all Delphi languages, matching the default case in cleanDesign.
    const std::string program = language == TTargetLanguage::CSharp ? "mcs"
                                : language == TTargetLanguage::Java ? "javac"
                                : language == TTargetLanguage::Cpp  ? "g++"
                                                                    : "fpc";
    const auto plan = planCompile(language, program, file.string(), TPlatform::Other);
    // An empty output folder means the plan needs none. An existing folder is no error for
    // create_directories.
    if (plan && !plan->outputFolder.empty())
        fs::create_directories(plan->outputFolder);
    // Without a plan the program still comes back, with no arguments, so callers can look it up on
    // the path either way.
    return {program, plan ? plan->arguments : std::vector<std::string>{}};
}

// The design with its fault, and the enumeration and structure code its dialogs would accept.
TClassModel plantedDesign(const Planted& row)
{
    // The fault goes in before the code is generated, because the enumeration and structure text
    // is built from their models. Planted afterwards, a member renamed to "class" would be missing
    // from that text.
    TClassModel m = cleanDesign(row.language);
    row.plant(m);
    // value() throws if the generator returns no code, so a row may only plant enumeration faults
    // that the generator itself lets through.
    m.enumCode = GenerateEnum(m.enumModel, row.language, m.commentStyle).value();
    m.structCode = GenerateStruct(m.structModel, row.language, m.commentStyle);
    return m;
}

class PlantedFault : public testing::TestWithParam<Planted> {};

} // namespace

TEST_P(PlantedFault, FirstErrorIsTracedToThePlantedRow)
{
    const Planted& row = GetParam();
    // Kept to the end of the test, because locationText takes the names it shows from the design.
    const TClassModel m = plantedDesign(row);

    // Lives until the test returns, so the exported file is still there when the compiler runs.
    zentaric_test::TempFolder temp;
    const TExportFormat* format = exportFormat(row.language);
    // An assertion rather than an expectation, because the next line dereferences the pointer.
    ASSERT_NE(format, nullptr);
    // The file name stays "Kunde" even when a row changes the class name, as
    // CSharpReservedClassName does.
    const std::string file = (temp.path() / ("Kunde" + std::string(format->defaultExtension))).string();
    const Compiler call = compilerFor(row.language, file);
    if (!onPath(call.program))
        GTEST_SKIP() << call.program << " is not on PATH";

    PaneWriter source;
    PaneWriter example;
    // Recording has to be switched on before the generator writes, since the tags are what later
    // lead from a line back to its design row. The example pane is filled because the generator
    // requires one, but it is never exported or compiled.
    source.recordTags();
    languageRow(row.language)->generator.write(m, TGenerateOptions{"Kunde"}, source, example);
    const TLineTags tags = source.takeTags();
    const Lines lines = source.take();

    const TExportResult exported = exportClassFile(row.language, m.className, lines, file);
    ASSERT_EQ(exported, TExportResult(file));

    const RunResult result = run(call.program, call.arguments);
    // Checked apart from the exit code: a planted row is meant to make the compiler fail, which
    // must not be confused with a compiler that did not start.
    ASSERT_TRUE(result.started) << call.program;
    const std::size_t headerLines = format->header ? format->header(m.className).size() : 0;
    const auto located = locateDiagnostics(readDiagnostics(result.output), tags, headerLines, file);
    // Warnings may come before the first error, so they are passed over here and do not fail a
    // clean design either.
    const auto firstError = std::find_if(located.begin(), located.end(), [](const TLocatedDiagnostic& d) {
        return d.diagnostic.severity == TSeverity::Error;
    });
    if (!row.expected) {
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(firstError, located.end()) << result.output;
        return;
    }
    EXPECT_NE(result.exitCode, 0) << result.output;
    // Stops the test when no error was read, because the checks below dereference the iterator.
    ASSERT_NE(firstError, located.end()) << result.output;
    EXPECT_EQ(firstError->location, *row.expected) << result.output;
    EXPECT_EQ(locationText(firstError->location, m), row.shown);
}

// The row's name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(RealCompilers, PlantedFault, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Planted>& row) { return std::string(row.param.name); });

namespace {

// The fixture base already brings testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class PlantedFaultCommandLine : public zentaric::testing_cli::Cli, public testing::WithParamInterface<Planted> {};

} // namespace

// zentaric-cli compile prints every message "{place}: {file}:{line}:{column}: {severity}: {text}" on
// standard error; the first error names the planted row's place.
TEST_P(PlantedFaultCommandLine, FirstErrorIsNamedWithItsPlace)
{
    const Planted& row = GetParam();
    // Only the program name is used. The probe path merely satisfies compilerFor, and no source
    // file is written there.
    const std::string program = compilerFor(row.language, dir_ / "probe").program;
    if (!onPath(program))
        GTEST_SKIP() << program << " is not on PATH";
    const std::string doc = file("Kunde.ztc", WriteClassDocument(plantedDesign(row)));
    // A document keeps the enumeration and the structure, not their code: the dialogs write it again.
    const auto r = run({"compile", "--enum", "--struct", "--unit", "Kunde", "--compiler", program, doc,
                        (dir_ / "Kunde").string()});
    std::string firstError;
    std::istringstream err(r.err);
    // The empty check comes before getline, so reading ends at the first match. A clean design
    // leaves firstError empty, which is what its check below expects.
    for (std::string line; firstError.empty() && std::getline(err, line);)
        if (line.find(" Fehler: ") != std::string::npos)
            firstError = line;
    if (!row.expected) {
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(firstError, "") << r.err;
        return;
    }
    // The command line's own exit code is exactly 1 for a failed compile, whereas the test above
    // accepts any non-zero code from the compilers themselves.
    EXPECT_EQ(r.exitCode, 1) << r.out;
    // Built from the expected location rather than from the row's shown text, which belongs to the
    // other test.
    const std::string place = locationPlace(*row.expected) + ": ";
    ASSERT_TRUE(firstError.starts_with(place)) << r.err;
    // mcs and fpc name the file without its folder, javac and g++ as they were given it.
    const std::string file = "Kunde" + std::string(exportFormat(row.language)->defaultExtension) + ":";
    // The search starts behind the place, so a match cannot come from the place itself, and it
    // allows a folder in front of the name. The colon in the searched text makes sure the name
    // ends there.
    EXPECT_NE(firstError.find(file, place.size()), std::string::npos) << firstError;
}

// Runs the same rows a second time through the command line, so a new row in kRows needs to hold
// for both suites.
INSTANTIATE_TEST_SUITE_P(RealCompilers, PlantedFaultCommandLine, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Planted>& row) { return std::string(row.param.name); });

// Updated class files compile with the real compilers, methods with return types included: as the
// update first writes them, and again after one's own lines went into every region and the design
// changed (a member renamed, one added, a return type changed). A compiler that is missing skips
// its row; on a machine set up by scripts/setup.sh all are there.

#include "OutcomeText.h"
#include "RegionText.h"
#include "RunProgram.h"
#include "TestFiles.h"
#include "UpdateSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

// One's own lines for each kind of region, in code page bytes ("Größe €"), put before what the
// region holds so that a placeholder stays the last statement.
struct OwnLines {
    std::string imports;
    // For Delphi a declaration only; its body has to go into implementation, or the unit does not
    // compile.
    std::string classMembers;
    std::string implementation; // Delphi: the body of what classMembers declares
    std::string statement;      // in every method and accessor body
};

// A language with the compiler that has to accept its files. The name becomes part of the test
// name.
struct CompileRow {
    const char* name;
    TTargetLanguage language;
    TCommentStyle style;
    const char* extension;
    std::string program;
    // The compiler's arguments after the options, with the file last.
    std::vector<std::string> (*arguments)(const fs::path& file);
    OwnLines own;
};

// Builds one design in the type names of the row's language. It has a property of each access kind
// and methods with and without return value or parameters, so that the generated bodies differ.
TClassModel compilableDesign(const CompileRow& row)
{
    TClassModel m;
    m.language = row.language;
    m.className = "Kunde";
    m.classAccessLevel = "public";
    m.namespaceName = "Firma";
    m.commentStyle = row.style;
    m.todoComments = true;
    // Whatever a new TClassModel holds as enumeration and structure text stays out of the compiled
    // file.
    m.enumCode.clear();
    m.structCode.clear();
    const bool delphi = row.language == TTargetLanguage::Delphi7 || row.language == TTargetLanguage::Delphi2007;
    // Java and Delphi share the last case, "String".
    const std::string text = row.language == TTargetLanguage::Cpp ? "std::string"
                             : row.language == TTargetLanguage::CSharp ? "string"
                                                                       : "String";
    const std::string number = delphi ? "Integer" : "int";
    m.properties = {{"Name", text, kAccessReadWrite}, {"Alter", number, kAccessRead}, {"Notiz", text, kAccessWrite}};
    m.methods = {{"Speichern", "public", kNoReturn, "", ""},
                 {"Summe", "private", number, delphi ? "a: Integer" : "int a", ""},
                 {"Titel", "public", text, "", ""},
                 {"Pruefen", "public", delphi ? "Boolean" : (row.language == TTargetLanguage::CSharp ? "bool" : "boolean"),
                  "", ""}};
    // The list above gives "Pruefen", index 3, the type "boolean" for C++ as well as for Java; C++
    // needs "bool".
    if (row.language == TTargetLanguage::Cpp)
        m.methods[3].returnType = "bool";
    if (row.language == TTargetLanguage::CSharp || row.language == TTargetLanguage::Java)
        m.imports = {row.language == TTargetLanguage::CSharp ? "System.Text" : "java.util.List"};
    if (row.language == TTargetLanguage::Cpp)
        m.imports = {"vector"};
    if (row.language == TTargetLanguage::CSharp)
        m.events = {{"Geaendert", "public", ""}};
    return m;
}

std::string ownText(const CompileRow& row, const std::string& id)
{
    const OwnLines& own = row.own;
    if (id == "Importe")
        return own.imports;
    if (id == "Klasse")
        return own.classMembers;
    if (id == "Implementierung")
        return own.implementation;
    // An id other than the three above is taken for a method or accessor body, which can hold a
    // statement.
    return own.statement;
}

std::vector<std::string> csharpArguments(const fs::path& file)
{
    // A library needs no Main. The code page has to match the bytes that are written, and the
    // output goes next to the source, in the temporary folder.
    return {"-target:library", "-codepage:1252", "-out:" + file.string() + ".dll", file.string()};
}
std::vector<std::string> javaArguments(const fs::path& file)
{
    return {"-encoding", "windows-1252", "-d", file.parent_path().string(), file.string()};
}
std::vector<std::string> cppArguments(const fs::path& file)
{
    // Warnings fail the row as errors, except for unused parameters, which bodies without use for
    // "int a" would raise. "-x c++" has the .h file read as a source file, and "-fsyntax-only"
    // leaves no output behind.
    return {"-std=c++17", "-Wall", "-Wextra", "-Werror", "-Wno-unused-parameter", "-finput-charset=CP1252",
            "-fsyntax-only", "-x", "c++", file.string()};
}
std::vector<std::string> delphiArguments(const fs::path& file)
{
    // Delphi mode, source in code page 1252, and the compiled unit put into the temporary folder.
    return {"-Mdelphi", "-Fccp1252", "-FU" + file.parent_path().string(), file.string()};
}

// The literals are split after \xDF because a hex escape takes in all hex digits that follow:
// "\xDFe" would be read as one escape with the "e" in it. The object has to stand above kRows,
// which copies it while being initialised.
const OwnLines kDelphiOwn{
    "uses SysUtils;\r\n",
    "      class procedure Zusatz;\r\n",
    "    class procedure Kunde.Zusatz;\r\n    begin\r\n      WriteLn('Gr\xF6\xDF" "e \x80');\r\n    end;\r\n",
    "          WriteLn('Gr\xF6\xDF" "e \x80'); // eigene Zeile\r\n",
};

// The own lines have to compile in the place they are put. The C++ one carries [[maybe_unused]],
// since "-Wall -Werror" would otherwise reject a variable that nobody reads.
const CompileRow kRows[] = {
    {"CSharp", TTargetLanguage::CSharp, TCommentStyle::XmlFormat, ".cs", "mcs", &csharpArguments,
     {"using System.Collections;\r\n", "        private int fZaehler = 0;\r\n        public int Zaehler() { return fZaehler; }\r\n", "",
      "            System.Console.WriteLine(\"Gr\xF6\xDF" "e \x80\"); // eigene Zeile\r\n"}},
    {"Java", TTargetLanguage::Java, TCommentStyle::NormalForm, ".java", "javac", &javaArguments,
     {"import java.util.Map;\r\n", "    private int fZaehler = 0;\r\n", "",
      "        System.out.println(\"Gr\xF6\xDF" "e \x80\"); // eigene Zeile\r\n"}},
    {"Cpp", TTargetLanguage::Cpp, TCommentStyle::XmlFormat, ".h", "g++", &cppArguments,
     {"#include <map>\r\n", "    int fZaehler{};\r\n", "",
      "        [[maybe_unused]] const char* eigene = \"Gr\xF6\xDF" "e \x80\";\r\n"}},
    {"Delphi7", TTargetLanguage::Delphi7, TCommentStyle::NoComments, ".pas", "fpc", &delphiArguments, kDelphiOwn},
    {"Delphi2007", TTargetLanguage::Delphi2007, TCommentStyle::NoComments, ".pas", "fpc", &delphiArguments, kDelphiOwn},
};

// Found by GoogleTest when it prints a parameter; without it a failure would show the raw bytes of
// the row.
void PrintTo(const CompileRow& row, std::ostream* os) { *os << row.name; }

class UpdatedFile : public testing::TestWithParam<CompileRow> {};

} // namespace

TEST_P(UpdatedFile, CompilesBeforeAndAfterOwnLines)
{
    const CompileRow& row = GetParam();
    if (!onPath(row.program))
        GTEST_SKIP() << row.program << " is not on PATH";
    TempFolder temp;
    const fs::path file = temp.path() / ("Kunde" + std::string(row.extension));
    // The region helpers need the line comment sign of the language to recognise the marker lines.
    const std::string comment(factsOf(row.language).comment);
    // Overwrites the file on each call, so the second compile sees only the updated text. On
    // failure the bytes are decoded, so that the umlauts can be read beside the compiler output.
    const auto compile = [&](const std::string& bytes) {
        writeFile(file, bytes);
        const RunResult result = run(row.program, row.arguments(file));
        EXPECT_TRUE(result.started) << row.program;
        EXPECT_EQ(result.exitCode, 0) << result.output << "\n--- the file:\n" << decodeCodePage1252(bytes);
    };

    TClassModel m = compilableDesign(row);
    // No old file is given, so this is the file as the update first writes it.
    const auto first = updateOf(m, std::nullopt);
    ASSERT_TRUE(first) << failureText(first);
    compile(first->after);

    std::string own = first->after;
    // The ids are read once before the loop starts; replacing own inside it does not disturb them.
    for (const std::string& id : regionIds(own, comment))
        own = withRegionText(own, comment, id, ownText(row, id) + regionText(own, comment, id).value());
    m.methods[0].name = "Sichern";                // its region moves, commented out
    m.properties[1].access = kAccessReadWrite;     // a setter comes
    // Takes the number type of "Summe", which is already spelled for the language.
    m.methods.push_back({"Zaehlen", "public", m.methods[1].returnType, "", ""});
    const auto second = updateOf(m, own);
    ASSERT_TRUE(second) << failureText(second);
    // Only the renamed method loses its region. The new accessor and the new method add regions,
    // and the other ids stay.
    EXPECT_EQ(second->moved, std::vector<std::string>{"Methode Speichern"});
    compile(second->after);
}

// The row name ends the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(RealCompilers, UpdatedFile, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<CompileRow>& row) { return std::string(row.param.name); });

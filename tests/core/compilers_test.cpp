/*
 * Checks how compiler paths and the compile time limit are stored, how a compiler is found on the
 * machine, how a compile command is planned and judged, and where the settings file lives. Most
 * tests drive tables of rows through one function and compare whole results, German messages
 * included. Settings go through an in-memory store and detection through replaceable callbacks, so
 * both run without real settings or compilers. The later compile tests follow the order of a run:
 * plan the call, refuse or prepare before the start, then judge the outcome. A few tests work on
 * real files in temporary folders or change environment variables.
 */
#include "OutcomeText.h"
#include "TestFiles.h"
#include "compilers/CompileCommand.h"
#include "compilers/CompilerDetection.h"
#include "compilers/CompilerSettings.h"
#include "compilers/SettingsFile.h"
#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

// Values by name; a value listed in notText exists but is no text; writes to failing fail.
class MemoryStore : public ISettingsStore {
public:
    // Filled directly by tests to prepare stored settings, and by writeText; a name absent here is
    // a missing value, which differs from a stored empty string.
    std::map<std::string, std::string> values;
    std::set<std::string> notText;
    std::set<std::string> failing;
    // Names in the order they were asked for, failed attempts included, so a test can prove both
    // the order and the point where reading stopped.
    std::vector<std::string> reads;
    std::vector<std::string> writes;

    // Logs the name first, then answers in one of three ways: an error for a name in notText,
    // nullopt for an unknown name, otherwise the stored text.
    ReadResult readText(const std::string& name) override
    {
        reads.push_back(name);
        // Checked before the lookup, so a name in notText gives the error even if values holds a
        // text for it.
        if (notText.count(name))
            return ISettingsReader::notText(name);
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Logs the attempt before it may fail; a refused write therefore shows up in writes but leaves
    // values unchanged.
    TResult<void> writeText(const std::string& name, const std::string& value) override
    {
        writes.push_back(name);
        if (failing.count(name))
            return TOutcome::error("access denied");
        values[name] = value;
        return {};
    }
};

// The three fields of the compiler dialog, in its order.
TCompilerPaths pathsOf(const std::string& vb, const std::string& cs, const std::string& java, const std::string& cpp)
{
    // Delphi has no entry here. Tests that compare against this result expect the Delphi setting
    // to count as empty.
    return compilerPaths({{TTargetLanguage::VBNet, vb},
                          {TTargetLanguage::CSharp, cs},
                          {TTargetLanguage::Java, java},
                          {TTargetLanguage::Cpp, cpp}});
}

} // namespace

TEST(CompilerSettings, RoundTripInOrderWithEmptyValues)
{
    MemoryStore store;
    // C# is left empty on purpose: an empty path must be written and read back like any other, not
    // skipped.
    const TCompilerPaths paths = pathsOf("C:\\vb\\vbc.exe", "", "/usr/bin/javac", "/usr/bin/g++");
    EXPECT_EQ(failureText(writeCompilerPaths(store, paths)), "(kein Fehler)");
    // Five names are written although pathsOf gives four: Delphi's setting is written too, in its
    // fixed place between C# and Java.
    EXPECT_EQ(store.writes, (std::vector<std::string>{"VB_Compiler", "CS_Compiler", "Delphi_Compiler",
                                                      "Java_Compiler", "Cpp_Compiler"}));
    EXPECT_EQ(store.values.at("Cpp_Compiler"), "/usr/bin/g++");
    EXPECT_EQ(store.values.at("CS_Compiler"), "");

    const TReadPathsResult read = readCompilerPaths(store);
    // No error may be reported here: the empty texts of C# and Delphi are valid values.
    EXPECT_EQ(read.error, std::nullopt);
    EXPECT_EQ(read.paths, paths);
    EXPECT_EQ(store.reads, (std::vector<std::string>{"VB_Compiler", "CS_Compiler", "Delphi_Compiler",
                                                     "Java_Compiler", "Cpp_Compiler"}));
    // Looks up one language in the paths just read, which shows that the name "Cpp_Compiler" leads
    // back to the right language.
    EXPECT_EQ(compilerPathFor(read.paths, TTargetLanguage::Cpp), "/usr/bin/g++");
}

// The three Delphi variants keep one setting: written once, from the first of them, and read into all.
TEST(CompilerSettings, DelphiVariantsShareOneSetting)
{
    MemoryStore store;
    // Three different values make it visible which one wins: "/usr/bin/fpc" of Delphi7 is stored,
    // "/anders/fpc" and the empty text are dropped.
    const TCompilerPaths paths = compilerPaths({{TTargetLanguage::Delphi7, "/usr/bin/fpc"},
                                                {TTargetLanguage::Delphi2007, "/anders/fpc"},
                                                {TTargetLanguage::DelphiNet, ""}});
    // Stops the test on a failed write, because the values.at call below would throw if the name
    // had not been stored.
    ASSERT_TRUE(writeCompilerPaths(store, paths));
    EXPECT_EQ(std::count(store.writes.begin(), store.writes.end(), "Delphi_Compiler"), 1);
    EXPECT_EQ(store.values.at("Delphi_Compiler"), "/usr/bin/fpc");

    const TReadPathsResult read = readCompilerPaths(store);
    // One read serves all three variants. A second read would give the same paths, so only the
    // count can show it.
    EXPECT_EQ(std::count(store.reads.begin(), store.reads.end(), "Delphi_Compiler"), 1);
    for (TTargetLanguage delphi : {TTargetLanguage::Delphi7, TTargetLanguage::Delphi2007, TTargetLanguage::DelphiNet})
        EXPECT_EQ(compilerPathFor(read.paths, delphi), "/usr/bin/fpc");
}

// A missing value is normal and reads as empty; a value of the wrong type is an error that ends
// the reading but keeps what was read before it.
TEST(CompilerSettings, MissingValuesReadEmptyAndWrongTypeStopsReading)
{
    MemoryStore fresh;
    EXPECT_EQ(readCompilerPaths(fresh).paths, TCompilerPaths{});

    MemoryStore store;
    // The two good values stand on either side of the bad one in reading order: VB comes before C#
    // and is kept, Java comes after it and stays empty although it is stored.
    store.values = {{"VB_Compiler", "vb"}, {"Java_Compiler", "java"}};
    store.notText = {"CS_Compiler"};
    const TReadPathsResult read = readCompilerPaths(store);
    EXPECT_EQ(read.error, "Ungültiger Datentyp für 'CS_Compiler'");
    EXPECT_EQ(read.paths, pathsOf("vb", "", "", ""));
}

// Writing is not undone on failure: values written before the failing one stay, and those after it
// are not attempted.
TEST(CompilerSettings, FailedWriteNamesValueAndStops)
{
    MemoryStore store;
    store.failing = {"CS_Compiler"};
    EXPECT_EQ(failureText(writeCompilerPaths(store, pathsOf("vb", "cs", "java", "cpp"))),
              "Fehler beim Setzen der Daten für 'CS_Compiler'");
    // The failing name is the last one logged, so Delphi, Java and C++ were not tried once C# was
    // refused.
    EXPECT_EQ(store.writes, (std::vector<std::string>{"VB_Compiler", "CS_Compiler"}));
    EXPECT_EQ(store.values.count("Delphi_Compiler"), 0u);
}

// A missing limit gives 120 seconds without an error. A stored text that is no whole number from 1
// to 86400 gives 120 as well, but with an error, so the caller has a usable limit in both cases.
TEST(CompilerSettings, TimeLimit)
{
    struct Row {
        // nullopt leaves the name out of the store, while "" stores an empty text; the first is
        // accepted as "not set", the second is an error.
        std::optional<std::string> stored;
        bool notText;
        int seconds;
        bool error;
    };
    // The rows hold both sides of the upper bound: 86400 is taken, 86401 is refused. "12x" must
    // not be read as 12, and 99999999999, too large for a 32-bit int, must end in the error and
    // not in a wrapped number.
    const Row rows[] = {
        {std::nullopt, false, 120, false}, {"30", false, 30, false},  {"0", false, 120, true},
        {"-5", false, 120, true},          {"12x", false, 120, true}, {"", false, 120, true},
        {std::nullopt, true, 120, true}, {"86400", false, 86400, false}, {"86401", false, 120, true},
        {"99999999999", false, 120, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored.value_or("(none)"));
        MemoryStore store;
        if (r.stored)
            store.values["Compile_TimeLimit"] = *r.stored;
        // With this set the store reports a wrong type, and the limit still falls back to 120 with
        // an error.
        if (r.notText)
            store.notText = {"Compile_TimeLimit"};
        const TTimeLimitResult limit = readTimeLimit(store);
        EXPECT_EQ(limit.seconds, r.seconds);
        EXPECT_EQ(limit.error.has_value(), r.error);
    }
    // The table only checks that an error exists; here its full text is compared, with the
    // rejected value quoted and both the range and the fallback named.
    MemoryStore store;
    store.values["Compile_TimeLimit"] = "abc";
    EXPECT_EQ(readTimeLimit(store).error, "Ungültiger Wert für 'Compile_TimeLimit': \"abc\". Erwartet werden "
                                          "Sekunden von 1 bis 86400; es gelten 120 Sekunden.");
}

// With a Windows directory set, C# and VB are looked up below the .NET framework folder and Java
// gets a fixed path, while C++ and Delphi go through the search path. The test changes the same
// system object step by step, so the order of its blocks matters.
TEST(CompilerDetection, WindowsDirectory)
{
    std::vector<std::string> patterns;
    // The folder name the fake lookup returns. The callback holds it by reference, so clearing it
    // near the end of the test changes the answer to "nothing found".
    std::string entry = "v2.0.50727";
    TDetectionSystem system;
    system.windowsDirectory = "C:\\WINDOWS";
    // Stands in for the wildcard search on disk and records each pattern it is given.
    system.firstMatch = [&](const std::string& pattern) {
        patterns.push_back(pattern);
        return entry;
    };
    system.isExecutable = [](const std::string&) { return true; }; // the search path is not used
    system.searchPath = "/usr/bin";

    // The path is put together from the Windows directory, the fixed framework folder, the matched
    // "v2.0.50727" and the program's name.
    EXPECT_EQ(DetectCompilerPath(TTargetLanguage::CSharp, system),
              "C:\\WINDOWS\\Microsoft.NET\\Framework\\v2.0.50727\\csc.exe");
    EXPECT_EQ(DetectCompilerPath(TTargetLanguage::VBNet, system),
              "C:\\WINDOWS\\Microsoft.NET\\Framework\\v2.0.50727\\vbc.exe");
    // The same pattern twice: each of the two detections asks anew, and nothing is kept from the
    // first.
    EXPECT_EQ(patterns, (std::vector<std::string>{"C:\\WINDOWS\\Microsoft.NET\\Framework\\v2*",
                                                  "C:\\WINDOWS\\Microsoft.NET\\Framework\\v2*"}));
    // The fixed Java path contains neither the Windows directory nor the matched entry, and is
    // returned although nothing on this machine needs to exist there.
    EXPECT_EQ(DetectCompilerPath(TTargetLanguage::Java, system),
              "C:\\Program Files (x86)\\Java\\jdk1.6.0_03\\bin\\javac.exe");
    // isExecutable still says yes to everything here, so the empty result shows that these two
    // have no program to look for.
    for (TTargetLanguage other : {TTargetLanguage::None, TTargetLanguage::VB6})
        EXPECT_EQ(DetectCompilerPath(other, system), "");
    // No C++ or Delphi compiler comes with Windows: the search path is asked, programs named with ".exe";
    // Delphi's own dcc32 after Free Pascal.
    std::vector<std::string> asked;
    // Relative entries name folders below the current one and are skipped.
    system.searchPath = "C:\\MinGW\\bin;.\\tools;bin;C:\\LLVM\\bin\\";
    // Accepts one program only and logs each question, which makes the search order itself
    // testable.
    system.isExecutable = [&](const std::string& p) {
        asked.push_back(p);
        return p == "C:\\LLVM\\bin\\clang++.exe";
    };
    // A semicolon is needed here, because splitting at colons would cut "C:" off each entry.
    system.searchPathSeparator = ';';
    EXPECT_EQ(DetectCompilerPath(TTargetLanguage::Cpp, system), "C:\\LLVM\\bin\\clang++.exe");
    // The outer loop runs over program names, the inner one over folders: g++ is tried in both
    // folders before clang++ is tried in the first. The trailing backslash of the second entry is
    // not doubled, and the two relative entries are not asked about.
    EXPECT_EQ(asked, (std::vector<std::string>{"C:\\MinGW\\bin\\g++.exe", "C:\\LLVM\\bin\\g++.exe",
                                               "C:\\MinGW\\bin\\clang++.exe", "C:\\LLVM\\bin\\clang++.exe"}));
    system.isExecutable = [](const std::string& p) { return p == "C:\\MinGW\\bin\\dcc32.exe"; };
    for (TTargetLanguage delphi : {TTargetLanguage::Delphi7, TTargetLanguage::Delphi2007, TTargetLanguage::DelphiNet})
        EXPECT_EQ(DetectCompilerPath(delphi, system), "C:\\MinGW\\bin\\dcc32.exe");
    // dcc32 stands in the earlier folder and fpc in the later one; fpc still wins, because the
    // order of names counts before the order of folders.
    system.isExecutable = [](const std::string& p) {
        return p == "C:\\MinGW\\bin\\dcc32.exe" || p == "C:\\LLVM\\bin\\fpc.exe";
    };
    EXPECT_EQ(DetectCompilerPath(TTargetLanguage::Delphi7, system), "C:\\LLVM\\bin\\fpc.exe");

    entry.clear(); // no framework folder: two backslashes before the program
    EXPECT_EQ(DetectCompilerPath(TTargetLanguage::CSharp, system), "C:\\WINDOWS\\Microsoft.NET\\Framework\\\\csc.exe");
}

// Without a Windows directory each language is searched on the path by its list of program names,
// the preferred name through all folders first. The separator is left at its default, the colon.
TEST(CompilerDetection, SearchPathWithoutWindowsDirectory)
{
    struct Row {
        TTargetLanguage language;
        std::string searchPath;
        // The complete paths that count as executable. They must match letter for letter, so a
        // doubled slash after "/opt/jdk/bin/" would make its row fail.
        std::set<std::string> executables;
        // Expected result; empty when none of the language's programs is on the path, even if
        // compilers of other languages are.
        std::string found;
    };
    // Rows about skipped entries also list what a wrong search would find, such as "/javac",
    // "javac" and "./csc". If an empty or relative entry were used, that program would be returned
    // instead of the expected one.
    const Row rows[] = {
        // csc is preferred wherever it stands on the path; then mcs.
        {TTargetLanguage::CSharp, "/a:/b:/c", {"/b/mcs", "/c/csc"}, "/c/csc"},
        {TTargetLanguage::CSharp, "/a:/b:/c", {"/b/mcs", "/c/mcs"}, "/b/mcs"},
        {TTargetLanguage::VBNet, "/a:/b", {"/a/vbc", "/b/vbnc"}, "/b/vbnc"},
        {TTargetLanguage::VBNet, "/a:/b", {"/b/vbc"}, "/b/vbc"},
        {TTargetLanguage::Java, "/opt/jdk/bin/:/usr/bin", {"/opt/jdk/bin/javac", "/usr/bin/javac"},
         "/opt/jdk/bin/javac"},
        {TTargetLanguage::Java, "/a:/b", {"/a/csc", "/b/mcs"}, ""},
        // Empty entries would mean the current folder; they are skipped.
        {TTargetLanguage::Java, "::/b:", {"/javac", "javac", "/b/javac"}, "/b/javac"},
        {TTargetLanguage::Java, "", {"/javac", "javac"}, ""},
        // So are relative ones, which name folders below the current one.
        {TTargetLanguage::Java, ".:bin:./tools:../up:/b", {"./javac", "bin/javac", "./tools/javac", "../up/javac", "/b/javac"},
         "/b/javac"},
        {TTargetLanguage::CSharp, ".:/b", {"./csc", "/b/mcs"}, "/b/mcs"},
        {TTargetLanguage::Delphi7, "/a", {"/a/javac", "/a/csc", "/a/mcs"}, ""},
        // Free Pascal for the three Delphi variants; dcc32 only on Windows.
        {TTargetLanguage::Delphi7, "/a:/b", {"/b/fpc", "/a/dcc32"}, "/b/fpc"},
        {TTargetLanguage::DelphiNet, "/a", {"/a/dcc32"}, ""},
        // g++ anywhere on the path before clang++, clang++ before c++.
        {TTargetLanguage::Cpp, "/a:/b", {"/a/c++", "/a/clang++", "/b/g++"}, "/b/g++"},
        {TTargetLanguage::Cpp, "/a:/b", {"/a/c++", "/b/clang++"}, "/b/clang++"},
        {TTargetLanguage::Cpp, "/a:/b", {"/b/c++", "/a/gcc", "/a/cc"}, "/b/c++"},
        {TTargetLanguage::Cpp, "/a", {"/a/gcc", "/a/javac"}, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.searchPath + " " + r.found);
        TDetectionSystem system;
        system.searchPath = r.searchPath;
        // Answers from the row's set, so no file on the machine can influence the result.
        system.isExecutable = [&](const std::string& p) { return r.executables.count(p) > 0; };
        EXPECT_EQ(DetectCompilerPath(r.language, system), r.found);
    }
}

// Uses the real executable check of the running system on real files; the other detection tests
// replace it.
TEST(CompilerDetection, ThisSystemFindsExecutablesOnly)
{
    const fs::path dir = fs::temp_directory_path() / "zentaric-detect";
    // Clears what an earlier, aborted run may have left; an old executable file in bin1 would
    // change the result.
    fs::remove_all(dir);
    fs::create_directories(dir / "bin1");
    fs::create_directories(dir / "bin2");
    std::ofstream(dir / "bin1" / "javac") << "#!/bin/sh\n"; // not executable
    // Same name and content as in bin1; the execute permission added next is the only difference,
    // and it must decide.
    std::ofstream(dir / "bin2" / "javac") << "#!/bin/sh\n";
    fs::permissions(dir / "bin2" / "javac", fs::perms::owner_exec, fs::perm_options::add);
    fs::create_directories(dir / "bin1" / "mcs"); // a folder is no program

    // Takes the system's own callbacks and replaces only the search path, so compilers installed
    // on the machine are not found.
    TDetectionSystem system = currentDetectionSystem();
    // The expectations below hold only for a search by path, so the test ends here on a system
    // that reports a Windows directory.
    ASSERT_FALSE(system.windowsDirectory.has_value());
    system.searchPath = (dir / "bin1").string() + ":" + (dir / "bin2").string();
    EXPECT_EQ(DetectCompilerPath(TTargetLanguage::Java, system), (dir / "bin2" / "javac").string());
    // The only candidate is the folder named mcs. Folders usually carry execute permission too, so
    // checking the permission alone would wrongly accept it.
    EXPECT_EQ(DetectCompilerPath(TTargetLanguage::CSharp, system), "");
    fs::remove_all(dir);
}

// Both controls check in the same order: language chosen, class exported, compiler known. They
// differ in how they react and in where the compiler comes from: the tool button takes the setting
// and detects only if it is empty, the other button detects each time.
TEST(CompileCommand, ChecksOfBothControls)
{
    using Kind = TCompileStep::Kind;
    using C = TCompileControl;
    // Java is empty here and Delphi is not given, so those two lead the tool button to detection.
    const TCompilerPaths settings = pathsOf("/set/vbc", "/set/csc", "", "/set/g++");
    std::vector<TTargetLanguage> detected;
    // Logs each language asked for and finds something for C# and Java only. Its C# answer differs
    // from the configured path, so the result tells which source was used.
    const auto detect = [&](TTargetLanguage l) {
        detected.push_back(l);
        return l == TTargetLanguage::CSharp ? std::string("/found/mcs")
               : l == TTargetLanguage::Java ? std::string("/found/javac")
                                            : std::string();
    };
    struct Row {
        C control;
        TTargetLanguage language;
        const char* exported;
        TCompileStep step;
    };
    // The first row lacks both language and export and gets the language message, which shows the
    // order of the checks. With "/k/K.cs" the tool button compiles with "/set/csc" and the other
    // one with "/found/mcs". For Delphi7 nothing is configured or found: one opens the settings,
    // the other asks for a path.
    const Row rows[] = {
        {C::ToolButton, TTargetLanguage::None, "",
         {Kind::Message, "Bitte wählen Sie ein Sprache aus.", "Sprache auswählen", ""}},
        {C::Button, TTargetLanguage::None, "/k/K.cs",
         {Kind::Message, "Bitte wählen Sie ein Sprache aus.", "Sprache auswählen", ""}},
        {C::ToolButton, TTargetLanguage::CSharp, "",
         {Kind::ExportFirst, "Die Klasse muss vorher exportiert werden. Jetzt exportieren?", "Klasse speichern", ""}},
        {C::Button, TTargetLanguage::CSharp, "",
         {Kind::Message, "Die Klasse muss vorher gespeichert werden.", "Klasse speichern", ""}},
        {C::ToolButton, TTargetLanguage::CSharp, "/k/K.cs", {Kind::Compile, "", "", "/set/csc"}},
        {C::ToolButton, TTargetLanguage::VBNet, "/k/K.vb", {Kind::Compile, "", "", "/set/vbc"}},
        {C::ToolButton, TTargetLanguage::Java, "/k/K.java", {Kind::CompileDetected, "", "", "/found/javac"}},
        {C::ToolButton, TTargetLanguage::Delphi7, "/k/K.pas", {Kind::OpenSettings, "", "", ""}},
        {C::ToolButton, TTargetLanguage::Cpp, "/k/K.h", {Kind::Compile, "", "", "/set/g++"}},
        {C::Button, TTargetLanguage::CSharp, "/k/K.cs", {Kind::Compile, "", "", "/found/mcs"}},
        {C::Button, TTargetLanguage::Delphi7, "/k/K.pas",
         {Kind::AskForPath, "Bitte Compiler-Pfad angeben.", "Hinweis", ""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.control == C::Button ? "Button3 " : "tbtn_Compile ") + r.exported +
                     std::to_string(static_cast<int>(r.language)));
        EXPECT_EQ(compileCommandStep(r.control, r.language, r.exported, settings, detect), r.step);
    }
    // Detection runs only past the first two checks, and for the tool button only where its setting is empty.
    EXPECT_EQ(detected, (std::vector<TTargetLanguage>{TTargetLanguage::Java, TTargetLanguage::Delphi7,
                                                      TTargetLanguage::CSharp, TTargetLanguage::Delphi7}));
}

// Compares the two forms of a call: the parameter text as one line with quotes, and the argument
// list, where each entry is passed on its own and needs no quotes.
TEST(CompileCommand, CompilerCallPerLanguageAndPlatform)
{
    using P = TPlatform;
    using Args = std::vector<std::string>;
    struct Row {
        TTargetLanguage language;
        P platform;
        const char* file;
        const char* parameterText;
        Args arguments;
        const char* output;
        // True where the plan must carry the parameter text as its example line; in this table
        // that is VB only.
        bool exampleLine;
    };
    // Off Windows the code page is named explicitly, "-codepage:1252" for C# and VB and "-encoding
    // windows-1252" for Java; on Windows it is left out. C# and VB append to the full file name,
    // so Kunde.cs gives Kunde.cs.dll, while Java replaces the ending, so Kunde.java gives
    // Kunde.class.
    const Row rows[] = {
        {TTargetLanguage::CSharp, P::Windows, "C:\\Klassen\\Kunde.cs",
         "/target:library /out:\"C:\\Klassen\\Kunde.cs.dll\" \"C:\\Klassen\\Kunde.cs",
         {"/target:library", "/out:C:\\Klassen\\Kunde.cs.dll", "C:\\Klassen\\Kunde.cs"}, "C:\\Klassen\\Kunde.cs.dll",
         false},
        {TTargetLanguage::CSharp, P::Other, "/k/Mein Kunde.cs", "/target:library /out:\"/k/Mein Kunde.cs.dll\" \"/k/Mein Kunde.cs",
         {"-codepage:1252", "/target:library", "/out:/k/Mein Kunde.cs.dll", "/k/Mein Kunde.cs"}, "/k/Mein Kunde.cs.dll",
         false},
        {TTargetLanguage::VBNet, P::Windows, "C:\\K\\Kunde.vb",
         "/target:library /imports:Microsoft.VisualBasic,System /out:\"C:\\K\\Kunde.vb.dll\" \"C:\\K\\Kunde.vb",
         {"/target:library", "/imports:Microsoft.VisualBasic,System", "/out:C:\\K\\Kunde.vb.dll", "C:\\K\\Kunde.vb"},
         "C:\\K\\Kunde.vb.dll", true},
        {TTargetLanguage::VBNet, P::Other, "/k/Kunde.vb",
         "/target:library /imports:Microsoft.VisualBasic,System /out:\"/k/Kunde.vb.dll\" \"/k/Kunde.vb",
         {"-codepage:1252", "/target:library", "/imports:Microsoft.VisualBasic,System", "/out:/k/Kunde.vb.dll",
          "/k/Kunde.vb"},
         "/k/Kunde.vb.dll", true},
        {TTargetLanguage::Java, P::Windows, "C:\\K\\Kunde.java", "\"C:\\K\\Kunde.java", {"C:\\K\\Kunde.java"},
         "C:\\K\\Kunde.class", false},
        {TTargetLanguage::Java, P::Other, "/k/Kunde.java", "\"/k/Kunde.java",
         {"-encoding", "windows-1252", "/k/Kunde.java"}, "/k/Kunde.class", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        // The text depends on language and file alone; the platform's extra code page argument
        // appears only in the argument list.
        EXPECT_EQ(compileParameterText(r.language, r.file), r.parameterText);
        const auto plan = planCompile(r.language, "/bin/compiler", r.file, r.platform);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->program, "/bin/compiler");
        EXPECT_EQ(plan->arguments, r.arguments);
        EXPECT_EQ(plan->outputFile, r.output);
        EXPECT_EQ(plan->exampleLine, r.exampleLine ? std::optional<std::string>(r.parameterText) : std::nullopt);
    }
    // No plan exists for these languages, even with a valid program and file, so a caller must
    // test the result before using it.
    for (TTargetLanguage other : {TTargetLanguage::None, TTargetLanguage::VB6})
        EXPECT_FALSE(planCompile(other, "/bin/compiler", "/k/K.cs", TPlatform::Other).has_value());
}

// Free Pascal in Delphi mode and Delphi's dcc32 compile the unit alone into a folder of the compile's
// own; the output file is the unit's, named after the class file.
TEST(CompileCommand, DelphiCompilerCall)
{
    using Args = std::vector<std::string>;
    struct Row {
        TTargetLanguage language;
        const char* program;
        TPlatform platform;
        const char* file;
        Args arguments;
        const char* folder;
        const char* output;
    };
    // The program's name selects the form of the call, in any letter case: DCC32.EXE gets its own
    // switches and a .dcu file, fpc gets "-Mdelphi" and a .ppu file. The folder is the class
    // file's name plus ".units", so Kunde.pas gives Kunde.pas.units with Kunde.ppu inside. Unlike
    // C#, the code page is also given on Windows.
    const Row rows[] = {
        {TTargetLanguage::Delphi7, "/usr/bin/fpc", TPlatform::Other, "/k/Mein Kunde.pas",
         {"-Mdelphi", "-Fccp1252", "-vq", "-FU/k/Mein Kunde.pas.units", "/k/Mein Kunde.pas"}, "/k/Mein Kunde.pas.units",
         "/k/Mein Kunde.pas.units/Mein Kunde.ppu"},
        {TTargetLanguage::DelphiNet, "C:\\FPC\\bin\\fpc.exe", TPlatform::Windows, "C:\\K\\Kunde.pas",
         {"-Mdelphi", "-Fccp1252", "-vq", "-FUC:\\K\\Kunde.pas.units", "C:\\K\\Kunde.pas"}, "C:\\K\\Kunde.pas.units",
         "C:\\K\\Kunde.pas.units/Kunde.ppu"},
        {TTargetLanguage::Delphi2007, "C:\\Delphi\\Bin\\DCC32.EXE", TPlatform::Windows, "C:\\K\\Kunde.pas",
         {"-Q", "-H", "-W", "-NC:\\K\\Kunde.pas.units", "C:\\K\\Kunde.pas"}, "C:\\K\\Kunde.pas.units",
         "C:\\K\\Kunde.pas.units/Kunde.dcu"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.program);
        const auto plan = planCompile(r.language, r.program, r.file, r.platform);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->arguments, r.arguments);
        EXPECT_EQ(plan->outputFolder, r.folder);
        EXPECT_EQ(plan->outputFile, r.output);
        // A default result means success: the program's name fits the language.
        EXPECT_EQ(plan->ownCompiler, TResult<void>());
        EXPECT_EQ(plan->exampleLine, std::nullopt);
    }
    // A compiler of another language still yields a plan; the objection travels in ownCompiler.
    const auto javac = planCompile(TTargetLanguage::Delphi7, "/usr/bin/javac", "/k/K.pas", TPlatform::Other);
    ASSERT_TRUE(javac.has_value());
    EXPECT_EQ(javac->ownCompiler,
              TResult<void>(TOutcome::error("Kompilierung nicht möglich: \"/usr/bin/javac\" ist der Java-Compiler, "
                                            "kein Delphi-Compiler (erwartet: fpc). Bitte den Pfad in \"Compiler > "
                                            "Einstellungen\" prüfen.")));
}

// The parameter text's words as separate arguments and the file as one, on every platform; only GCC
// is told the code page, before "-c".
TEST(CompileCommand, CppCompilerCall)
{
    using Args = std::vector<std::string>;
    // The space in the name shows whether the file stays one argument.
    const std::string file = "/k/Mein Kunde.h";
    // The text has no quotes around the file, so cutting it at spaces would tear "Mein Kunde.h"
    // apart; the argument lists below must keep it whole.
    EXPECT_EQ(compileParameterText(TTargetLanguage::Cpp, file),
              "-std=c++17 -Wall -Wextra -Wno-unused-parameter -c -x c++ /k/Mein Kunde.h -o /k/Mein Kunde.h.o");
    // "-x c++" makes the compiler treat the .h file as C++ source; by its ending alone it would be
    // taken for a header to precompile.
    const Args gcc{"-std=c++17", "-Wall", "-Wextra", "-Wno-unused-parameter", "-finput-charset=CP1252", "-c", "-x",
                   "c++", file, "-o", "/k/Mein Kunde.h.o"};
    const Args clang{"-std=c++17", "-Wall", "-Wextra", "-Wno-unused-parameter", "-c", "-x", "c++", file, "-o",
                     "/k/Mein Kunde.h.o"};
    for (TPlatform platform : {TPlatform::Windows, TPlatform::Other}) {
        const auto plan = planCompile(TTargetLanguage::Cpp, "/usr/bin/g++", file, platform);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->program, "/usr/bin/g++");
        EXPECT_EQ(plan->arguments, gcc);
        EXPECT_EQ(plan->outputFile, "/k/Mein Kunde.h.o");
        EXPECT_EQ(plan->exampleLine, std::nullopt);
        // The same call without "-finput-charset=CP1252": Clang accepts only UTF-8 for that option
        // and would stop with an error.
        EXPECT_EQ(planCompile(TTargetLanguage::Cpp, "/usr/bin/clang++", file, platform)->arguments, clang);
    }
}

// The name decides when it tells; otherwise the name the links lead to, and only then --version.
TEST(CompileCommand, GccIsRecognised)
{
    struct Row {
        const char* program;
        const char* version; // nullptr: must not be asked
        bool gcc;
    };
    const Row rows[] = {
        {"/usr/bin/g++", nullptr, true},
        {"/usr/bin/x86_64-linux-gnu-g++-14", nullptr, true},
        {"C:\\MinGW\\bin\\G++.EXE", nullptr, true},
        {"/opt/gcc/bin/gcc", nullptr, true},
        {"/usr/bin/clang++", nullptr, false},
        {"/usr/lib/llvm-19/bin/clang++-19", nullptr, false},
        {"/nowhere/c++", "c++ (Debian 14.2.0-19) 14.2.0\nCopyright (C) 2024 Free Software Foundation, Inc.\n", true},
        {"/nowhere/c++", "g++ (GCC) 13.1.0\n", true},
        {"/nowhere/c++", "Debian clang version 19.1.7\nTarget: x86_64-pc-linux-gnu\n", false},
        {"/nowhere/c++", "Apple clang version 15.0.0 (clang-1500.3.9.4)\n", false},
        {"/nowhere/c++", "", false},
        {"/nowhere/CC", "Intel(R) oneAPI DPC++/C++ Compiler 2024.0.0\n", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.program);
        int asked = 0;
        const TVersionProbe probe = [&](const std::string& program) {
            ++asked;
            // The probe must be given the program exactly as it was passed in.
            EXPECT_EQ(program, r.program);
            return std::string(r.version ? r.version : "");
        };
        EXPECT_EQ(isGccCompiler(r.program, probe), r.gcc);
        // Exactly one question if the name tells nothing, and none if it does, since asking means
        // starting a program.
        EXPECT_EQ(asked, r.version ? 1 : 0);
    }
    // Without a probe an undecided name counts as not GCC, and the missing function must not be
    // called.
    EXPECT_FALSE(isGccCompiler("/nowhere/c++", {}));

    // A link named c++ is followed to the program it stands for.
    const fs::path dir = fs::temp_directory_path() / "zentaric-gcc-link";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Empty files are enough, because only the names at the end of the links are looked at.
    std::ofstream(dir / "x86_64-linux-gnu-g++-14") << "";
    std::ofstream(dir / "clang-19") << "";
    fs::create_symlink(dir / "x86_64-linux-gnu-g++-14", dir / "c++");
    fs::create_symlink(dir / "clang-19", dir / "cc");
    // Fails the test if it is called: once the link's target has a telling name, no version may be
    // asked for.
    const TVersionProbe unasked = [](const std::string& program) -> std::string {
        ADD_FAILURE() << "asked " << program;
        return {};
    };
    EXPECT_TRUE(isGccCompiler((dir / "c++").string(), unasked));
    EXPECT_FALSE(isGccCompiler((dir / "cc").string(), unasked));
    fs::remove_all(dir);
}

// A typed name that begins with "@" or "-" would be read by the compiler as a file of options or
// as an option; here the compiler gets the class file as a full path.
TEST(CompileCommand, ClassFileReachesTheCompilerAsAFullPath)
{
    // Taken at run time, because the expected full paths depend on the folder the tests are
    // started in.
    const std::string here = fs::current_path().string();
    struct Row {
        TTargetLanguage language;
        std::string typed;
        std::vector<std::string> arguments; // {} the full path
        std::string output;
    };
    // Each name is relative and would mean something else to the compiler if passed as typed. With
    // the folder in front, "@resp.cs" becomes "<folder>/@resp.cs" and no longer starts with a
    // special character; "-recurse:*.cs" stays one literal file name. The output path is built
    // from the full path too.
    const Row rows[] = {
        {TTargetLanguage::Java, "@argfile.java", {"-encoding", "windows-1252", here + "/@argfile.java"},
         here + "/@argfile.class"},
        {TTargetLanguage::CSharp, "@resp.cs",
         {"-codepage:1252", "/target:library", "/out:" + here + "/@resp.cs.dll", here + "/@resp.cs"},
         here + "/@resp.cs.dll"},
        {TTargetLanguage::CSharp, "-recurse:*.cs",
         {"-codepage:1252", "/target:library", "/out:" + here + "/-recurse:*.cs.dll", here + "/-recurse:*.cs"},
         here + "/-recurse:*.cs.dll"},
        {TTargetLanguage::VBNet, "unter/-x.vb",
         {"-codepage:1252", "/target:library", "/imports:Microsoft.VisualBasic,System", "/out:" + here + "/unter/-x.vb.dll",
          here + "/unter/-x.vb"},
         here + "/unter/-x.vb.dll"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        const auto plan = planCompile(r.language, "/bin/compiler", r.typed, TPlatform::Other);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->arguments, r.arguments);
        EXPECT_EQ(plan->outputFile, r.output);
    }
}

// Success needs a compiler that started, ended by itself with code 0 and left its output file.
// Each failing row breaks one of these conditions and gets its own explanation in the details.
TEST(CompileCommand, VerdictNeedsExitZeroAndTheOutputFile)
{
    // Filled by hand: the program and the output file appear in the expected texts.
    TCompilePlan plan;
    plan.program = "/usr/bin/mcs";
    plan.outputFile = "/k/Kunde.cs.dll";
    // Builds a process outcome from its flags; the system's reason is set only if the process did
    // not start.
    const auto outcome = [](bool started, bool timedOut, bool crashed, int exitCode, std::string output) {
        TProcessOutcome o;
        o.started = started;
        o.startError = started ? "" : "No such file or directory";
        o.timedOut = timedOut;
        o.crashed = crashed;
        o.exitCode = exitCode;
        o.output = std::move(output);
        return o;
    };
    const std::string failed =
        "Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und versuchen es erneut.";
    const std::string notStarted =
        "Kompilierung nicht möglich: Der Compiler \"/usr/bin/mcs\" konnte nicht gestartet werden.";
    const std::string codePage = "Dem C#-Compiler fehlt die Codepage 1252 (Debian: Paket libmono-i18n-west4.0-cil).";
    struct Row {
        TProcessOutcome outcome;
        // Passed in by the caller, so the verdict can be tested without creating the file.
        bool outputExists;
        bool success;
        std::string details;
        std::string message; // empty: the verdict's usual text
        std::string hint;
    };
    // Exit code 0 without the file is a failure, and so is code 1 with the file present. A line
    // break is put before the added sentence only if the compiler's output does not end in one, as
    // the error lines with CS1525 and CS2016 show. For a timeout or a crash the exit code is not
    // mentioned: the row with code 9 reports only the 30 seconds.
    const Row rows[] = {
        {outcome(true, false, false, 0, "ok\n"), true, true, "ok\n", "", ""},
        {outcome(true, false, false, 0, ""), false, false, "Die Ausgabedatei \"/k/Kunde.cs.dll\" wurde nicht erzeugt.", "",
         ""},
        {outcome(true, false, false, 1, "K.cs(1,25): error CS1525"), true, false,
         "K.cs(1,25): error CS1525\nDer Compiler endete mit dem Code 1.", "", ""},
        {outcome(true, true, false, 9, ""), true, false, "Der Compiler lief nach 30 s noch und wurde abgebrochen.", "",
         ""},
        {outcome(true, false, true, 0, ""), true, false, "Der Compiler ist abgestürzt.", "", ""},
        // Nothing was compiled: the box does not blame the source.
        {outcome(false, false, false, -1, ""), false, false,
         "Der Compiler \"/usr/bin/mcs\" konnte nicht gestartet werden. No such file or directory", notStarted, ""},
        // Mono without its western code pages: the source is fine, the machine lacks a package.
        {outcome(true, false, false, 1, "error CS2016: Code page '1252' is invalid or not installed\n"), false, false,
         "error CS2016: Code page '1252' is invalid or not installed\nDer Compiler endete mit dem Code 1.", "",
         codePage},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.details);
        // The 30 is the time limit in seconds, which the timeout sentence repeats.
        const TCompileVerdict v = judgeCompile(plan, r.outcome, r.outputExists, 30);
        EXPECT_EQ(v.success, r.success);
        // An explicit message in the row comes first; otherwise the usual text for success or
        // failure is expected. The code page row keeps the usual failure text and adds its
        // explanation in the hint.
        EXPECT_EQ(v.message, !r.message.empty() ? r.message : r.success ? "Kompilierung erfolgreich!" : failed);
        EXPECT_EQ(v.caption, "Hinweis");
        EXPECT_EQ(v.details, r.details);
        EXPECT_EQ(v.hint, r.hint);
    }
}

// The decision rests on the program's name, without folder, letter case or ".exe": CSC.EXE is
// recognised as a C# compiler. A known compiler of another language is refused, an unknown name is
// let through.
TEST(CompileCommand, NoCompilerOrOneOfAnotherLanguageIsRefusedBeforeTheStart)
{
    struct Row {
        TTargetLanguage language;
        std::string program;
        std::string message; // empty: it may start
    };
    // The names in brackets stand in the order in which detection prefers them, for example vbnc
    // before vbc.
    const Row rows[] = {
        {TTargetLanguage::CSharp, "", "Kompilierung nicht möglich: Es wurde kein Compiler angegeben."},
        {TTargetLanguage::CSharp, "/usr/bin/javac",
         "Kompilierung nicht möglich: \"/usr/bin/javac\" ist der Java-Compiler, kein C#-Compiler (erwartet: csc, mcs). "
         "Bitte den Pfad in \"Compiler > Einstellungen\" prüfen."},
        {TTargetLanguage::Java, "C:\\Windows\\Microsoft.NET\\Framework\\v2.0\\CSC.EXE",
         "Kompilierung nicht möglich: \"C:\\Windows\\Microsoft.NET\\Framework\\v2.0\\CSC.EXE\" ist der C#-Compiler, "
         "kein Java-Compiler (erwartet: javac). Bitte den Pfad in \"Compiler > Einstellungen\" prüfen."},
        {TTargetLanguage::VBNet, "/usr/bin/mcs",
         "Kompilierung nicht möglich: \"/usr/bin/mcs\" ist der C#-Compiler, kein Visual Basic .NET-Compiler "
         "(erwartet: vbnc, vbc). Bitte den Pfad in \"Compiler > Einstellungen\" prüfen."},
        {TTargetLanguage::Java, "/usr/bin/g++",
         "Kompilierung nicht möglich: \"/usr/bin/g++\" ist der C++-Compiler, kein Java-Compiler (erwartet: javac). "
         "Bitte den Pfad in \"Compiler > Einstellungen\" prüfen."},
        {TTargetLanguage::Cpp, "/usr/bin/javac",
         "Kompilierung nicht möglich: \"/usr/bin/javac\" ist der Java-Compiler, kein C++-Compiler (erwartet: g++, "
         "clang++, c++). Bitte den Pfad in \"Compiler > Einstellungen\" prüfen."},
        {TTargetLanguage::CSharp, "/usr/bin/mcs", ""},
        {TTargetLanguage::Java, "/opt/jdk/bin/javac.exe", ""},
        {TTargetLanguage::Cpp, "/usr/bin/clang++", ""},
        {TTargetLanguage::Cpp, "/usr/bin/x86_64-linux-gnu-g++-14", ""},
        {TTargetLanguage::CSharp, "/opt/mono/bin/mein-compiler", ""}, // a name of no known compiler is the user's choice
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.program);
        // Neither the program nor the class file has to exist for this check, so the rows give the
        // same result on a machine without compilers.
        const auto plan =
            planCompile(r.language, r.program, (fs::temp_directory_path() / "zentaric-kein-ausgang").string(),
                        TPlatform::Other);
        ASSERT_TRUE(plan.has_value());
        const auto refused = refuseBeforeStart(*plan);
        EXPECT_EQ(refused.has_value(), !r.message.empty());
        // The texts are compared only if there is a refusal; for a program that may start, the
        // check above is the whole test.
        if (refused) {
            EXPECT_FALSE(refused->success);
            EXPECT_EQ(refused->caption, "Hinweis");
            EXPECT_EQ(refused->message, r.message);
        }
    }
}

// judgeCompile relies on the output file being there. A file left by an earlier run would let a
// compile that wrote nothing pass as a success, so it has to go first.
TEST(CompileCommand, StaleOutputIsRemovedBeforeTheStart)
{
    const fs::path dir = fs::temp_directory_path() / "zentaric-stale";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TCompilePlan plan;
    plan.outputFile = (dir / "Kunde.cs.dll").string();

    EXPECT_EQ(removeStaleOutput(plan), std::nullopt); // nothing there
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is removed.
    std::ofstream(plan.outputFile) << "old";
    EXPECT_EQ(removeStaleOutput(plan), std::nullopt);
    EXPECT_FALSE(fs::exists(plan.outputFile));

    // A folder in the output file's place cannot be removed: compiling does not start.
    fs::create_directories(dir / "Kunde.cs.dll" / "inside");
    // The inner folder matters: an empty folder could be deleted like a file, while one with
    // content makes the removal fail with "Directory not empty".
    const auto refused = removeStaleOutput(plan);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->details, "Die Ausgabedatei \"" + plan.outputFile +
                                    "\" eines früheren Laufs kann nicht gelöscht werden. Directory not empty");
    fs::remove_all(dir);
}

// The folder of a compile's own output is made before the start, with the folders above it; a file in
// its place stops the compile with the reason.
TEST(CompileCommand, OutputFolderIsMadeBeforeTheStart)
{
    zentaric_test::TempFolder temp;
    // The folder "neu" does not exist yet, so two levels have to be created: "neu" and
    // "Kunde.pas.units" inside it.
    auto plan = planCompile(TTargetLanguage::Delphi7, "/usr/bin/fpc", (temp.path() / "neu" / "Kunde.pas").string(),
                            TPlatform::Other);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(refuseBeforeStart(*plan), std::nullopt);
    EXPECT_TRUE(fs::is_directory(temp.path() / "neu" / "Kunde.pas.units"));
    EXPECT_EQ(refuseBeforeStart(*plan), std::nullopt); // made already: nothing to do

    // A plain file now stands where the path needs a folder, so nothing can be created below it.
    std::ofstream(temp.path() / "Datei") << "x";
    plan = planCompile(TTargetLanguage::Delphi7, "/usr/bin/fpc", (temp.path() / "Datei" / "Kunde.pas").string(),
                       TPlatform::Other);
    const auto refused = refuseBeforeStart(*plan);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->success);
    // The message is the usual failure text; the actual reason is in the details, with the
    // system's own wording at the end.
    EXPECT_EQ(refused->message, "Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und versuchen "
                                "es erneut.");
    EXPECT_EQ(refused->details, "Der Ordner \"" + plan->outputFolder +
                                    "\" für die Ausgabe des Compilers kann nicht angelegt werden. Not a directory");
}

// The command line reads the file where the designer writes it: the folder XDG_CONFIG_HOME names
// when it is an absolute path, else .config in the home folder.
TEST(SettingsFile, LivesInTheUsersConfigurationFolder)
{
    // Copies the text at once, because the pointer from getenv may become invalid when the
    // variable is changed. An unset variable gives nullopt and so stays distinct from an empty
    // one.
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // Counterpart of saved: nullopt removes the variable, and any text, even an empty one, sets
    // it.
    const auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    // Both variables are read before the first row changes them, so the original state can be put
    // back.
    const std::optional<std::string> config = saved("XDG_CONFIG_HOME");
    const std::optional<std::string> home = saved("HOME");
    // The home folder from the user database, expected where HOME gives no absolute path; it
    // differs from machine to machine and cannot be written into the table.
    const std::string account = ::getpwuid(::getuid())->pw_dir;
    struct Row {
        std::optional<std::string> config;
        std::optional<std::string> home;
        std::string file;
    };
    // An empty XDG_CONFIG_HOME and the relative "konfig" are passed over like an unset one. HOME
    // is treated alike: unset or "relativ" leads to the account's folder.
    const Row rows[] = {
        {"/srv/konfig", "/home/anna", "/srv/konfig/Zentaric/Zentaric.conf"},
        {std::nullopt, "/home/anna", "/home/anna/.config/Zentaric/Zentaric.conf"},
        {"", "/home/anna", "/home/anna/.config/Zentaric/Zentaric.conf"},
        {"konfig", "/home/anna", "/home/anna/.config/Zentaric/Zentaric.conf"},
        {std::nullopt, std::nullopt, account + "/.config/Zentaric/Zentaric.conf"},
        {std::nullopt, "relativ", account + "/.config/Zentaric/Zentaric.conf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        put("XDG_CONFIG_HOME", row.config);
        put("HOME", row.home);
        EXPECT_EQ(userSettingsFile(), row.file);
    }
    // The environment belongs to the whole process, so later tests would see the last row's
    // values. The loop uses EXPECT, which does not leave the test on a failure, so these lines are
    // still reached.
    put("XDG_CONFIG_HOME", config);
    put("HOME", home);
}

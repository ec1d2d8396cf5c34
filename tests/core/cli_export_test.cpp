// zentaric-cli export and compile: the class file the export writes and what compiling it reports.

#include "CliFixture.h"

#include <sys/stat.h>

using namespace zentaric;
using namespace zentaric::testing_cli;

namespace {

// Expected on standard error once the class file is written, even if compiling then fails, so that
// standard output begins with the bare path.
const std::string kSaved = "Klasse wurde erfolgreich gespeichert.\n";
// This line or kFailed closes the report on standard output once a compiler has run; a refusal
// before that prints neither.
const std::string kSucceeded = "Kompilierung erfolgreich!\n";
const std::string kFailed =
    "Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und versuchen es erneut.\n";

// The design for C# and Visual Basic .NET. The parameters land unchanged in the only method, so
// "int ," yields a class file that the compiler rejects.
std::string classBody(const std::string& parameters = "")
{
    // The name is cut after \xDF because the "e" is a hex digit and would otherwise belong to the
    // escape.
    return "<Klassenname>Kunde</Klassenname>\n<Namespace>Firma</Namespace>\n"
           "<imports><using>System</using></imports>\n"
           "<Eigenschaften><Eigenschaft><Name>Gr\xF6\xDF" "e</Name><AccessLevel>String</AccessLevel>"
           "<Datentyp>schreiben/lesen</Datentyp></Eigenschaft></Eigenschaften>\n"
           "<Methoden><Methode><Name>Speichern</Name><AccessLevel>public</AccessLevel><Return>kein</Return>"
           "<Parameters>" + parameters + "</Parameters></Methode></Methoden>\n";
}

// Java takes no using lines.
std::string javaBody(const std::string& parameters = "")
{
    return "<Klassenname>Kunde</Klassenname>\n"
           "<Eigenschaften><Eigenschaft><Name>Gr\xF6\xDF" "e</Name><AccessLevel>String</AccessLevel>"
           "<Datentyp>schreiben/lesen</Datentyp></Eigenschaft></Eigenschaften>\n"
           "<Methoden><Methode><Name>Speichern</Name><AccessLevel>public</AccessLevel><Return>kein</Return>"
           "<Parameters>" + parameters + "</Parameters></Methode></Methoden>\n";
}

// A property named with umlauts, which GCC reads right only when told the code page.
std::string cppBody(const std::string& parameters = "")
{
    // The property's type is copied into the class file, so it has to be a C++ type; the String of
    // the other designs would not compile.
    return "<Klassenname>Kunde</Klassenname>\n<Namespace>Firma</Namespace>\n"
           "<imports><using>vector</using></imports>\n"
           "<Eigenschaften><Eigenschaft><Name>Gr\xF6\xDF" "e</Name><AccessLevel>std::string</AccessLevel>"
           "<Datentyp>schreiben/lesen</Datentyp></Eigenschaft></Eigenschaften>\n"
           "<Methoden><Methode><Name>Speichern</Name><AccessLevel>public</AccessLevel><Return>kein</Return>"
           "<Parameters>" + parameters + "</Parameters></Methode></Methoden>\n";
}

// Pascal identifiers are ASCII.
std::string delphiBody(const std::string& parameters = "")
{
    // The class is TKunde, not Kunde: the compile test names the unit Kunde, and a unit's own name
    // is already taken among the identifiers declared in it.
    return "<Klassenname>TKunde</Klassenname>\n"
           "<Eigenschaften><Eigenschaft><Name>Name</Name><AccessLevel>String</AccessLevel>"
           "<Datentyp>schreiben/lesen</Datentyp></Eigenschaft></Eigenschaften>\n"
           "<Methoden><Methode><Name>Speichern</Name><AccessLevel>public</AccessLevel><Return>kein</Return>"
           "<Parameters>" + parameters + "</Parameters></Methode></Methoden>\n";
}

// The class file's lines, each ended by CR LF.
std::string crlf(std::initializer_list<const char*> lines)
{
    // The last line gets its CR LF too, so the results of two calls can be joined: {"a", ""} gives
    // "a", CR LF, CR LF.
    std::string bytes;
    for (const char* line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

// Adds scripts that play the compiler, and a settings folder inside the test folder. Each compile
// run passes settingsEnv(), since otherwise the settings of whoever runs the tests could choose
// the compiler or the time limit.
class CliExport : public Cli {
protected:
    // A stand-in compiler: records its arguments beside the source, then runs body. "$out" is the
    // output a real compiler of the language would write.
    std::string standIn(const std::string& body)
    {
        // The first loop leaves the last argument in src, so this fits only command lines that end
        // with the source file. The output is first guessed the Java way, Kunde.java giving
        // Kunde.class, and an /out: argument then replaces the guess. The arguments are recorded
        // before body runs, so "$src.args" exists even if body fails, and its absence shows that
        // the script was not started. Each call writes the same compiler.sh, so only the latest
        // body counts.
        const std::string path = file("compiler.sh", "#!/bin/sh\n"
                                                     "for a in \"$@\"; do src=\"$a\"; done\n"
                                                     "out=\"${src%java}class\"\n"
                                                     "for a in \"$@\"; do case \"$a\" in /out:*) out=\"${a#/out:}\";; "
                                                     "esac; done\n"
                                                     "printf '%s\\n' \"$@\" > \"$src.args\"\n" +
                                                         body);
        // Without the execute bit the program could not start the script.
        fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
        return path;
    }
    // The user's settings live in the test folder.
    std::string settingsEnv() const { return "XDG_CONFIG_HOME=" + quoted((dir_ / "config").string()); }
    // Builds the path only; whether a file exists there is up to the test.
    std::string target(const std::string& name) const { return (dir_ / name).string(); }
};

} // namespace

TEST_F(CliExport, ExportWritesTheClassFileAndPrintsThePath)
{
    // One property whose name the class file holds in its code page: ö and ß as one byte each.
    const auto design = [](const std::string& type) {
        // The type is a parameter because C++ needs std::string where the others take String. The
        // namespace shows up only in the C# and C++ files below.
        return "<Klassenname>Kunde</Klassenname>\n<Namespace>Firma</Namespace>\n"
               "<Eigenschaften><Eigenschaft><Name>H\xF6henma\xDF</Name><AccessLevel>" +
               type + "</AccessLevel><Datentyp>schreiben/lesen</Datentyp></Eigenschaft></Eigenschaften>\n";
    };
    // Each language's preset comment form unless --comments says otherwise: XML for C#, the normal
    // form for VB6 and Java, none for C++ and Delphi.
    const std::string csharpXml =
        crlf({"  ", "  ", "namespace Firma", "{", "    #region Enums", "", "    #endregion", "     ///<summary>",
              "    ///Kunde", "    ///</summary>", "      class Kunde", "    {", "    #region Structs", "",
              "    #endregion", "        private String fH\xF6henma\xDF ;", "    #region Properties",
              "     ///<summary>", "    ///H\xF6henma\xDF", "     ///</summary>", "     ///<returns></returns>",
              "        public String H\xF6henma\xDF", "        {", "            get", "            {",
              "                return fH\xF6henma\xDF;", "            }", "            set", "            {",
              "                fH\xF6henma\xDF = value;", "            }", "        }", "    #endregion", "    }",
              "}"});
    // The same class as csharpXml with other comments: one line replaces the three above the class
    // and one the four above the property. The uneven indentation is part of the expectation, as
    // whole files are compared.
    const std::string csharpNormal =
        crlf({"  ", "  ", "namespace Firma", "{", "    #region Enums", "", "    #endregion", "//---Kunde-----",
              "      class Kunde", "    {", "    #region Structs", "", "    #endregion",
              "        private String fH\xF6henma\xDF ;", "    #region Properties", "//---H\xF6henma\xDF-----",
              "        public String H\xF6henma\xDF", "        {", "            get", "            {",
              "                return fH\xF6henma\xDF;", "            }", "            set", "            {",
              "                fH\xF6henma\xDF = value;", "            }", "        }", "    #endregion", "    }",
              "}"});
    // The fourteen header lines of a VB6 class module, then the source.
    const std::string vb6 = crlf({"VERSION 1.0 CLASS",
                                  "BEGIN",
                                  "  MultiUse = -1",
                                  "  Persistable = 0",
                                  "  DataBindingBehavior = 0",
                                  "  DataSourceBehavior  = 0",
                                  "  MTSTransactionMode  = 0",
                                  "END",
                                  "Attribute VB_Name = \"Kunde\"",
                                  "Attribute VB_GlobalNameSpace = False",
                                  "Attribute VB_Creatable = True",
                                  "Attribute VB_PredeclaredId = False",
                                  "Attribute VB_Exposed = False",
                                  " ",
                                  "Option Explicit",
                                  "Dim strH\xF6henma\xDF As String",
                                  "'==============================",
                                  "'---Properties-----",
                                  "'-->H\xF6henma\xDF",
                                  "Public Property Let H\xF6henma\xDF(ByVal vNewValue As String)",
                                  "    strH\xF6henma\xDF = vNewValue",
                                  "End Property",
                                  "",
                                  "Public Property Get H\xF6henma\xDF() As String",
                                  "    H\xF6henma\xDF = strH\xF6henma\xDF",
                                  "End Property",
                                  "",
                                  "'==============================",
                                  "'---Methoden and Functions-----"});
    // Without comments the regions stay, even the empty ones. The field's prefix is strf here, but
    // str in the VB6 module.
    const std::string vbnetPlain =
        crlf({"  Class Kunde", "    #Region \"Enums\"", "", "    #End Region", "", "    #Region \"Structs\"", "",
              "    #End Region", "", "    Private strfH\xF6henma\xDF As String", "    #Region \"Properties\"",
              "    Public Property H\xF6henma\xDF() As String", "        Get", "            Return strfH\xF6henma\xDF",
              "        End Get", "        Set(ByVal value As String)", "            strfH\xF6henma\xDF = value",
              "        End Set", "    End Property", "    #End Region", "    #Region \"Methods\"", "    #End Region",
              "End Class"});
    // The unit is called Kern because of --unit, while the class keeps its name from the design.
    const std::string delphiKern =
        crlf({"unit Kern;", "    ", "    ", "interface", "    ", "  type", "    Kunde= class", "    private",
              "        fH\xF6henma\xDF: String;", "    public",
              "        property H\xF6henma\xDF: String read fH\xF6henma\xDF write fH\xF6henma\xDF;", "  end;",
              "implementation", "end."});
    // Java has no property syntax, so the property becomes a field with a Get and a Set method.
    // These are the names that check compares methods with.
    const std::string java =
        crlf({"class Kunde {", "    private String fH\xF6henma\xDF ;", "", "    //Eigenschaften", "    //H\xF6henma\xDF",
              "    public String GetH\xF6henma\xDF() {", "        return fH\xF6henma\xDF;", "    }", "",
              "    public void SetH\xF6henma\xDF(String value) {", "        fH\xF6henma\xDF = value;", "    }", "", "}"});
    // Each comment is passed either empty or as a whole line with its CR LF, so leaving it out
    // leaves no blank line behind.
    const auto cpp = [](const char* classComment, const char* propertyComment) {
        // The include guard is built from the class name in capitals. <string> is included
        // although the design lists no import.
        std::string bytes = crlf({"#ifndef KUNDE_H", "#define KUNDE_H", "", "#include <string>", "", "namespace Firma {", ""});
        bytes += classComment;
        bytes += crlf({"class Kunde", "{", "public:"});
        bytes += propertyComment;
        return bytes + crlf({"    std::string GetH\xF6henma\xDF() const { return fH\xF6henma\xDF; }",
                             "    void SetH\xF6henma\xDF(std::string value) { fH\xF6henma\xDF = value; }", "", "private:",
                             "    std::string fH\xF6henma\xDF{};", "};", "", "} // namespace Firma", "",
                             "#endif // KUNDE_H"});
    };

    // target is the name typed and written the name expected. "Kunde.CS" does not end in "cs", so
    // it becomes "Kunde.CS.cs"; "Kundecs" does, and stays as it is even without a dot.
    struct Case {
        int language;
        std::vector<std::string> options;
        std::string target;
        std::string written;
        std::string bytes;
    };
    // The target gets the language's extension unless it ends in it, compared exactly.
    const Case cases[] = {
        {2, {}, "Kunde", "Kunde.cs", csharpXml},
        {2, {"--comments", "normal"}, "Kunde.CS", "Kunde.CS.cs", csharpNormal},
        {2, {}, "Kundecs", "Kundecs", csharpXml},
        {0, {}, "Kunde", "Kunde.cls", vb6},
        {1, {"--comments", "none"}, "Kunde.vb", "Kunde.vb", vbnetPlain},
        {3, {"--unit", "Kern"}, "Kern", "Kern.pas", delphiKern},
        {6, {}, "Kunde.JAVA", "Kunde.JAVA.java", java},
        {7, {}, "Kunde", "Kunde.h", cpp("", "")},
        {7, {"--comments", "normal"}, "Kunde.H", "Kunde.H.h", cpp("// Kunde\r\n", "    // H\xF6henma\xDF\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Options stand between the command and its two positional arguments, the document and the
        // target.
        std::vector<std::string> args{"export"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(file("k.ztc", document(c.language, design(c.language == 7 ? "std::string" : "String"))));
        args.push_back(target(c.target));
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, kSaved);
        // Standard output holds the path and nothing else, with the extension added, so a script
        // can take it over directly.
        EXPECT_EQ(r.out, target(c.written) + "\n");
        // Compares bytes, so a change of line ends, of trailing spaces or of the code page fails
        // here.
        EXPECT_EQ(readFile(target(c.written)), c.bytes);
    }
}

// Runs both commands on the same failures: compile exports first, so it has to stop with the
// export's message and never reach a compiler.
TEST_F(CliExport, ExportFailuresWriteNothingAndPrintNoPath)
{
    // A plain file used below as if it were a folder, which makes the system refuse to create
    // anything under it.
    file("regular", "x");
    // The arrow is written as a character reference because ISO-8859-1 has no byte for it. Reading
    // the document therefore works, and only saving in code page 1252 fails.
    const std::string arrow = document(2, "<Klassenname>Kunde&#x2192;</Klassenname>\n");
    struct Case {
        std::string document;
        std::string target;
        std::string err;
    };
    const Case cases[] = {
        {document(2, classBody()), target("regular") + "/Kunde",
         "Datei \"" + target("regular") + "/Kunde.cs\" kann nicht erstellt werden. Not a directory\n"},
        // Line 9 is the class comment's name line: the default comments are XML, below the empty
        // enumeration region.
        {arrow, target("Kunde"),
         "Die Klasse wurde nicht exportiert: Das Zeichen \"→\" (U+2192) in Zeile 9 kann in der "
         "Windows-Codepage 1252 nicht gespeichert werden.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        for (const char* command : {"export", "compile"}) {
            const CliRun r = run({command, file("k.ztc", c.document), c.target}, settingsEnv());
            EXPECT_EQ(r.exitCode, 1);
            // No path on standard output means that there is no file, which is what a calling
            // script relies on.
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, c.err);
        }
    }
    // Checked after the arrow case, whose target would be this file: the export must not leave a
    // partly written one behind.
    EXPECT_FALSE(fs::exists(target("Kunde.cs")));
}

TEST_F(CliExport, CompileWithAStandInCompiler)
{
    struct Case {
        int language;
        std::string script;
        int exitCode;
        std::string args;   // as the stand-in received them, one a line; {src} is the file written
        std::string report; // after the path, {out} being the output file
    };
    // Success needs both an exit code of 0 and an output file. The script that ends with 3 fails
    // on the first, and the one that only says "exit 0" fails on the second. An empty file is
    // enough. What the compiler writes to standard error, such as "kaputt", appears on standard
    // output with the rest of the report.
    const Case cases[] = {
        {2, "echo 'stand-in: ok'; : > \"$out\"\n", 0, "-codepage:1252\n/target:library\n/out:{src}.dll\n{src}\n",
         "stand-in: ok\n" + kSucceeded},
        {1, ": > \"$out\"\n", 0,
         "-codepage:1252\n/target:library\n/imports:Microsoft.VisualBasic,System\n/out:{src}.dll\n{src}\n", kSucceeded},
        {6, ": > \"$out\"\n", 0, "-encoding\nwindows-1252\n{src}\n", kSucceeded},
        {2, "echo kaputt >&2; exit 3\n", 1, "-codepage:1252\n/target:library\n/out:{src}.dll\n{src}\n",
         "kaputt\nDer Compiler endete mit dem Code 3.\n" + kFailed},
        {6, "exit 0\n", 1, "-encoding\nwindows-1252\n{src}\n",
         "Die Ausgabedatei \"{out}\" wurde nicht erzeugt.\n" + kFailed},
    };
    // Replaces each placeholder until none is left, so "/out:{src}.dll" becomes "/out:" with the
    // full path of Kunde.cs.dll. The search starts from the front each time, so a value must not
    // contain its own placeholder, or the loop would not end.
    const auto filled = [](std::string text, const std::string& src, const std::string& out) {
        for (const auto& [key, value] : {std::pair{std::string("{src}"), src}, std::pair{std::string("{out}"), out}})
            for (std::size_t at; (at = text.find(key)) != std::string::npos;)
                text.replace(at, key.size(), value);
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const std::string doc = file("k.ztc", document(c.language, c.language == 6 ? javaBody() : classBody()));
        const std::string src = target(c.language == 6 ? "Kunde.java" : c.language == 1 ? "Kunde.vb" : "Kunde.cs");
        // Java names the output after the class and drops the source's extension; the .NET
        // compilers get a name that adds .dll to the whole source name, as in Kunde.cs.dll.
        const std::string out = c.language == 6 ? target("Kunde.class") : src + ".dll";
        // Cases share output names. The Kunde.class of the third case would otherwise still be
        // there in the fifth, which expects that no output was made.
        fs::remove(out);
        const CliRun r = run({"compile", "--compiler", standIn(c.script), doc, target("Kunde")}, settingsEnv());
        EXPECT_EQ(r.exitCode, c.exitCode);
        // The class file was saved in the failing cases too, so the message is the same for all.
        EXPECT_EQ(r.err, kSaved);
        EXPECT_EQ(r.out, src + "\n" + filled(c.report, src, out));
        EXPECT_EQ(readFile(src + ".args"), filled(c.args, src, out));
    }
}

// A mailed document whose imports or namespace would make the compiler read a file of the machine
// is exported but not compiled: the stand-in never starts. check reports the same finding.
TEST_F(CliExport, CompileRefusesImportsAndNamespacesThatAreNoNames)
{
    // The property must bring no finding of its own in the languages used, because check is
    // expected to print exactly one line.
    const std::string member = "<Eigenschaften><Eigenschaft><Name>Name</Name><AccessLevel>int</AccessLevel>"
                               "<Datentyp>lesen</Datentyp></Eigenschaft></Eigenschaften>\n";
    // Both values go in unescaped: angle brackets have to come as entities, while a line break may
    // stand as it is.
    const auto body = [&](const std::string& nameSpace, const std::string& import) {
        return "<Klassenname>Kunde</Klassenname>\n<Namespace>" + nameSpace + "</Namespace>\n<imports><using>" +
               import + "</using></imports>\n" + member;
    };
    struct Case {
        int language;
        std::string body;
        std::string source; // the class file exported
        std::string finding;
    };
    const std::string header = "ist kein gültiger Header-Name (<Name> oder \"Name\", relativ, ohne \"..\" und "
                               "Steuerzeichen).";
    const Case cases[] = {
        {7, body("Firma", "\"/etc/shadow\""), "Kunde.h", "Import 1: \"\"/etc/shadow\"\" " + header},
        {7, body("Firma", "&lt;/dev/zero&gt;"), "Kunde.h", "Import 1: \"</dev/zero>\" " + header},
        {7, body("Firma", "\"../../etc/passwd\""), "Kunde.h", "Import 1: \"\"../../etc/passwd\"\" " + header},
        {7, body("Firma {\n#include \"/etc/shadow\"\nnamespace X", "vector"), "Kunde.h",
         "Namespace: \"Firma {\uFFFD#include \"/etc/shadow\"\uFFFDnamespace X\" ist kein gültiger Namespace in C++."},
        {2, body("Firma", "System;\n#error x"), "Kunde.cs",
         "Import 1: \"System;\uFFFD#error x\" ist kein gültiger Import in C# für Framework 1.0 - 3.5."},
        {6, body("", "java.util.*;\nimport x"), "Kunde.java",
         "Import 1: \"java.util.*;\uFFFDimport x\" ist kein gültiger Import in Java."},
        {1, body("", "System\nPublic Class X"), "Kunde.vb",
         "Import 1: \"System\uFFFDPublic Class X\" ist kein gültiger Import in Visual Basic .Net."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finding);
        const std::string doc = file("k.ztc", document(c.language, c.body));
        const std::string src = target(c.source);
        // Several cases share Kunde.h; a record left by one of them would make the later ones fail
        // as well.
        fs::remove(src + ".args");
        // The script would create the output and succeed, so if it were started, the exit code
        // would give it away too.
        const CliRun r = run({"compile", "--compiler", standIn(": > \"$out\"\n"), doc, target("Kunde")}, settingsEnv());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, kSaved + "Kompilierung nicht möglich: " + c.finding + "\n");
        // The path is printed because the export itself went through. No verdict follows, as
        // nothing was compiled.
        EXPECT_EQ(r.out, src + "\n");
        EXPECT_FALSE(fs::exists(src + ".args")) << "the compiler ran";

        // check prints the same sentence without the prefix and on standard output, so the reason
        // for a refusal can be seen without exporting.
        const CliRun checked = run({"check", doc});
        EXPECT_EQ(checked.exitCode, 1);
        EXPECT_EQ(checked.out, c.finding + "\n");
    }
}

// A C++ compiler whose name does not tell is asked for its version; a clang is not told the code page.
TEST_F(CliExport, CppCompilerIsAskedWhatItIsWhenItsNameDoesNotTell)
{
    // charset carries its own line end, so that an empty one adds no blank line to the expected
    // arguments.
    struct Case {
        std::string version;
        std::string charset; // the argument before "-c", if any
    };
    const Case cases[] = {
        {"Debian clang version 19.1.7", ""},
        {"cc (GCC) 14.2.0\nCopyright (C) 2024 Free Software Foundation, Inc.", "-finput-charset=CP1252\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The name cc-wrapper fits neither compiler, which forces the question. The --version call
        // exits before anything is recorded, so args.txt holds the compile call alone. The C++
        // command line ends with the output file instead of the source, hence a script of its own.
        // The version text stands in single quotes and must not contain one.
        const std::string compiler = file("cc-wrapper", "#!/bin/sh\n"
                                                        "if [ \"$1\" = --version ]; then printf '%s\\n' '" +
                                                            c.version +
                                                            "'; exit 0; fi\n"
                                                            "printf '%s\\n' \"$@\" > '" +
                                                            target("args.txt") + "'\n"
                                                            "for a in \"$@\"; do out=\"$a\"; done\n"
                                                            ": > \"$out\"\n");
        fs::permissions(compiler, fs::perms::owner_exec, fs::perm_options::add);
        const std::string src = target("Kunde.h");
        const CliRun r = run({"compile", "--compiler", compiler, file("k.ztc", document(7, cppBody())), target("Kunde")},
                             settingsEnv());
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out, src + "\n" + kSucceeded);
        // "-x c++" is needed because the class file ends in .h, which GCC would otherwise take for
        // a header to precompile instead of a source to turn into an object file.
        const std::string args = "-std=c++17\n-Wall\n-Wextra\n-Wno-unused-parameter\n" + c.charset + "-c\n-x\nc++\n" +
                                 src + "\n-o\n" + src + ".o\n";
        EXPECT_EQ(readFile(target("args.txt")), args);
        // Otherwise the second case could read the arguments of the first if its own script did
        // not run.
        fs::remove(target("args.txt"));
    }
}

TEST_F(CliExport, CompileStopsAfterTheTimeLimitOfTheSettings)
{
    fs::create_directories(dir_ / "config" / "Zentaric");
    // The stream is a temporary and closes at the end of the statement, so the settings are
    // complete on disk before the program starts.
    std::ofstream(dir_ / "config" / "Zentaric" / "Zentaric.conf") << "[General]\nCompile_TimeLimit=1\n";
    const std::string doc = file("k.ztc", document(2, classBody()));
    // The output file is made before the wait, so the run fails because of the time limit and not
    // for a missing file. exec puts sleep in place of the shell, so that stopping the started
    // process stops the sleep itself and leaves no child running.
    const CliRun r =
        run({"compile", "--compiler", standIn(": > \"$out\"; exec sleep 600\n"), doc, target("Kunde")}, settingsEnv());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, target("Kunde.cs") + "\nDer Compiler lief nach 1 s noch und wurde abgebrochen.\n" + kFailed);
}

TEST_F(CliExport, CompileRefusals)
{
    const std::string csharp = file("cs.ztc", document(2, classBody()));
    struct Case {
        std::vector<std::string> args;
        std::string env;
        std::string out;
        std::string err;
    };
    // Each case exports the file and is then refused without a verdict. VB6 is refused although a
    // compiler is given. The empty --compiler keeps the machine's PATH, so the answer has to be
    // the same whether or not a compiler is installed there.
    const Case cases[] = {
        {{"compile", "--compiler", "/bin/true", file("vb6.ztc", document(0, classBody())), target("Kunde")}, "",
         target("Kunde.cls") + "\n", kSaved + "Kompiliert werden können nur Visual Basic .NET, C#, Delphi, Java und C++.\n"},
        {{"compile", csharp, target("Kunde")}, "PATH=/nonexistent", target("Kunde.cs") + "\n",
         kSaved + "Kein Compiler für diese Sprache gefunden. Bitte mit --compiler angeben.\n"},
        {{"compile", "--compiler", "", csharp, target("Kunde")}, "", target("Kunde.cs") + "\n",
         kSaved + "Kein Compiler für diese Sprache gefunden. Bitte mit --compiler angeben.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        // The text goes in front of the command line as shell assignments, so a second one has to
        // be set off by a space.
        const CliRun r = run(c.args, settingsEnv() + (c.env.empty() ? "" : " " + c.env));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }

    const CliRun missing = run({"compile", "--compiler", target("fehlt"), csharp, target("Kunde")}, settingsEnv());
    EXPECT_EQ(missing.exitCode, 1);
    // Only the beginning and the end of the output are compared, which leaves the system's own
    // reason between them open.
    const std::string prefix = target("Kunde.cs") + "\nDer Compiler \"" + target("fehlt") +
                               "\" konnte nicht gestartet werden. ";
    EXPECT_EQ(missing.out.substr(0, prefix.size()), prefix);
    const std::string notStarted =
        "Kompilierung nicht möglich: Der Compiler \"" + target("fehlt") + "\" konnte nicht gestartet werden.\n";
    EXPECT_EQ(missing.out.substr(missing.out.size() - notStarted.size()), notStarted);

    // The missing code page is named on stderr, below the compiler's own words on stdout.
    const std::string standIn = target("mcs-ohne-codepage.sh");
    // standIn is the local path here and hides the fixture's method of that name. This script
    // records no arguments; it only prints the C# error and fails.
    std::ofstream(standIn) << "#!/bin/sh\necho \"error CS2016: Code page '1252' is invalid or not installed\"\nexit 1\n";
    fs::permissions(standIn, fs::perms::owner_exec, fs::perm_options::add);
    const CliRun codePage = run({"compile", "--compiler", standIn, csharp, target("Kunde")}, settingsEnv());
    EXPECT_EQ(codePage.exitCode, 1);
    // The compiler's line is passed on unchanged, followed by its exit code and the verdict; the
    // explanation goes to standard error.
    EXPECT_EQ(codePage.out, target("Kunde.cs") + "\nerror CS2016: Code page '1252' is invalid or not installed\n"
                                                 "Der Compiler endete mit dem Code 1.\n" + kFailed);
    // The compiler's message names no file: it has no place in the design.
    EXPECT_EQ(codePage.err, kSaved + "Ohne Ort: Fehler: Code page '1252' is invalid or not installed\n"
                                     "Dem C#-Compiler fehlt die Codepage 1252 (Debian: Paket libmono-i18n-west4.0-cil).\n");
}

// Needs a Java, a C#, a C++ and a Free Pascal compiler that the program can find by itself.
// Nothing is skipped, so a machine that lacks one fails its cases.
TEST_F(CliExport, CompileWithTheCompilersOfThisMachine)
{
    struct Case {
        int language;
        std::string body;
        bool success;
        std::string output;   // the file that has to exist afterwards, or not
        std::string compiler; // what the compiler's own message holds
    };
    // Broken parameters are the only difference between a failing case and its working twin, so
    // the failure has to come from them. The three Delphi languages are expected to yield the same
    // unit file.
    const Case cases[] = {
        {6, javaBody(), true, "Kunde.class", ""},
        {2, classBody(), true, "Kunde.cs.dll", ""},
        {6, javaBody("int ,"), false, "Kunde.class", "error:"},
        {2, classBody("int ,"), false, "Kunde.cs.dll", "error CS"},
        {7, cppBody(), true, "Kunde.h.o", ""},
        {7, cppBody("int ,"), false, "Kunde.h.o", "error:"},
        // Free Pascal in Delphi mode, the unit named as its file.
        {3, delphiBody(), true, "Kunde.pas.units/Kunde.ppu", ""},
        {4, delphiBody(), true, "Kunde.pas.units/Kunde.ppu", ""},
        {5, delphiBody(), true, "Kunde.pas.units/Kunde.ppu", ""},
        {3, delphiBody("a: Integer;;"), false, "Kunde.pas.units/Kunde.ppu", "Error:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.output + (c.success ? " compiles" : " fails"));
        // A failing case shares its output name with the working one before it, for example
        // Kunde.class, and that file would contradict the last check.
        fs::remove(target(c.output));
        // --unit is passed for every language, though only the Pascal cases need it.
        const CliRun r = run({"compile", "--unit", "Kunde", file("k.ztc", document(c.language, c.body)),
                              target("Kunde")},
                             settingsEnv());
        EXPECT_EQ(r.exitCode, c.success ? 0 : 1);
        // Each of the compiler's messages on standard error at its place: the broken parameters are
        // the method's.
        if (c.success)
            EXPECT_EQ(r.err, kSaved);
        else
            EXPECT_TRUE(r.err.starts_with(kSaved + "Methode 1: ")) << r.err;
        const std::string verdict = c.success ? kSucceeded : kFailed;
        // Stops the test if the output is too short, because the subtraction below would wrap
        // around and substr would throw.
        ASSERT_GE(r.out.size(), verdict.size());
        // Only the end is compared, since what the compilers print before the verdict differs
        // between machines and versions.
        EXPECT_EQ(r.out.substr(r.out.size() - verdict.size()), verdict) << r.out;
        // The working cases leave the text empty, and an empty text is found in any output, so
        // this checks the failing cases alone.
        EXPECT_NE(r.out.find(c.compiler), std::string::npos) << r.out;
        EXPECT_EQ(fs::exists(target(c.output)), c.success);
    }
}

// A typed target that begins with "@" or "-" would reach the compiler as a file of options or as
// an option: the compiler gets the class file as a full path, whatever was typed.
TEST_F(CliExport, CompilerGetsTheClassFileAsAFullPath)
{
    // What the names would make a compiler read, if it took them for options.
    file("argfile.java", "-processorpath /tmp/boese -processor Boese\n");
    // This file and the one above are bait: a compiler given "@resp.cs" as typed would read its
    // options from resp.cs. The export writes to a different file, whose name includes the "@".
    file("resp.cs", "/out:/tmp/boese.dll /recurse:*.cs\n");
    struct Case {
        int language;
        std::string typed;
        std::string args; // {src}: the full path of the file written
    };
    // The typed names already end in their extension, so nothing is added. The program itself must
    // also take "-recurse:*.cs" for the target and not for an option of its own.
    const Case cases[] = {
        {6, "@argfile.java", "-encoding\nwindows-1252\n{src}\n"},
        {2, "@resp.cs", "-codepage:1252\n/target:library\n/out:{src}.dll\n{src}\n"},
        {2, "-recurse:*.cs", "-codepage:1252\n/target:library\n/out:{src}.dll\n{src}\n"},
        {1, "-out:x.vb", "-codepage:1252\n/target:library\n/imports:Microsoft.VisualBasic,System\n/out:{src}.dll\n{src}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string doc = file("k.ztc", document(c.language, c.language == 6 ? javaBody() : classBody()));
        const std::string src = target(c.typed);
        // The typed name is relative, so the program is started in the test folder; src above is
        // the full path that results.
        const CliRun r = run({"compile", "--compiler", standIn(": > \"$out\"\n"), doc, c.typed},
                             "cd " + quoted(dir_.string()) + " && " + settingsEnv());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::string args = c.args;
        // 5 is the length of "{src}". The C# and Visual Basic lines contain it twice, hence the
        // loop.
        for (std::size_t at; (at = args.find("{src}")) != std::string::npos;)
            args.replace(at, 5, src);
        EXPECT_EQ(readFile(src + ".args"), args);
    }
}

TEST_F(CliExport, CompileTakesThePerUserCompilerSettingLikeTheDesigner)
{
    const std::string doc = file("k.ztc", document(2, classBody()));
    // The message tells which compiler ran: this text comes from the one in the settings.
    const std::string setting = standIn("echo 'aus den Einstellungen'; : > \"$out\"\n");
    fs::create_directories(dir_ / "config" / "Zentaric");
    std::ofstream(dir_ / "config" / "Zentaric" / "Zentaric.conf") << "[General]\nCS_Compiler=" << setting << "\n";
    // Detection would find another compiler first.
    fs::create_directories(dir_ / "bin");
    const std::string detected = (dir_ / "bin" / "mcs").string();
    // The rival has a name that detection looks for and prints "erkannt". It makes no output file,
    // so choosing it would change both the text and the verdict.
    std::ofstream(detected) << "#!/bin/sh\necho erkannt\n";
    fs::permissions(detected, fs::perms::owner_exec, fs::perm_options::add);

    // PATH holds only the rival's folder. The script from the settings still works, as it is named
    // by its full path and uses only commands built into the usual sh.
    const CliRun r = run({"compile", doc, target("Kunde")}, settingsEnv() + " PATH=" + quoted((dir_ / "bin").string()));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, target("Kunde.cs") + "\naus den Einstellungen\n" + kSucceeded);
}

// A compiler named without a folder, given or in the settings, is looked for in the absolute
// folders of PATH only: one planted in the current folder or below a relative PATH entry never runs.
TEST_F(CliExport, BareCompilerNamesAreLookedForInAbsoluteSearchPathFolders)
{
    const std::string doc = file("k.ztc", document(2, classBody()));
    for (const char* folder : {".", "rel", "bin"}) {
        fs::create_directories(dir_ / folder);
        const bool real = std::string(folder) == "bin";
        // Both kinds of script create the output and succeed, so only the printed word tells
        // whether the right one ran.
        const std::string mcs = file(std::string(folder) + "/mcs", std::string("#!/bin/sh\necho ") +
                                                                     (real ? "richtig" : "untergeschoben") +
                                                                     "\nfor a in \"$@\"; do case \"$a\" in /out:*) "
                                                                     ": > \"${a#/out:}\";; esac; done\n");
        fs::permissions(mcs, fs::perms::owner_exec, fs::perm_options::add);
    }
    fs::create_directories(dir_ / "config" / "Zentaric");
    // The setting is a bare name too, so the cases without --compiler go through the same search.
    std::ofstream(dir_ / "config" / "Zentaric" / "Zentaric.conf") << "[General]\nCS_Compiler=mcs\n";
    // Each case adds its folder after the colon. The current folder and rel come first, so an
    // ordinary search of PATH would find one of the planted scripts before the one in bin.
    const std::string inFolder = "cd " + quoted(dir_.string()) + " && " + settingsEnv() + " PATH=.:rel:";
    const std::string found = target("Kunde.cs") + "\nrichtig\n" + kSucceeded;
    // The system's "No such file or directory" is expected although two files named mcs lie within
    // reach, because relative entries do not count.
    const std::string notFound = target("Kunde.cs") +
                                 "\nDer Compiler \"mcs\" konnte nicht gestartet werden. No such file or directory\n"
                                 "Kompilierung nicht möglich: Der Compiler \"mcs\" konnte nicht gestartet werden.\n";
    struct Case {
        std::vector<std::string> options;
        std::string path;
        int exitCode;
        std::string out;
    };
    // Each way of naming the compiler is tried once with the absolute folder in PATH and once
    // without it.
    const Case cases[] = {
        {{"--compiler", "mcs"}, quoted((dir_ / "bin").string()), 0, found},
        {{}, quoted((dir_ / "bin").string()), 0, found},
        {{"--compiler", "mcs"}, "/nonexistent", 1, notFound},
        {{}, "/nonexistent", 1, notFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.options) + c.path);
        std::vector<std::string> args{"compile"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {doc, target("Kunde")});
        const CliRun r = run(args, inFolder + c.path);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// A settings file that is a pipe would block reading, a huge one fill the memory: both are refused
// with a message, and compiling goes on with the given compiler and the default time limit.
TEST_F(CliExport, UnusableSettingsFileIsReportedAndCompilingGoesOn)
{
    const std::string doc = file("k.ztc", document(2, classBody()));
    const fs::path conf = dir_ / "config" / "Zentaric" / "Zentaric.conf";
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing. They return void,
        // which ASSERT_EQ requires.
        void (*make)(const fs::path& conf);
        std::string reason;
    };
    // The large file has 10 bytes of heading, 1048576 semicolons and a line end, 1048587 bytes in
    // all and so 11 over the limit.
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "ist keine gewöhnliche Datei; sie wird nicht gelesen und nicht geschrieben."},
        {"over 1 MiB", [](const fs::path& p) { std::ofstream(p) << "[General]\n" << std::string(1024 * 1024, ';') << "\n"; },
         "ist größer als 1 MiB; sie wird nicht gelesen und nicht geschrieben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pipe of the first case has to go: opening it for writing would block the second
        // case, as nobody reads from it.
        fs::remove_all(dir_ / "config");
        fs::create_directories(conf.parent_path());
        c.make(conf);
        // timeout starts a program and knows no shell assignments, so env sets the variable. If
        // the program did block on the pipe, timeout would end it after 60 s with another exit
        // code, and the test would fail instead of hanging.
        const CliRun r = run({"compile", "--compiler", standIn(": > \"$out\"\n"), doc, target("Kunde")},
                             "timeout 60 env " + settingsEnv());
        EXPECT_EQ(r.exitCode, 0);
        // The notice about the settings follows the saved message on standard error, leaving
        // standard output as in an ordinary successful run.
        EXPECT_EQ(r.err, kSaved + "Die Einstellungsdatei \"" + conf.string() + "\" " + c.reason + "\n");
        EXPECT_EQ(r.out, target("Kunde.cs") + "\n" + kSucceeded);
    }
}

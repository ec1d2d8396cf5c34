// Compiler output read into diagnostics. The lines of mcs, javac, g++, clang++ and fpc were printed
// by those compilers on Debian 12 (mcs 6.8, javac 17, g++ 12.2, clang++ 14, fpc 3.2.2) for small
// faulty files, some in a folder named "Mein Ordner (alt)"; the csc and dcc32 lines follow the
// forms their makers document (Microsoft's C# compiler messages, Embarcadero's Delphi compiler
// messages), as do the Windows drive paths, which no compiler here prints.

#include "compilers/Diagnostics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

using namespace zentaric;

namespace zentaric {

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// TDiagnostic. For a type without a printer it falls back to dumping the object's bytes, which
// says little about a failed comparison. It also serves each element when a whole vector is
// printed. The fields come in the order in which the expected rows list them, so a printed value
// can be held against a row directly; the severity appears as its number.
void PrintTo(const TDiagnostic& d, std::ostream* os)
{
    *os << "{" << static_cast<int>(d.severity) << ", \"" << d.file << "\", " << d.line << ", " << d.column << ", \""
        << d.code << "\", \"" << d.text << "\"}";
}

} // namespace zentaric

namespace {

// Short names keep an expected diagnostic on one line: severity, file, line, column, code, text. E
// also stands for what the compilers call fatal.
constexpr auto E = TSeverity::Error;
constexpr auto W = TSeverity::Warning;
// Besides notes, N is expected for the hints of the Pascal compilers, as there is no fourth
// severity in these tables.
constexpr auto N = TSeverity::Note;

// One piece of printed text and the diagnostics it must yield, in the order of its lines. An empty
// list means that the text holds no diagnostic at all.
struct Row {
    const char* output;
    std::vector<TDiagnostic> expected;
};

// Compares the complete list for each row, so a summary or source line wrongly taken for a message
// fails the row just as a lost message does. readDiagnostics is called without its second argument
// here; the test of cut output is the one that sets it.
void expectRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        // EXPECT_EQ lets the loop go on after a failure, and the trace tells which row it was.
        SCOPED_TRACE(row.output);
        EXPECT_EQ(readDiagnostics(row.output), row.expected);
    }
}

// The blanks and the "(alt)" are what matters in this path: a reader that took the first bracket
// for the place would cut the file name at "Mein Ordner ". It is a std::string so that kFolder +
// "Kunde.cs" joins the two.
const std::string kFolder = "/tmp/h4diag/Mein Ordner (alt)/";

} // namespace

TEST(Diagnostics, MonoAndMicrosoftCSharp)
{
    expectRows({
        {"/tmp/h4diag/Mein Ordner (alt)/Kunde.cs(6,25): error CS1519: Unexpected symbol `class' in class, struct, "
         "or interface member declaration",
         {{E, kFolder + "Kunde.cs", 6, 25, "CS1519",
           "Unexpected symbol `class' in class, struct, or interface member declaration"}}},
        {"Kunde3.cs(4,20): error CS0161: `N.Kunde.Berechne()': not all code paths return a value\n"
         "Kunde3.cs(5,50): error CS0103: The name `y' does not exist in the current context\n"
         "Compilation failed: 2 error(s), 0 warnings\n",
         {{E, "Kunde3.cs", 4, 20, "CS0161", "`N.Kunde.Berechne()': not all code paths return a value"},
          {E, "Kunde3.cs", 5, 50, "CS0103", "The name `y' does not exist in the current context"}}},
        {"Kunde5.cs(3,39): warning CS0168: The variable `unbenutzt' is declared but never used\n"
         "Compilation succeeded - 1 warning(s)\n",
         {{W, "Kunde5.cs", 3, 39, "CS0168", "The variable `unbenutzt' is declared but never used"}}},
        // The place of the first definition is no message of its own.
        {"/tmp/h4diag/Mein Ordner (alt)/Kunde2.cs(6,21): error CS0111: A member `N.Kunde.Speichern()' is already "
         "defined. Rename this member or use different parameter types\n"
         "/tmp/h4diag/Mein Ordner (alt)/Kunde2.cs(5,21): (Location of the symbol related to previous error)\n",
         {{E, kFolder + "Kunde2.cs", 6, 21, "CS0111",
           "A member `N.Kunde.Speichern()' is already defined. Rename this member or use different parameter types"}}},
        {"error CS2001: Source file `fehlt.cs' could not be found\nCompilation failed: 1 error(s), 0 warnings\n",
         {{E, "", 0, 0, "CS2001", "Source file `fehlt.cs' could not be found"}}},
        {"error CS2016: Code page `99999' is invalid or not installed",
         {{E, "", 0, 0, "CS2016", "Code page `99999' is invalid or not installed"}}},
        // csc, with Windows line ends, and with the end of the place as /errorendlocation gives it.
        {"C:\\Projekte (alt)\\Kunde.cs(41,23): error CS0161: 'Kunde.Berechne()': not all code paths return a value\r\n"
         "C:\\Projekte (alt)\\Kunde.cs(12,17,12,26): warning CS0168: The variable 'zahl' is declared but never used\r\n",
         {{E, "C:\\Projekte (alt)\\Kunde.cs", 41, 23, "CS0161", "'Kunde.Berechne()': not all code paths return a value"},
          {W, "C:\\Projekte (alt)\\Kunde.cs", 12, 17, "CS0168", "The variable 'zahl' is declared but never used"}}},
    });
}

// The place here names the line only, so the column has to come from the lines below the message.
// A category in square brackets before the text, such as [rawtypes], becomes the code and leaves
// the text.
TEST(Diagnostics, Javac)
{
    // The column is the caret's position in its own line, counted from 1 with a tab as one
    // character: a tab and 12 blanks before the caret give 14, two tabs give 3. The explaining
    // lines after the caret are dropped, not joined to the text. In the lookalike row the shown
    // source line "a.h:1:2: error: b" has 17 characters, and the last caret stands one past its
    // end, at 18; reading that source line as a message would yield six diagnostics instead of
    // three. Notes without a place yield none.
    expectRows({
        // The shown source line and its caret belong to the message; the caret gives the column.
        {"/tmp/h4diag/Mein Ordner (alt)/Kunde.java:8: error: method Speichern() is already defined in class Kunde\n"
         "\tpublic void Speichern() { }\n"
         "\t            ^\n",
         {{E, kFolder + "Kunde.java", 8, 14, "", "method Speichern() is already defined in class Kunde"}}},
        {"/tmp/h4diag/Mein Ordner (alt)/Kunde.java:6: error: cannot find symbol\n"
         "\t\ty = 2;\n"
         "\t\t^\n"
         "  symbol:   variable y\n"
         "  location: class Kunde\n"
         "/tmp/h4diag/Mein Ordner (alt)/Kunde.java:10: warning: [rawtypes] found raw type: List\n"
         "\tpublic void Neu() { java.util.List l = new java.util.ArrayList(); l.add(1); Alt(); }\n"
         "\t                             ^\n"
         "  missing type arguments for generic class List<E>\n"
         "  where E is a type-variable:\n"
         "    E extends Object declared in interface List\n"
         "2 errors\n"
         "3 warnings\n",
         {{E, kFolder + "Kunde.java", 6, 3, "", "cannot find symbol"},
          {W, kFolder + "Kunde.java", 10, 31, "rawtypes", "found raw type: List"}}},
        // A source line that looks like a message is still the source line.
        {"K.java:2: error: <identifier> expected\n"
         "a.h:1:2: error: b\n"
         "   ^\n"
         "K.java:2: error: <identifier> expected\n"
         "a.h:1:2: error: b\n"
         "              ^\n"
         "K.java:2: error: <identifier> expected\n"
         "a.h:1:2: error: b\n"
         "                 ^\n"
         "3 errors\n",
         {{E, "K.java", 2, 4, "", "<identifier> expected"},
          {E, "K.java", 2, 15, "", "<identifier> expected"},
          {E, "K.java", 2, 18, "", "<identifier> expected"}}},
        {"error: file not found: Fehlt.java\n"
         "Usage: javac <options> <source files>\n"
         "use --help for a list of possible options\n",
         {{E, "", 0, 0, "", "file not found: Fehlt.java"}}},
        {"Note: U.java uses unchecked or unsafe operations.\nNote: Recompile with -Xlint:unchecked for details.\n", {}},
    });
}

// Place and severity are separated by colons, and an option in square brackets at the end of the
// text, such as [-Wunused-variable], moves into the code without its brackets. Notes that have a
// place are kept, each as an entry of its own after the error it explains.
TEST(Diagnostics, GccAndClang)
{
    // The printed column wins over the caret: clang's first message says 12:7 while its caret
    // stands under the 14th character, and 7 is expected. A program name before the severity, as
    // in "cc1plus: fatal error:" or "clang: error:", is not a file, so the file stays empty and
    // the place 0, 0. "cc1plus: all warnings being treated as errors" has no severity word after
    // the name and is skipped. The option may hold a comma: "-Werror,-Wunused-variable" stays one
    // code.
    expectRows({
        {"/tmp/h4diag/Mein Ordner (alt)/Kunde.h:12:14: error: \xE2\x80\x98void Kunde::Speichern()\xE2\x80\x99 cannot be "
         "overloaded with \xE2\x80\x98void Kunde::Speichern()\xE2\x80\x99\n"
         "   12 |         void Speichern() {}\n"
         "      |              ^~~~~~~~~\n"
         "/tmp/h4diag/Mein Ordner (alt)/Kunde.h:11:14: note: previous declaration \xE2\x80\x98void "
         "Kunde::Speichern()\xE2\x80\x99\n"
         "   11 |         void Speichern() {}\n"
         "      |              ^~~~~~~~~\n"
         "/tmp/h4diag/Mein Ordner (alt)/Kunde.h:13:18: error: declaration does not declare anything [-fpermissive]\n"
         "/tmp/h4diag/Mein Ordner (alt)/Kunde.h: In member function \xE2\x80\x98int Kunde::Berechne()\xE2\x80\x99:\n"
         "/tmp/h4diag/Mein Ordner (alt)/Kunde.h:8:21: warning: unused variable \xE2\x80\x98unbenutzt\xE2\x80\x99 "
         "[-Wunused-variable]\n"
         "    8 |                 int unbenutzt;\n"
         "      |                     ^~~~~~~~~\n",
         {{E, kFolder + "Kunde.h", 12, 14, "",
           "\xE2\x80\x98void Kunde::Speichern()\xE2\x80\x99 cannot be overloaded with \xE2\x80\x98void "
           "Kunde::Speichern()\xE2\x80\x99"},
          {N, kFolder + "Kunde.h", 11, 14, "", "previous declaration \xE2\x80\x98void Kunde::Speichern()\xE2\x80\x99"},
          {E, kFolder + "Kunde.h", 13, 18, "-fpermissive", "declaration does not declare anything"},
          {W, kFolder + "Kunde.h", 8, 21, "-Wunused-variable", "unused variable \xE2\x80\x98unbenutzt\xE2\x80\x99"}}},
        {"inc.h:1:10: fatal error: nix: No such file or directory\n"
         "    1 | #include <nix>\n"
         "      |          ^~~~~\n"
         "compilation terminated.\n",
         {{E, "inc.h", 1, 10, "", "nix: No such file or directory"}}},
        {"cc1plus: fatal error: fehlt.h: No such file or directory\ncompilation terminated.\n",
         {{E, "", 0, 0, "", "fehlt.h: No such file or directory"}}},
        {"w.h: In function \xE2\x80\x98int f()\xE2\x80\x99:\n"
         "w.h:1:15: error: unused variable \xE2\x80\x98u\xE2\x80\x99 [-Werror=unused-variable]\n"
         "    1 | int f() { int u; }\n"
         "      |               ^\n"
         "cc1plus: all warnings being treated as errors\n",
         {{E, "w.h", 1, 15, "-Werror=unused-variable", "unused variable \xE2\x80\x98u\xE2\x80\x99"}}},
        // Clang shows the source line without a gutter.
        {"/tmp/h4diag/Mein Ordner (alt)/Kunde.h:12:7: error: class member cannot be redeclared\n"
         "        void Speichern() {}\n"
         "             ^\n"
         "/tmp/h4diag/Mein Ordner (alt)/Kunde.h:11:7: note: previous definition is here\n"
         "        void Speichern() {}\n"
         "             ^\n"
         "/tmp/h4diag/Mein Ordner (alt)/Kunde.h:13:2: warning: declaration does not declare anything "
         "[-Wmissing-declarations]\n"
         "        int class;\n"
         "        ^~~\n"
         "1 warning and 3 errors generated.\n",
         {{E, kFolder + "Kunde.h", 12, 7, "", "class member cannot be redeclared"},
          {N, kFolder + "Kunde.h", 11, 7, "", "previous definition is here"},
          {W, kFolder + "Kunde.h", 13, 2, "-Wmissing-declarations", "declaration does not declare anything"}}},
        {"w.h:1:15: error: unused variable 'u' [-Werror,-Wunused-variable]\nint f() { int u; }\n              ^\n",
         {{E, "w.h", 1, 15, "-Werror,-Wunused-variable", "unused variable 'u'"}}},
        {"inc.h:1:10: fatal error: 'nix' file not found\n#include <nix>\n         ^~~~~\n1 error generated.\n",
         {{E, "inc.h", 1, 10, "", "'nix' file not found"}}},
        {"clang: error: no such file or directory: 'fehlt.h'\nclang: error: no input files\n",
         {{E, "", 0, 0, "", "no such file or directory: 'fehlt.h'"}, {E, "", 0, 0, "", "no input files"}}},
        // MinGW on Windows: the drive's colon is no place.
        {"C:\\Projekte (alt)\\Kunde.h:12:14: error: expected ';' before '}' token",
         {{E, "C:\\Projekte (alt)\\Kunde.h", 12, 14, "", "expected ';' before '}' token"}}},
    });
}

// Here no colon follows the bracket, and the severity is written with a capital: "Kunde.pas(8,26)
// Fatal: ...". A place with one number, as in "Kunde.pas(18)", leaves the column at 0.
TEST(Diagnostics, FreePascal)
{
    // The file name is taken as the message prints it; the longer path in the "Compiling" line
    // before it is not put in front. A number in brackets after the severity, as in "Error: (5000)
    // ...", becomes the code. Without a place, Fatal and Error still count, while the hint about
    // the config file does not; "(3104) Compiling Warn.pas" has no severity and is passed over.
    expectRows({
        {"Free Pascal Compiler version 3.2.2+dfsg-20 [2023/03/30] for x86_64\n"
         "Copyright (c) 1993-2021 by Florian Klaempfl and others\n"
         "Target OS: Linux for x86-64\n"
         "Compiling /tmp/h4diag/Mein Ordner (alt)/Kunde.pas\n"
         "Kunde.pas(8,26) Fatal: Syntax error, \"READ\" expected but \";\" found\n"
         "Fatal: Compilation aborted\n"
         "Error: /usr/bin/ppcx64 returned an error exitcode\n",
         {{E, "Kunde.pas", 8, 26, "", "Syntax error, \"READ\" expected but \";\" found"},
          {E, "", 0, 0, "", "Compilation aborted"},
          {E, "", 0, 0, "", "/usr/bin/ppcx64 returned an error exitcode"}}},
        {"/tmp/h4diag/Mein Ordner (alt)/Kunde.pas(15,3) Error: Identifier not found \"y\"\n"
         "Kunde.pas(18) Fatal: There were 1 errors compiling module, stopping\n",
         {{E, kFolder + "Kunde.pas", 15, 3, "", "Identifier not found \"y\""},
          {E, "Kunde.pas", 18, 0, "", "There were 1 errors compiling module, stopping"}}},
        {"Warn.pas(8,8) Warning: Local variable \"b\" does not seem to be initialized\n"
         "Warn.pas(6,8) Note: Local variable \"c\" is assigned but never used\n"
         "Warn.pas(3,12) Hint: Parameter \"a\" not used\n"
         "10 lines compiled, 0.1 sec\n"
         "2 warning(s) issued\n",
         {{W, "Warn.pas", 8, 8, "", "Local variable \"b\" does not seem to be initialized"},
          {N, "Warn.pas", 6, 8, "", "Local variable \"c\" is assigned but never used"},
          {N, "Warn.pas", 3, 12, "", "Parameter \"a\" not used"}}},
        // With -vq the message numbers stand before the texts.
        {"Hint: (11030) Start of reading config file /etc/fpc.cfg\n"
         "(3104) Compiling Warn.pas\n"
         "Kunde.pas(15,3) Error: (5000) Identifier not found \"y\"\n"
         "Fatal: (1018) Compilation aborted\n",
         {{E, "Kunde.pas", 15, 3, "5000", "Identifier not found \"y\""}, {E, "", 0, 0, "1018", "Compilation aborted"}}},
        {"Fatal: Cannot open file \"Fehlt.pas\"", {{E, "", 0, 0, "", "Cannot open file \"Fehlt.pas\""}}},
    });
}

// Two layouts are covered: the place before the severity, as Free Pascal prints it, and the
// severity in square brackets before the place. In both, a letter with four digits before the text
// is the code, and its absence leaves the code empty.
TEST(Diagnostics, DelphiDcc32)
{
    // The last row has the hardest path: the folder "Quellen (2)" holds a bracketed number of its
    // own, yet the line is 73 and the file name keeps the folder. A tool name inside the brackets
    // is ignored, so "[dcc32 Fatal Error]" and "[Error]" both give an error.
    expectRows({
        {"Unit1.pas(28) Error: E2003 Undeclared identifier: 'x'\n"
         "C:\\Projekte (alt)\\Unit1.pas(30) Warning: W1036 Variable 'i' might not have been initialized\n"
         "Unit1.pas(31) Hint: H2077 Value assigned to 'j' never used\n"
         "Fatal: F1026 File not found: 'Fehlt.pas'\n",
         {{E, "Unit1.pas", 28, 0, "E2003", "Undeclared identifier: 'x'"},
          {W, "C:\\Projekte (alt)\\Unit1.pas", 30, 0, "W1036", "Variable 'i' might not have been initialized"},
          {N, "Unit1.pas", 31, 0, "H2077", "Value assigned to 'j' never used"},
          {E, "", 0, 0, "F1026", "File not found: 'Fehlt.pas'"}}},
        // Delphi 7's command-line compiler wrote no numbers.
        {"Unit1.pas(28) Error: Undeclared identifier: 'x'", {{E, "Unit1.pas", 28, 0, "", "Undeclared identifier: 'x'"}}},
        // The form of the IDE's message view, which dcc32 writes for it.
        {"[Error] Unit1.pas(28): Undeclared identifier: 'x'\n"
         "[Warning] Unit1.pas(30): Variable 'i' might not have been initialized\n"
         "[Hint] Unit1.pas(31): Value assigned to 'j' never used\n"
         "[dcc32 Error] PascalPrimer.Main.pas(2269): E2003 Undeclared identifier: 'Items'\n"
         "[dcc32 Fatal Error] C:\\Quellen (2)\\Brook.pas(73): F2063 Could not compile used unit 'BrookUtility.pas'\n",
         {{E, "Unit1.pas", 28, 0, "", "Undeclared identifier: 'x'"},
          {W, "Unit1.pas", 30, 0, "", "Variable 'i' might not have been initialized"},
          {N, "Unit1.pas", 31, 0, "", "Value assigned to 'j' never used"},
          {E, "PascalPrimer.Main.pas", 2269, 0, "E2003", "Undeclared identifier: 'Items'"},
          {E, "C:\\Quellen (2)\\Brook.pas", 73, 0, "F2063", "Could not compile used unit 'BrookUtility.pas'"}}},
    });
}

// The runner keeps only the end of a long output: its first line may begin anywhere, even inside a
// character, and the last may have no line end.
TEST(Diagnostics, CutOutputSkipsTheFragmentAtItsStart)
{
    // The first line starts with two UTF-8 continuation bytes, as if the cut had fallen inside a
    // character.
    const std::string output = "\x80\xAF Ordner (alt)/Kunde.cs(6,25): error CS1519: Unexpected symbol\n"
                               "Kunde.cs(7,3): error CS1002: ; expected";
    // With true, everything up to the first line feed is dropped, although the rest of that line
    // would read as a message with a wrong file name. The second line is complete in spite of its
    // missing line end and must be kept.
    EXPECT_EQ(readDiagnostics(output, true),
              (std::vector<TDiagnostic>{{E, "Kunde.cs", 7, 3, "CS1002", "; expected"}}));
    // With false the same first line counts as whole and is read, broken bytes included, which
    // gives two entries.
    EXPECT_EQ(readDiagnostics(output, false).size(), 2u);
    // Without a line feed the whole text is the fragment, so nothing remains to be read.
    EXPECT_TRUE(readDiagnostics("Kunde.cs(6,25): error CS1519: Unexpected", true).empty());
}

// Each line misses one of the accepted forms by a detail, which fixes how strict the reader is.
// Loosening a rule to take in another compiler's form is likely to show here first.
TEST(Diagnostics, LinesThatAreNoDiagnostics)
{
    // Some near misses: an indented line is shown source, not a message; the C# place needs a code
    // after the severity; after "(1,1)" without a colon the severity must be capitalised.
    // 99999999999 does not fit 32 bits, and the line is dropped rather than given a wrapped
    // number. A note is dropped when only a program name stands before it.
    for (const char* line : {
             "Compilation failed: 4 error(s), 0 warnings",
             "1 warning and 3 errors generated.",
             "  symbol:   variable y",
             "\tKunde.cs(1,1): error CS0001: indented",
             "Kunde.cs(x,1): error CS0001: no number",
             "Kunde.cs(1,1): error: no code",
             "Kunde.cs(1,1) error: lower case without colon",
             "Kunde.h:12:14 error: no colon after the column",
             "Kunde.h:12:14: remark: no severity",
             "Kunde.h:99999999999: error: more digits than lines",
             "(1008) 10 lines compiled, 0.1 sec",
             "Note: U.java uses unchecked or unsafe operations.",
             "cc1plus: note: a note about no file",
             "[Information] Unit1.pas(1): compiled",
             "",
         }) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(readDiagnostics(line).empty());
    }
}

// The runner keeps a megabyte of whatever the compiler printed; one line of it, made of places
// without a message, is read in one pass (copying the line at each place took minutes).
TEST(Diagnostics, HostileLineIsReadInOnePass)
{
    // Each step starts one of the accepted layouts and breaks off before a severity with its text,
    // so every repetition looks like a new place to try.
    for (const char* step : {"x(1,2)", "x(1) ", "x:1:2:", "[Error] (1)"}) {
        SCOPED_TRACE(step);
        std::string line;
        // The line ends at the first whole step at or past 1 MiB: "x(1,2)" is repeated 174,763
        // times, which makes 1,048,578 characters. Work proportional to the line for each of those
        // places would touch over 180 billion characters.
        while (line.size() < 1024 * 1024)
            line += step;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(readDiagnostics(line).empty());
        // The bound is wide on purpose of telling growth apart, not speed: a single pass stays far
        // below it even on a slow machine. The steady clock is not moved by changes to the system
        // time.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
}

// The names are compared letter for letter. Since hints and notes share one severity, "Hinweis" is
// the name for both.
TEST(Diagnostics, SeverityNamesAreGerman)
{
    EXPECT_EQ(severityName(TSeverity::Error), "Fehler");
    EXPECT_EQ(severityName(TSeverity::Warning), "Warnung");
    EXPECT_EQ(severityName(TSeverity::Note), "Hinweis");
}

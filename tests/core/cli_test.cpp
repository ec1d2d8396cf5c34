// The real zentaric-cli binary on small class documents.

#include "CliFixture.h"
#include "generators/EnumStructGenerators.h"
#include "generators/Generation.h"
#include "languages/ByLanguage.h"

using namespace zentaric;
using namespace zentaric::testing_cli;

namespace {

// UsageErrors compares this text byte for byte with what the program prints, so a new option or
// command changes both together. Adjacent literals join into one string. The update line is split
// over two of them with no line break at the split, because it is one line of output.
const char* const kUsage =
    "usage: zentaric-cli generate [--example] [--comments xml|normal|none] [--enum] [--struct] [--unit NAME] DOCUMENT\n"
    "       zentaric-cli resave DOCUMENT TARGET\n"
    "       zentaric-cli enum [--comments xml|normal|none] DOCUMENT\n"
    "       zentaric-cli struct [--comments xml|normal|none] DOCUMENT\n"
    "       zentaric-cli export [--comments xml|normal|none] [--enum] [--struct] [--unit NAME] DOCUMENT TARGET\n"
    "       zentaric-cli compile [--comments xml|normal|none] [--enum] [--struct] [--unit NAME] [--compiler PATH] DOCUMENT TARGET\n"
    "       zentaric-cli check DOCUMENT\n"
    "       zentaric-cli update [--comments xml|normal|none] [--enum] [--struct] [--unit NAME] [--check] [--diff] "
    "[--force] DOCUMENT TARGET\n";

// A C# class with a little of everything, an enumeration with a level the C# dialog offers and a
// structure with one it does not.
const std::string kClassBody = "<Klassenname>Kunde</Klassenname>\n<Namespace>Firma</Namespace>\n"
                               "<imports><using>System</using></imports>\n"
                               "<Eigenschaften><Eigenschaft><Name>Name</Name><AccessLevel>String</AccessLevel>"
                               "<Datentyp>schreiben/lesen</Datentyp></Eigenschaft></Eigenschaften>\n"
                               "<Methoden><Methode><Name>Speichern</Name><AccessLevel>public</AccessLevel>"
                               "<Return>kein</Return></Methode></Methoden>\n"
                               "<Enums><Enum><Name>Gr\xF6\xDF" "e</Name><Flags>-1</Flags><AccessLevel>internal</AccessLevel>"
                               "<Items><Name>Klein</Name><Wert>1</Wert><Name>Gro\xDF</Name><Wert></Wert></Items>"
                               "</Enum></Enums>\n"
                               "<Structs><Struct><Name>Punkt</Name><AccessLevel>Friend</AccessLevel><Items><Item>"
                               "<Name>X</Name><AccessLevel>public</AccessLevel><Datentyp>Int32</Datentyp></Item>"
                               "</Items></Struct></Structs>\n";

} // namespace

// A command line that cannot be understood ends with exit code 2 and the usage text on stderr. A
// command that was understood but could not do its work ends with 1, as the failure tests further
// down expect.
TEST_F(Cli, UsageErrors)
{
    // The first argument of document() ends up in the Sprache element and picks the target
    // language. Judged by the output expected in these tests, 1 gives VB.NET, 2 C#, 3 Delphi and 7
    // C++, while 9 is refused as no language at all.
    const std::string doc = file("k.ztc", document(2, kClassBody));
    // The document given here is valid, so the arguments alone are at fault: no command, an
    // unknown one, too few or too many paths, a value outside the list, an option at the end
    // without its value, an unknown option, and options that exist but belong to another command,
    // such as --example after enum.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"hilfe"},
        {"generate"},
        {"generate", doc, doc},
        {"generate", "--comments", "fancy", doc},
        {"generate", "--comments"},
        {"generate", "--unit"},
        {"generate", "--bunt", doc},
        {"enum", "--example", doc},
        {"struct", "--enum", doc},
        {"resave", doc},
        {"resave", doc, "a", "b"},
    };
    for (const auto& args : cases) {
        // EXPECT failures do not stop the loop, so the trace is what tells which argument list a
        // reported failure belongs to.
        SCOPED_TRACE(shown(args));
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, kUsage);
    }
}

// The expected texts are complete outputs, with the blanks on otherwise empty lines included.
// Trimming trailing spaces in these literals breaks the test.
TEST_F(Cli, GeneratePrintsTheChosenPaneOfTheOpenedModel)
{
    const std::string doc = file("k.ztc", document(2, kClassBody));
    // The class in each comment form: the comments of the class, the property and the method differ.
    const auto source = [](const std::string& classComment, const std::string& propertyComment,
                           const std::string& methodComment) {
        // Only the three comment blocks vary between the forms; each one goes directly above its
        // declaration and brings its own line end, so an empty string leaves no blank line behind.
        // For a property the document keeps the type in AccessLevel and the read/write mode in
        // Datentyp: "String" and "schreiben/lesen" become a String property with both get and set,
        // backed by the field fName.
        return "using System;\n  \n  \nnamespace Firma\n{\n    #region Enums\n\n    #endregion\n" + classComment +
               "      class Kunde\n    {\n    #region Structs\n\n    #endregion\n        private String fName ;\n"
               "    #region Properties\n" +
               propertyComment +
               "        public String Name\n        {\n            get\n            {\n                return fName;\n"
               "            }\n            set\n            {\n                fName = value;\n            }\n        }\n"
               "    #endregion\n" +
               methodComment + "        public void Speichern()\n        {\n\n            \n            \n        }\n    }\n}\n";
    };
    // The uneven indentation belongs to the expected output. The summary holds the bare name of
    // the class, property or method, and the returns line appears for the property and the method
    // but not for the class.
    const std::string xml = source("     ///<summary>\n    ///Kunde\n    ///</summary>\n",
                                   "     ///<summary>\n    ///Name\n     ///</summary>\n     ///<returns></returns>\n",
                                   "     ///<summary>\n    ///Speichern\n     ///</summary>\n     ///<returns></returns>\n");
    // The example is built from the same model: the writable property Name is assigned from a text
    // box and the method Speichern is called. It has its own list of using lines, not the one
    // stored in the document.
    const std::string example =
        "using System;\nusing System.Collections.Generic;\nusing System.ComponentModel;\nusing System.Data;\n"
        "using System.Windows.Forms;\n    \nnamespace Firma\n{\n    public partial class Form1 : Form\n    {\n"
        "        Kunde Test = new Kunde();\n        \n        public Form1()\n        {\n"
        "            InitializeComponent();\n        }\n    \n        private void button1_Click(object sender, EventArgs e)\n"
        "        {\n            Test.Name = textBox1.Text;\n            Test.Speichern();\n        }\n    \n    }\n}\n";
    // Besides the panes this fixes how arguments are read: xml is the default form, options may
    // follow the document, the last of several --comments wins, and "--" ends the options so that
    // what follows is taken as the document.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"generate", doc}, xml},
        {{"generate", "--example", doc}, example},
        {{"generate", "--comments", "normal", doc},
         source("//---Kunde-----\n", "//---Name-----\n", "//---Speichern-----\n")},
        {{"generate", doc, "--comments", "none"}, source("", "", "")},
        {{"generate", "--comments", "normal", "--comments", "xml", "--", doc}, xml},
    };
    for (const auto& [args, out] : cases) {
        SCOPED_TRACE(shown(args));
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, out);
    }
}

// C++ generates like the other languages, with the comment form of its profile.
TEST_F(Cli, GenerateCpp)
{
    // The mode "schreiben" alone makes the property write-only, so the expected class has SetSaldo
    // and no getter. The include guard KONTO_H is the class name in capitals with _H added, and no
    // comment lines appear although none were switched off.
    const std::string doc = file("konto.ztc", document(7, "<Klassenname>Konto</Klassenname>\n<Eigenschaften><Eigenschaft>"
                                                          "<Name>Saldo</Name><AccessLevel>double</AccessLevel>"
                                                          "<Datentyp>schreiben</Datentyp></Eigenschaft></Eigenschaften>\n"));
    const CliRun source = run({"generate", doc});
    EXPECT_EQ(source.exitCode, 0);
    EXPECT_EQ(source.err, "");
    EXPECT_EQ(source.out, "#ifndef KONTO_H\n#define KONTO_H\n\nclass Konto\n{\npublic:\n"
                          "    void SetSaldo(double value) { fSaldo = value; }\n\nprivate:\n    double fSaldo{};\n};\n\n"
                          "#endif // KONTO_H\n");
    // The example includes "Konto.h", a header named after the class. It passes {} to the setter,
    // which gives a value-initialised argument whatever type the property has.
    const CliRun example = run({"generate", "--example", doc});
    EXPECT_EQ(example.exitCode, 0);
    EXPECT_EQ(example.out, "#include \"Konto.h\"\n\nint main()\n{\n    [[maybe_unused]] Konto objTest;\n"
                           "    objTest.SetSaldo({});\n    return 0;\n}\n");
}

TEST_F(Cli, GenerateWithTheEnumerationAndStructureTakenOver)
{
    const std::string bytes = document(2, kClassBody);
    // The two switches fill the Enums and Structs regions that stay empty in the plain generate
    // test. The comment form applies to the enumeration and the structure as well as to the class.
    const CliRun r = run({"generate", "--enum", "--struct", "--comments", "normal", file("k.ztc", bytes)});

    // The C# enumeration dialog keeps "internal"; the structure dialog does not offer "Friend".
    EXPECT_EQ(r.exitCode, 0);
    // A stored access level that the dialog does not offer is replaced without a message: "Friend"
    // turns into private here, and the exit code stays 0.
    EXPECT_EQ(r.err, "");
    // The stored Flags value -1 counts as true and gives the [Flags] line. An item with a value is
    // written as "Klein = 1", one with an empty Wert as the bare name. The document holds the
    // umlauts as single bytes, 0xF6 and 0xDF, so this also checks that they are converted on the
    // way to the output.
    EXPECT_EQ(r.out, "using System;\n"
                     "  \n"
                     "  \n"
                     "namespace Firma\n"
                     "{\n"
                     "    #region Enums\n"
                     "    // Größe\n"
                     "    [Flags]\n"
                     "    internal enum Größe\n"
                     "    {\n"
                     "        Klein = 1,\n"
                     "        Groß,\n"
                     "    }\n"
                     "    #endregion\n"
                     "//---Kunde-----\n"
                     "      class Kunde\n"
                     "    {\n"
                     "    #region Structs\n"
                     "    // Punkt\n"
                     "        private struct Punkt\n"
                     "        {\n"
                     "            public Int32 X;\n"
                     "        }\n"
                     "    #endregion\n"
                     "        private String fName ;\n"
                     "    #region Properties\n"
                     "//---Name-----\n"
                     "        public String Name\n"
                     "        {\n"
                     "            get\n"
                     "            {\n"
                     "                return fName;\n"
                     "            }\n"
                     "            set\n"
                     "            {\n"
                     "                fName = value;\n"
                     "            }\n"
                     "        }\n"
                     "    #endregion\n"
                     "//---Speichern-----\n"
                     "        public void Speichern()\n"
                     "        {\n"
                     "\n"
                     "            \n"
                     "            \n"
                     "        }\n"
                     "    }\n"
                     "}\n");
}

TEST_F(Cli, UnnamedEnumerationIsReportedAndLeavesNoEnumerationCode)
{
    // The document has no Enums element, so the enumeration has no name to be generated under.
    const std::string bytes = document(1, "<Klassenname>K</Klassenname>");
    const std::string doc = file("k.ztc", bytes);

    // For generate the unnamed enumeration is a notice and not a failure: the message goes to
    // stderr, the class is still printed and the exit code is 0. A script therefore cannot tell
    // from the exit code that the enumeration was left out.
    const CliRun gen = run({"generate", "--enum", doc});
    EXPECT_EQ(gen.exitCode, 0);
    EXPECT_EQ(gen.err, "Bitte geben Sie einen Namen ein.\n");
    // No Enums region appears, while the Structs region is printed empty. Language 1 gives VB.NET,
    // hence the ''' comments and the End Class line.
    EXPECT_EQ(gen.out, "    ''' <summary>\n"
                       "    '''K\n"
                       "    ''' </summary>\n"
                       "  Class K\n"
                       "    #Region \"Structs\"\n"
                       "\n"
                       "    #End Region\n"
                       "\n"
                       "    #Region \"Properties\"\n"
                       "    #End Region\n"
                       "    #Region \"Methods\"\n"
                       "    #End Region\n"
                       "End Class\n");

    // The enum command has nothing else to print, so the same message now comes with exit code 1
    // and an empty stdout.
    const CliRun en = run({"enum", doc});
    EXPECT_EQ(en.exitCode, 1);
    EXPECT_EQ(en.err, "Bitte geben Sie einen Namen ein.\n");
    EXPECT_EQ(en.out, "");
}

TEST_F(Cli, EnumAndStructPrintTheirDialogsCodePane)
{
    // Under VB.NET the enumeration dialog does not offer the stored "internal"; the structure
    // dialog does offer "Friend" and keeps it.
    const std::string bytes = document(1, kClassBody);
    const std::string doc = file("k.ztc", bytes);

    // The replacement for a level that is not offered depends on the dialog: "internal" becomes
    // Public here, whereas the C# structure dialog turns "Friend" into private.
    const CliRun en = run({"enum", "--comments", "normal", doc});
    EXPECT_EQ(en.exitCode, 0);
    EXPECT_EQ(en.err, "");
    EXPECT_EQ(en.out, "    ' Größe\n"
                      "    <flags()> _\n"
                      "    Public Enum Größe\n"
                      "        Klein = 1\n"
                      "        Groß\n"
                      "    End Enum\n");

    // Without --comments the structure gets the XML form, the same default as generate. In
    // structure items, unlike class properties, AccessLevel really is the access and Datentyp the
    // type, which gives "public X As Int32".
    const CliRun st = run({"struct", doc});
    EXPECT_EQ(st.exitCode, 0);
    EXPECT_EQ(st.err, "");
    EXPECT_EQ(st.out, "        ''' <summary>\n"
                      "        '''Punkt\n"
                      "        ''' </summary>\n"
                      "    Friend Structure Punkt\n"
                      "        public X As Int32\n"
                      "    End Structure\n");
}

TEST_F(Cli, DelphiUnitName)
{
    const std::string doc = file("k.ztc", document(3, "<Klassenname>K</Klassenname>"));
    // The unit line names the unit; the rest of the source is the same for every name.
    const std::string body = "    \n    \ninterface\n    \n  type\n    K= class\n    private\n    public\n  end;\n"
                             "implementation\nend.\n";
    // The example is a procedure without a unit line, so --unit is accepted together with
    // --example but changes nothing in the text.
    const std::string example = "procedure TForm1.Button1Click(Sender: TObject);\n  var Test: K;\nbegin\n"
                                "  Test :=K.Create;\nend;\n";
    // Unit1 is the name used when none is given. An empty string counts as a given name and yields
    // "unit ;", which differs from --unit as the last argument, where the value is missing and the
    // usage text is printed.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"generate", doc}, "unit Unit1;\n" + body},
        {{"generate", "--unit", "Kern", doc}, "unit Kern;\n" + body},
        {{"generate", "--unit", "", doc}, "unit ;\n" + body},
        {{"generate", "--example", "--unit", "Kern", doc}, example},
    };
    for (const auto& [args, out] : cases) {
        SCOPED_TRACE(shown(args));
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, out);
    }
}

// Each case is a well-formed command line that fails later, while opening, generating or writing.
// It must end with 1 and leave stdout empty, so that redirected output never holds part of a
// result or a message.
TEST_F(Cli, FailuresGoToStderrWithNothingOnStdout)
{
    const std::string cpp = file("cpp.ztc", document(7, kClassBody));
    const std::string none = file("none.ztc", document(9, kClassBody));
    const std::string broken = file("kaputt.ztc", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Zentaric>\n"
                                                  "<Sprache>2</Sprach>\n</Zentaric>\n");
    // Flags must read as a boolean. "-1" passes in the class body used elsewhere, "ja" does not,
    // and the document as a whole then counts as not opened.
    const std::string badFlag = file("flag.ztc", document(2, "<Enums><Enum><Flags>ja</Flags></Enum></Enums>"));
    const std::string missing = (dir_ / "fehlt.ztc").string();
    // A parse fault in a file that was opened names the file.
    const auto inFile = [](const std::string& reason, const std::string& path) {
        // The file name is put behind the reason, before the line number and the quoted source
        // line that the cases append.
        return reason + " (Datei \"" + path + "\")";
    };
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The messages name the path actually used: a target of "neu" in a directory that does not
    // exist is reported as "neu.ztc", because the extension is added before the file is opened for
    // writing.
    const Case cases[] = {
        {{"generate", "--example", none}, "Bitte Sprache auswählen\n"},
        {{"generate", broken}, inFile("Start- und End-Tag passen nicht zusammen", broken) + "\nLinie: 3\n<Sprache>2</Sprach>\n"},
        {{"enum", broken}, inFile("Start- und End-Tag passen nicht zusammen", broken) + "\nLinie: 3\n<Sprache>2</Sprach>\n"},
        {{"resave", badFlag, (dir_ / "neu").string()},
         "Die Datei \"" + badFlag + "\" kann nicht geöffnet werden:\n'ja' is not a valid boolean value\n"},
        {{"struct", missing}, "Die Datei \"" + missing + "\" kann nicht geöffnet werden: No such file or directory\n"},
        {{"resave", cpp, (dir_ / "fehlt" / "neu").string()},
         "Die Datei \"" + (dir_ / "fehlt" / "neu.ztc").string() +
             "\" kann nicht geschrieben werden: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        // The expected message serves as the trace, since it identifies the case by itself.
        SCOPED_TRACE(c.err);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    // The resave of the document with the bad flag was aimed at this path. Its absence shows that
    // the target is not created when the source cannot be read.
    EXPECT_FALSE(fs::exists(dir_ / "neu.ztc"));
}

TEST_F(Cli, ResaveWritesTheOpenedDesignAndPrintsThePath)
{
    // In the byte strings the literal is split after \xDF when an "e" follows. A hexadecimal
    // escape takes in all the hex digits behind it, so an unsplit "\xDFe" would be read as one
    // number. Before "<" no split is needed.
    const std::string bytes = document(2, kClassBody);
    const std::string doc = file("k.ztc", bytes);
    // Every element in its place, empty ones included; the umlauts stay in ISO-8859-1.
    const std::string expectedBytes =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n<Zentaric Version=\"2.0\">\n"
        "<Sprache>2</Sprache>\n<Klassenname>Kunde</Klassenname>\n<From></From>\n<Modifier></Modifier>\n"
        "<AccessLevel></AccessLevel>\n<Namespace>Firma</Namespace>\n<ToDo>0</ToDo>\n<imports>\n<using>System</using>\n"
        "</imports>\n<Eigenschaften>\n<Eigenschaft>\n<Name>Name</Name>\n<AccessLevel>String</AccessLevel>\n"
        "<Datentyp>schreiben/lesen</Datentyp>\n</Eigenschaft>\n</Eigenschaften>\n<Methoden>\n<Methode>\n"
        "<Name>Speichern</Name>\n<AccessLevel>public</AccessLevel>\n<Return>kein</Return>\n<Parameters></Parameters>\n"
        "<Modifiers></Modifiers>\n</Methode>\n</Methoden>\n<Ereignisse>\n</Ereignisse>\n<Enums>\n<Enum>\n"
        "<Name>Gr\xF6\xDF" "e</Name>\n<Flags>-1</Flags>\n<AccessLevel>internal</AccessLevel>\n<Items>\n"
        "<Name>Klein</Name>\n<Wert>1</Wert>\n<Name>Gro\xDF</Name>\n<Wert></Wert>\n</Items>\n</Enum>\n</Enums>\n"
        "<Structs>\n<Struct>\n<Name>Punkt</Name>\n<AccessLevel>Friend</AccessLevel>\n<Items>\n<Item>\n"
        "<Name>X</Name>\n<AccessLevel>public</AccessLevel>\n<Datentyp>Int32</Datentyp>\n</Item>\n</Items>\n"
        "</Struct>\n</Structs>\n</Zentaric>\n";
    // The directory has to exist first: resave does not create missing ones, as the failure test
    // shows.
    fs::create_directory(dir_ / "ziel");
    // The extension check is case-sensitive. "Klasse" becomes "Klasse.ztc" and "Klasse.ZTC"
    // becomes "Klasse.ZTC.ztc", while "x.ztc" stays as it is. Saving over the document comes last,
    // so that the cases before it still read the compact form the fixture wrote and not an already
    // rewritten one.
    const std::pair<std::string, std::string> cases[] = {
        {(dir_ / "ziel" / "Klasse").string(), (dir_ / "ziel" / "Klasse.ztc").string()},
        {(dir_ / "ziel" / "Klasse.ZTC").string(), (dir_ / "ziel" / "Klasse.ZTC.ztc").string()},
        {(dir_ / "ziel" / "x.ztc").string(), (dir_ / "ziel" / "x.ztc").string()},
        {doc, doc}, // over the document itself
    };
    for (const auto& [target, written] : cases) {
        SCOPED_TRACE(target);
        const CliRun r = run({"resave", doc, target});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, written + "\n");
        // Comparing raw bytes catches a change of encoding that a comparison of decoded text would
        // miss.
        EXPECT_EQ(readFile(written), expectedBytes);
    }

    // A C++ document is saved like any other, without a message.
    const std::string cpp = file("cpp.ztc", document(7, ""));
    const CliRun r = run({"resave", cpp, (dir_ / "cpp2").string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, (dir_ / "cpp2.ztc").string() + "\n");
}

// A full disk or a file-size limit must not pass for success: the command fails with the reason,
// whatever it printed before.
TEST_F(Cli, OutputThatCannotBeWrittenFailsTheCommand)
{
    // Fifty read-only properties add 5240 bytes to the document: ten entries of 104 bytes for the
    // one-digit names and forty of 105 for the rest. That makes the input many times larger than
    // the single block that "ulimit -f 1" allows.
    std::string properties;
    for (int i = 0; i < 50; ++i)
        properties += "<Eigenschaft><Name>Wert" + std::to_string(i) +
                      "</Name><AccessLevel>String</AccessLevel><Datentyp>lesen</Datentyp></Eigenschaft>";
    const std::string doc = file("k.ztc", document(2, kClassBody + "<Eigenschaften>" + properties + "</Eigenschaften>\n"));
    // On Linux, writing to /dev/full fails with ENOSPC, whose system text ends this message. It
    // stands in for a full disk without filling one.
    const std::string full = "Die Ausgabe konnte nicht vollständig geschrieben werden: No space left on device\n";
    // The env text goes in front of the command in the shell, which is why the limit ends in a
    // semicolon while other tests pass a variable assignment. The limit thus holds for the started
    // command and not for the test process.
    struct Case {
        std::vector<std::string> args;
        std::string env;
        std::string stdoutTo;
        std::string err;
    };
    // The output of enum and struct is short enough to sit in a buffer until the end, so these
    // cases also need the final flush to be checked. For resave and export the file itself can be
    // written and only the report on stdout fails; the command still ends with 1. Export then has
    // its success message on stderr first, followed by the reason.
    const Case cases[] = {
        {{"generate", doc}, "", "/dev/full", full},
        {{"generate", "--example", doc}, "", "/dev/full", full},
        {{"enum", doc}, "", "/dev/full", full},
        {{"struct", doc}, "", "/dev/full", full},
        {{"resave", doc, (dir_ / "neu").string()}, "", "/dev/full", full},
        {{"export", doc, (dir_ / "Kunde").string()}, "", "/dev/full", "Klasse wurde erfolgreich gespeichert.\n" + full},
        // Half of the class written into a file that may not grow further: the limit's signal would
        // end the command without a word and leave its temporary file behind.
        {{"generate", doc}, "ulimit -f 1;", "", "Die Ausgabe konnte nicht vollständig geschrieben werden: File too large\n"},
        {{"resave", doc, (dir_ / "neu").string()}, "ulimit -f 1;", "",
         "Die Datei \"" + (dir_ / "neu.ztc").string() + "\" kann nicht geschrieben werden: File too large\n"},
        {{"export", doc, (dir_ / "Kunde").string()}, "ulimit -f 1;", "",
         "Datei \"" + (dir_ / "Kunde.cs").string() + "\" kann nicht erstellt werden. File too large\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.env + c.stdoutTo);
        const CliRun r = run(c.args, c.env, c.stdoutTo);
        EXPECT_EQ(r.exitCode, 1);
        // stdout is not compared: it went to the device, or was cut off at the limit, and how much
        // arrived there is not part of the promise.
        EXPECT_EQ(r.err, c.err);
    }
    // Checked once after the loop, since the cases share one directory and a leftover from any of
    // them would still be there.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file is left: " << entry.path();
    // The same document without a limit succeeds, which rules out that the cases above failed
    // because of their input.
    EXPECT_EQ(run({"generate", doc}).exitCode, 0) << "the document itself is fine";
}

TEST_F(Cli, MessagesShowNoControlOrBidirectionalCharacters)
{
    const std::string missing = (dir_ / "\x1b[2J\u202Eftz.ztc").string();
    const CliRun r = run({"generate", missing});
    EXPECT_EQ(r.exitCode, 1);
    // Each of the two characters is replaced by one U+FFFD. The rest of the sequence, "[2J", stays
    // visible, as it does nothing without the escape character in front.
    EXPECT_EQ(r.err, "Die Datei \"" + dir_.string() + "/\uFFFD[2J\uFFFDftz.ztc\" kann nicht geöffnet werden: "
                     "No such file or directory\n");
}

namespace {

class CliCompile : public Cli {
protected:
    // A stand-in C# compiler that writes the output file it is told to, and nothing else.
    std::string compiler()
    {
        // The script goes through its arguments and looks for one starting with /out:. The
        // expansion ${a#/out:} removes that prefix, so "/out:a/Kunde.dll" creates an empty
        // a/Kunde.dll. Other arguments are passed over, and the sources are not looked at.
        const std::string path = file("compiler.sh", "#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in /out:*) : > \"${a#/out:}\";; "
                                                     "esac; done\n");
        // A newly written file is normally not executable. The add option sets the owner's bit and
        // keeps the other permissions; without it the call would replace them.
        fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
        return path;
    }
};

} // namespace

// No command loads Qt, compiling included: the loader's own report names every library it loads.
TEST_F(CliCompile, NoCommandLoadsQt)
{
    const std::string doc = file("k.ztc", document(2, kClassBody));
    const std::vector<std::string> commands[] = {
        {"generate", doc},
        {"check", doc},
        {"compile", "--compiler", compiler(), doc, (dir_ / "Kunde").string()},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(shown(args));
        // LD_DEBUG=libs makes the glibc loader report its library search on stderr. The variable
        // is inherited, so programs started by the command are covered by the report as well.
        const CliRun r = run(args, "LD_DEBUG=libs");
        EXPECT_EQ(r.exitCode, 0) << r.err.substr(0, 300);
        // Without this check the next one would also pass if the loader had reported nothing. A
        // library the program is expected to load proves that the report is there.
        EXPECT_NE(r.err.find("libpugixml"), std::string::npos) << "no report of the loader: " << r.err.substr(0, 300);
        EXPECT_EQ(r.err.find("libQt6"), std::string::npos);
    }
    EXPECT_NE(run({"generate", doc}).out.find("class Kunde"), std::string::npos);
}

// The command line starts once: it does not run itself again (the loader reports every program it
// hands control to), so what a person set in its environment is what it and its compilers get.
TEST_F(CliCompile, StartsOnceWithoutRunningItselfAgain)
{
    const std::string doc = file("k.ztc", document(2, kClassBody));
    const std::vector<std::string> commands[] = {
        {"--version"},
        {"generate", doc},
        {"compile", "--compiler", compiler(), doc, (dir_ / "Kunde").string()},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(shown(args));
        const CliRun r = run(args, "LD_DEBUG=libs");
        EXPECT_EQ(r.exitCode, 0);
        // The loader writes this line when it hands over to a program. The full path with the line
        // end keeps the shell and the compiler script, which report into the same stream, out of
        // the count.
        const std::string started = std::string("transferring control: ") + ZENTARIC_CLI + "\n";
        std::size_t count = 0;
        // Each hit moves the search past itself. With one hit the count becomes 1, the next find
        // returns npos and the loop ends.
        for (std::size_t at = 0; (at = r.err.find(started, at)) != std::string::npos; at += started.size())
            ++count;
        // Exactly one is required: two would mean a second start, and zero that the loader gave no
        // report to judge by.
        EXPECT_EQ(count, 1u) << r.err.substr(0, 300);
    }
}

// The command line is one program: a copy of it alone compiles, with nothing beside it.
TEST_F(CliCompile, CompileNeedsNoOtherProgram)
{
    const fs::path alone = dir_ / "allein" / "zentaric-cli";
    fs::create_directories(alone.parent_path());
    // copy_file carries the permissions over too, so the copy can be run as it is.
    fs::copy_file(ZENTARIC_CLI, alone);
    const std::string doc = file("k.ztc", document(2, kClassBody));
    // The command is put together by hand because run() starts the built program at its own path,
    // not this copy. Each path is quoted for the shell, and both streams go to files that are read
    // after the command ends.
    const std::string command = quoted(alone.string()) + " compile --compiler " + quoted(compiler()) + " " + quoted(doc) +
                                " " + quoted((dir_ / "Kunde").string()) + " >" + quoted((dir_ / "out").string()) +
                                " 2>" + quoted((dir_ / "err").string());
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. WEXITSTATUS means something only after
    // a normal exit, so the test stops here if the command was ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(dir_ / "err");
    // The target "Kunde" gets the extension of the language. The path of the written source comes
    // first on stdout, then the success message.
    EXPECT_EQ(readFile(dir_ / "out"), (dir_ / "Kunde.cs").string() + "\nKompilierung erfolgreich!\n");
}

// zentaric-cli check: the real binary on small class documents.

#include "CliFixture.h"

using namespace zentaric;
using namespace zentaric::testing_cli;

namespace {

// The name goes into the XML as it stands, so a caller has to pass ISO-8859-1 bytes and escape
// markup characters itself.
std::string property(const std::string& name, const std::string& access = "schreiben/lesen")
{
    // The document keeps the data type under AccessLevel and the access under Datentyp.
    return "<Eigenschaft><Name>" + name + "</Name><AccessLevel>String</AccessLevel><Datentyp>" + access +
           "</Datentyp></Eigenschaft>";
}

std::string method(const std::string& name)
{
    return "<Methode><Name>" + name + "</Name><AccessLevel>Public</AccessLevel><Return>kein</Return></Methode>";
}

} // namespace

// Findings count from 1 within their kind, and only the later of two equal names is reported:
// "name" is property 2 and clashes with "Name" because Visual Basic ignores case, umlauts
// included. The literals are cut after \xDF because a following e or E is a hex digit and would be
// read into the escape.
TEST_F(Cli, CheckPrintsOneFindingPerLineAndFailsWithFindings)
{
    // Visual Basic .NET; the document is ISO-8859-1, so "Größe" comes as Latin-1 bytes.
    const std::string vb = file("vb.ztc", document(1, "<Klassenname>Kunde</Klassenname>\n<Eigenschaften>" +
                                                          property("Name") + property("name") +
                                                          property("Gr\xF6\xDF" "e") + property("GR\xD6\xDF" "E") +
                                                          "</Eigenschaften>\n<Methoden>" + method("End") +
                                                          method("1Summe") + "</Methoden>\n"));
    const CliRun r = run({"check", vb});
    // Findings make the exit code 1, but they are the result and go to standard output; standard
    // error stays empty.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "Eigenschaft 2: \"name\" ist mehrfach vergeben.\n"
                     "Eigenschaft 4: \"GRÖßE\" ist mehrfach vergeben.\n"
                     "Methode 1: \"End\" ist ein reserviertes Wort in Visual Basic .Net.\n"
                     "Methode 2: \"1Summe\" ist kein gültiger Bezeichner in Visual Basic .Net.\n");

    // The exported Java class gets a GetName method for the property Name, so a method of that
    // name collides with it.
    const std::string java = file("java.ztc", document(6, "<Klassenname>class</Klassenname>\n<Eigenschaften>" +
                                                              property("Name") + "</Eigenschaften>\n<Methoden>" +
                                                              method("GetName") + "</Methoden>\n"));
    const CliRun j = run({"check", java});
    EXPECT_EQ(j.exitCode, 1);
    // The class name comes first and has no number. Its finding does not end the check: the
    // method's clash is still reported.
    EXPECT_EQ(j.out, "Klassenname: \"class\" ist ein reserviertes Wort in Java.\n"
                     "Methode 1: \"GetName\" ist schon der Zugriff auf Eigenschaft 1.\n");
}

TEST_F(Cli, CheckWithoutFindingsPrintsNothing)
{
    // In C# the "@" turns the keyword class into an identifier, and two methods named Run are
    // accepted where two equal properties would not be.
    const std::string clean = file("k.ztc", document(2, "<Klassenname>Kunde</Klassenname>\n<Eigenschaften>" +
                                                            property("Name") + property("@class") +
                                                            "</Eigenschaften>\n<Methoden>" + method("Run") +
                                                            method("Run") + "</Methoden>\n"));
    // No language stored: nothing to check against.
    const std::string none = file("none.ztc", document(9, "<Klassenname>1Summe</Klassenname>\n"));
    for (const std::string& doc : {clean, none}) {
        SCOPED_TRACE(doc);
        const CliRun r = run({"check", doc});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(Cli, CheckOfADocumentThatCannotBeOpened)
{
    const std::string broken = file("kaputt.ztc", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Zentaric>\n"
                                                  "<Sprache>2</Sprach>\n</Zentaric>\n");
    // Only the path is built here; no file is created under it.
    const std::string missing = (dir_ / "fehlt.ztc").string();
    const std::pair<std::string, std::string> cases[] = {
        {broken, "Start- und End-Tag passen nicht zusammen (Datei \"" + broken + "\")\nLinie: 3\n<Sprache>2</Sprach>\n"},
        {missing, "Die Datei \"" + missing + "\" kann nicht geöffnet werden: No such file or directory\n"},
    };
    for (const auto& [doc, err] : cases) {
        const CliRun r = run({"check", doc});
        // The exit code is 1 as with findings, so the streams tell the two apart: here standard
        // output is empty.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, err);
    }
    // Wrong arguments give 2, even where the broken document is named, which would give 1 if it
    // were opened. The first list is typed because the loop's element type is deduced from it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check"}, {"check", broken, broken}, {"check", "--enum", broken}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
    }
}

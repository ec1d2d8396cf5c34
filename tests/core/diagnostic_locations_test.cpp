// Compiler messages looked up in the design: the class file's exact lines, header included, and
// the places as the window and the command line name them.

#include "designer/DiagnosticLocations.h"
#include "documents/ClassFileExport.h"
#include "generators/Generators.h"
#include "languages/ByLanguage.h"

#include "DesignLocationPrint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zentaric;
using L = TDesignLocation;

// Visual Basic 6's class file begins with the export's header; the source pane follows it:
//   15 Option Explicit, 16 Dim strName As String, 17 Public Property Get Name() As String,
//   18 "    Name = strName", 19 End Property, 20 "", 21 Public Sub Speichern (), 22 "", 23 End Sub, 24 "".
TEST(DiagnosticLocations, ClassFileLinesPastTheHeader)
{
    TClassModel m;
    m.language = TTargetLanguage::VB6;
    m.className = "Kunde";
    m.commentStyle = TCommentStyle::NoComments;
    m.properties = {{"Name", "String", "lesen"}};
    m.methods = {{"Speichern", "Public", "kein", "", ""}};
    PaneWriter source;
    PaneWriter example;
    source.recordTags();
    WriteVB6(m, {}, source, example);
    const TLineTags tags = source.takeTags();
    ASSERT_EQ(tags.lineCount, 10u);
    const std::size_t headerLines = exportFormat(TTargetLanguage::VB6)->header("Kunde").size();
    ASSERT_EQ(headerLines, 14u);

    const struct {
        const char* file;
        std::size_t line;
        L expected;
        std::optional<std::size_t> paneLine; // the source pane's line, from 0
    } rows[] = {
        {"/home/anna/Kunde.cls", 9, L::classHeader(), std::nullopt}, // Attribute VB_Name = "Kunde"
        {"/home/anna/Kunde.cls", 15, L::none(), 0},
        {"/home/anna/Kunde.cls", 16, L::property(0), 1},
        {"/home/anna/Kunde.cls", 18, L::getterBody(0), 3},
        {"/home/anna/Kunde.cls", 21, L::method(0), 6},
        {"/home/anna/Kunde.cls", 22, L::methodBody(0), 7},
        {"/home/anna/Kunde.cls", 24, L::method(0), 9},
        {"/home/anna/Kunde.cls", 25, L::none(), std::nullopt}, // past the end
        {"/home/anna/Kunde.cls", 0, L::none(), std::nullopt},  // no line given
        {"Kunde.cls", 16, L::property(0), 1},       // Free Pascal names the file without its folder
        {"C:\\Projekte (alt)\\KUNDE.CLS", 16, L::property(0), 1},
        {"/home/anna/Basis.cls", 16, L::none(), std::nullopt},
        {"/home/anna/Kunde.cls.bak", 16, L::none(), std::nullopt},
        {"", 16, L::none(), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + ":" + std::to_string(row.line));
        const TDiagnostic d{TSeverity::Error, row.file, row.line, 3, "", "Fehlertext"};
        const auto located = locateDiagnostics({d}, tags, headerLines, "/home/anna/Kunde.cls");
        ASSERT_EQ(located.size(), 1u);
        EXPECT_EQ(located[0].diagnostic, d);
        EXPECT_EQ(located[0].location, row.expected);
        EXPECT_EQ(paneLineOf(d, tags, headerLines, "/home/anna/Kunde.cls"), row.paneLine);
    }
}

// The command line's form: "{place}: {file}:{line}:{column}: {severity}: {text}", what the compiler
// did not name left out with its colon.
TEST(DiagnosticLocations, CommandLineForm)
{
    const struct {
        TDiagnostic diagnostic;
        L location;
        const char* line;
    } rows[] = {
        {{TSeverity::Error, "/k/Kunde.cs", 41, 23, "CS0161", "not all code paths return a value"}, L::method(1),
         "Methode 2: /k/Kunde.cs:41:23: Fehler: not all code paths return a value"},
        {{TSeverity::Warning, "Kunde.java", 7, 0, "", "[rawtypes] found raw type"}, L::property(0),
         "Eigenschaft 1: Kunde.java:7: Warnung: [rawtypes] found raw type"},
        {{TSeverity::Note, "Kunde.pas", 3, 1, "", "Local variable not used"}, L::classHeader(),
         "Klassenkopf: Kunde.pas:3:1: Hinweis: Local variable not used"},
        {{TSeverity::Error, "", 0, 0, "CS2001", "Source file could not be found"}, L::none(),
         "Ohne Ort: Fehler: Source file could not be found"},
        {{TSeverity::Error, "Kunde.h", 0, 0, "", "No such file"}, L::none(), "Ohne Ort: Kunde.h: Fehler: No such file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(diagnosticLine({row.diagnostic, row.location}), row.line);
    }
}

// The list is worth showing for a failure, or for a warning after a success, at a line of the class
// file; anything else is read in the compiler's output.
TEST(DiagnosticLocations, ReportWorthListing)
{
    const TReportedDiagnostic error{L::method(0), "Methode 1", "Fehler", "K.cs:3", "x", 2};
    const TReportedDiagnostic warning{L::method(0), "Methode 1", "Warnung", "K.cs:3", "x", 2};
    const TReportedDiagnostic note{L::method(0), "Methode 1", "Hinweis", "K.cs:3", "x", 2};
    TReportedDiagnostic elsewhere = error;
    elsewhere.paneLine.reset();
    const struct {
        bool success;
        std::vector<TReportedDiagnostic> diagnostics;
        bool listed;
    } rows[] = {
        {false, {error}, true},   {false, {note}, true},    {false, {elsewhere}, false}, {false, {}, false},
        {true, {warning}, true}, {true, {note, error}, false}, {true, {}, false},
    };
    for (const auto& row : rows) {
        const TCompileReport report{row.success, "", row.diagnostics, ""};
        EXPECT_EQ(report.worthListing(), row.listed) << row.success << " " << row.diagnostics.size();
    }
}

TEST(DiagnosticLocations, PlacesAndShownNames)
{
    TClassModel m;
    m.imports = {"System.Text"};
    m.properties = {{"Name", "String", "lesen"}, {"Alter", "Integer", "lesen"}, {"Plz", "String", "lesen"},
                    {"Notiz", "String", "lesen"}};
    m.methods = {{"Speichern", "public", "kein", "", ""}, {"Berechne", "public", "int", "", ""}};
    m.events = {{"Geaendert", "public", ""}};
    m.enumModel.members = {{"Blau", ""}, {"Rot", ""}};
    m.structModel.members = {{"public", "int", "X"}};
    const struct {
        L location;
        const char* place;
        const char* shown;
    } rows[] = {
        {L::none(), "Ohne Ort", "Ohne Ort"},
        {L::classHeader(), "Klassenkopf", "Klassenkopf"},
        {L::import(0), "Import 1", "Import 1 \"System.Text\""},
        {L::property(3), "Eigenschaft 4", "Eigenschaft 4 \"Notiz\""},
        {L::setterBody(3), "Eigenschaft 4", "Eigenschaft 4 \"Notiz\""},
        {L::method(1), "Methode 2", "Methode 2 \"Berechne\""},
        {L::methodBody(1), "Methode 2", "Methode 2 \"Berechne\""},
        {L::event(0), "Ereignis 1", "Ereignis 1 \"Geaendert\""},
        {L::enumeration(), "Enumeration", "Enumeration"},
        {L::enumerationMember(1), "Enumeration, Element 2", "Enumeration, Element 2 \"Rot\""},
        {L::structure(), "Struktur", "Struktur"},
        {L::structureMember(0), "Struktur, Element 1", "Struktur, Element 1 \"X\""},
        {L::method(5), "Methode 6", "Methode 6"}, // the row is gone from the design
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.place);
        EXPECT_EQ(locationPlace(row.location), row.place);
        EXPECT_EQ(locationText(row.location, m), row.shown);
    }
}

// A name is shown as every message shows outside text: cut after 100 characters, and no control
// character reaches the screen.
TEST(DiagnosticLocations, ShownNamesAreCutAndMadeHarmless)
{
    TClassModel m;
    m.methods = {{std::string(150, 'x'), "public", "kein", "", ""}, {"Be\x1b[2Jrechne\xFF", "public", "kein", "", ""}};
    EXPECT_EQ(locationText(L::method(0), m), "Methode 1 \"" + std::string(100, 'x') + "\xE2\x80\xA6\"");
    EXPECT_EQ(locationText(L::method(1), m), "Methode 2 \"Be\xEF\xBF\xBD[2Jrechne\xEF\xBF\xBD\"");
}

// The update of a class file with regions of one's own code: the file a design gives, the regions
// kept byte for byte and moved when their id is gone, the checksum against hand edits, and the
// files that are refused with nothing written.

#include "GoldenText.h"
#include "LinesMatcher.h"
#include "OutcomeText.h"
#include "RegionText.h"
#include "TestFiles.h"
#include "UpdateSupport.h"

#include "generators/Rules.h"
#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

// One language and the golden text that its new file must equal.
struct GoldenRow {
    const char* name;
    TTargetLanguage language;
    const char* golden;
};

// GoogleTest finds this overload through the row's namespace and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const GoldenRow& row, std::ostream* os) { *os << row.name; }

class UpdateGolden : public testing::TestWithParam<GoldenRow> {};

// The checksums in the golden texts were computed apart from this program, by a script of the
// README's rule (FNV-1a over the lines outside the regions).
const GoldenRow kGoldenRows[] = {
    {"CSharp", TTargetLanguage::CSharp, "update_csharp.txt"},
    {"VB6", TTargetLanguage::VB6, "update_vb6.txt"},
    {"Delphi7", TTargetLanguage::Delphi7, "update_delphi7.txt"},
    {"Cpp", TTargetLanguage::Cpp, "update_cpp.txt"},
};

} // namespace

// No bytes are given for the old file, which stands for a file that does not exist yet. Such an
// update counts as changed, while nothing can have been moved or edited by hand.
TEST_P(UpdateGolden, NewFileIsTheExportWithRegionsAndChecksum)
{
    const auto update = updateOf(sampleDesign(GetParam().language), std::nullopt);
    ASSERT_TRUE(update) << failureText(update);
    // fileLines marks a line that does not end in CR LF, so this comparison covers the line ends
    // as well as the text.
    EXPECT_TRUE(linesEqual(readGolden(GetParam().golden), fileLines(update->after)));
    EXPECT_TRUE(update->changed());
    EXPECT_TRUE(update->moved.empty());
    EXPECT_EQ(update->editedLine, std::nullopt);
}

// The names become part of the test names, so they have to be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, UpdateGolden, testing::ValuesIn(kGoldenRows),
                         [](const testing::TestParamInfo<GoldenRow>& row) { return std::string(row.param.name); });

// Without the lines the update adds, its file is the export's, byte for byte, where the export's
// bodies compile as they are (procedures only; C++ writes its accessors on one line instead).
TEST(ClassFileUpdate, WithoutItsOwnLinesTheFileIsTheExport)
{
    // Builds the same design in two ways, through the update and through generator and export, and
    // compares them after removing the marker lines and the checksum line from the first.
    TempFolder temp;
    for (const TTargetLanguage language :
         {TTargetLanguage::VB6, TTargetLanguage::VBNet, TTargetLanguage::CSharp, TTargetLanguage::Delphi7,
          TTargetLanguage::Delphi2007, TTargetLanguage::DelphiNet, TTargetLanguage::Java}) {
        SCOPED_TRACE(static_cast<int>(language));
        TClassModel m = sampleDesign(language);
        // Functions would differ: the update can put a placeholder into their bodies, which the
        // export does not do.
        for (TMethodEntry& method : m.methods)
            method.returnType = kNoReturn;
        m.commentStyle = TCommentStyle::NormalForm;
        const std::string comment(factsOf(language).comment);
        const auto update = updateOf(m, std::nullopt);
        ASSERT_TRUE(update) << failureText(update);

        std::string stripped;
        for (const std::string& line : fileLines(update->after)) {
            // A line of blanks alone has no first other character. Its view then starts at
            // line.size(), which is allowed and gives an empty text; passing npos to substr would
            // throw.
            const std::string_view text = std::string_view(line).substr(line.find_first_not_of(' ') == std::string::npos
                                                                            ? line.size()
                                                                            : line.find_first_not_of(' '));
            // Only lines that begin with these texts after their indentation are dropped. Region
            // contents stay, since an untouched body is part of what the export writes too.
            if (!text.starts_with(comment + " Eigener Code ") && !text.starts_with(comment + " Erzeugt von Zentaric"))
                stripped += line + "\n";
        }
        const fs::path file = temp.path() / "Kunde";
        // The generator fills two panes; only source goes into the exported file.
        PaneWriter source;
        PaneWriter example;
        languageRow(language)->generator.write(m, TGenerateOptions{"Kunde"}, source, example);
        const TExportResult exported = exportClassFile(exportFormat(language), m.className, source.take(), file.string());
        ASSERT_TRUE(exported.ok());
        std::string expected = decodeCodePage1252(readFile(exported.value()));
        // Removing the CR leaves the LF at the same position, so the search can go on from there
        // without skipping a following CR LF.
        for (std::size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at))
            expected.erase(at, 1);
        EXPECT_EQ(stripped, expected);
    }
}

TEST(ClassFileUpdate, RegionIdsNumberTheSecondOfOneName)
{
    // The third entry is itself named "X 2", an id the second X has already taken, so it becomes
    // "X 2 2". The last X is the third of its name and gets 3, however many other names lie
    // between.
    const std::vector<TMethodEntry> methods{{"X", "", "", "", ""}, {"X", "", "", "", ""}, {"X 2", "", "", "", ""},
                                            {"Y", "", "", "", ""}, {"X", "", "", "", ""}};
    EXPECT_EQ(methodRegionIds(methods),
              (std::vector<std::string>{"Methode X", "Methode X 2", "Methode X 2 2", "Methode Y", "Methode X 3"}));
    const std::vector<TPropertyEntry> properties{{"A", "", ""}, {"B", "", ""}, {"A", "", ""}};
    // The number belongs to the name and comes before the suffix: the second A gives "A 2 get",
    // not "A get 2".
    EXPECT_EQ(propertyRegionIds(properties, " get"),
              (std::vector<std::string>{"Eigenschaft A get", "Eigenschaft B get", "Eigenschaft A 2 get"}));
    EXPECT_EQ(propertyRegionIds(properties, " set"),
              (std::vector<std::string>{"Eigenschaft A set", "Eigenschaft B set", "Eigenschaft A 2 set"}));
}

// User text in code page bytes, with "€" (0x80), trailing blanks, a lone CR, a line ended by LF
// alone and lines that look like markers without being one.
const std::string kUserText = "        int x = 1;   \r\n"
                              "        // Preis in \x80, lone\rCR\r\n"
                              "        //Eigener Code Ende: Klasse\n"
                              "        x++; // Eigener Code Anfang: Methode Speichern\r\n";

// Takes one file through three updates: a new file gets text in five regions, the design then
// loses and gains members, and a last update with the same design must find nothing to do. Text
// written by hand may change its place but must not get lost.
TEST(ClassFileUpdate, KeepsRegionBytesAndMovesTheRegionsOfRemovedMembers)
{
    TClassModel m = sampleDesign(TTargetLanguage::CSharp);
    const auto first = updateOf(m, std::nullopt);
    ASSERT_TRUE(first) << failureText(first);
    std::string file = first->after;
    // Replacing text between the markers leaves the checksum valid, as it covers only the lines
    // outside the regions.
    file = withRegionText(file, "//", "Methode Speichern", kUserText);
    file = withRegionText(file, "//", "Importe", "using System.IO;\r\n");
    file = withRegionText(file, "//", "Klasse", "        private int fZaehler;\r\n");
    file = withRegionText(file, "//", "Eigenschaft Alter get", "                return fAlter + 1;\r\n");
    // Read as a marker line once commented out, were it not given a second blank.
    file = withRegionText(file, "//", "Methode Summe 2", "Eigener Code Ende: Klasse\r\n\r\n");

    // Methode Summe 2 goes with the third method, Eigenschaft Alter get with the rename; the
    // untouched Methode Summe of the deleted second method is dropped.
    m.methods.erase(m.methods.begin() + 1, m.methods.end());
    // Regions are matched by id, so a renamed property counts as one removed and one added: the
    // text of "Eigenschaft Alter get" has no place any more.
    m.properties[1].name = "Jahre";
    m.methods.push_back({"Laden", "public", "kein", "", ""});
    const auto second = updateOf(m, file);
    ASSERT_TRUE(second) << failureText(second);
    // Five filled regions are no hand edit; an edited line would mean that text between markers
    // went into the checksum.
    EXPECT_EQ(second->editedLine, std::nullopt);
    EXPECT_EQ(second->moved, (std::vector<std::string>{"Eigenschaft Alter get", "Methode Summe 2"}));
    EXPECT_EQ(second->movedInto, "Klasse");
    EXPECT_EQ(regionText(second->after, "//", "Methode Speichern"), kUserText);
    EXPECT_EQ(regionText(second->after, "//", "Importe"), "using System.IO;\r\n");
    // The region's own line stays first. Each moved region follows with a line that names it and
    // its text behind comment signs, one line for one line: the return statement keeps its 16
    // blanks after the sign and one blank, and the empty line becomes a bare sign.
    EXPECT_EQ(regionText(second->after, "//", "Klasse"), "        private int fZaehler;\r\n"
                                                         "        // Entfernt: Eigenschaft Alter get\r\n"
                                                         "        //                 return fAlter + 1;\r\n"
                                                         "        // Entfernt: Methode Summe 2\r\n"
                                                         "        //  Eigener Code Ende: Klasse\r\n"
                                                         "        //\r\n");
    // The new id starts with the generated body; the old text with its "+ 1" is found only in the
    // comment above.
    EXPECT_EQ(regionText(second->after, "//", "Eigenschaft Jahre get"), "                return fJahre;\r\n");
    EXPECT_EQ(regionText(second->after, "//", "Methode Laden"),
              "    // TODO: Code einf\xFC" "gen\r\n            \r\n            \r\n");
    EXPECT_EQ(regionText(second->after, "//", "Methode Summe"), std::nullopt);

    // The generated part is that of a new file for the design; a second update writes nothing.
    const auto fresh = updateOf(m, std::nullopt);
    // The loop below dereferences the region texts of this file, so each id it lists has to exist
    // for the changed design.
    ASSERT_TRUE(fresh);
    // Every region gets the text of the fresh file, which leaves only the generated lines to
    // differ. The checksum line is among them: it must be the same for both files although their
    // regions differed.
    std::string generatedPart = second->after;
    for (const char* id : {"Methode Speichern", "Importe", "Klasse", "Eigenschaft Name get", "Eigenschaft Name set",
                           "Eigenschaft Jahre get", "Methode Laden"})
        generatedPart = withRegionText(generatedPart, "//", id, *regionText(fresh->after, "//", id));
    EXPECT_TRUE(linesEqual(fileLines(fresh->after), fileLines(generatedPart)));
    // The moved text now belongs to the region "Klasse", which the design still has, so it must
    // not be moved or commented out a second time.
    const auto third = updateOf(m, second->after);
    ASSERT_TRUE(third) << failureText(third);
    EXPECT_FALSE(third->changed());
    EXPECT_TRUE(third->moved.empty());
}

// A body nobody wrote in follows the design; one somebody wrote in stays as it is.
TEST(ClassFileUpdate, UntouchedBodiesFollowTheDesign)
{
    // Writes into one region only and then changes the types of all members that the checks look
    // at, so that a body which follows the design can be told from one that stays.
    TClassModel m = sampleDesign(TTargetLanguage::VBNet);
    const auto first = updateOf(m, std::nullopt);
    ASSERT_TRUE(first);
    const std::string written = withRegionText(first->after, "'", "Eigenschaft Alter get", "            Return 7\r\n");
    m.methods[0].returnType = "Integer";
    m.properties[0].dataType = "Integer";
    m.properties[1].dataType = "String";
    m.todoComments = false;
    const auto second = updateOf(m, written);
    ASSERT_TRUE(second) << failureText(second);
    // The procedure has become a function, so its untouched body now needs the statement that
    // stands in for a return value.
    EXPECT_EQ(regionText(second->after, "'", "Methode Speichern"),
              "\r\n        Throw New System.NotImplementedException()\r\n");
    EXPECT_EQ(regionText(second->after, "'", "Eigenschaft Name get"), "            Return intfName\r\n");
    // This property changed its type too, from Integer to String, yet its text was written by hand
    // and wins over the design.
    EXPECT_EQ(regionText(second->after, "'", "Eigenschaft Alter get"), "            Return 7\r\n");
}

TEST(ClassFileUpdate, DesignsTheFileCannotHoldAreRefused)
{
    TClassModel arrow = sampleDesign(TTargetLanguage::CSharp);
    // The name is fine as a design but cannot be encoded. The line in the message is counted in
    // the generated file, not in a list of the design.
    arrow.methods[2].name = "Pfeil\u2192";
    const auto refusedArrow = updateOf(arrow, std::nullopt);
    EXPECT_EQ(failureText(refusedArrow),
              "Die Klasse wurde nicht aktualisiert: Das Zeichen \"\u2192\" (U+2192) in Zeile 56 kann in der "
              "Windows-Codepage 1252 nicht gespeichert werden.");

    TClassModel broken = sampleDesign(TTargetLanguage::CSharp);
    // After the line break the name reads exactly like an end marker. Written to the file, it
    // would close a region in the wrong place at the next update, so the line break itself is
    // refused.
    broken.methods[0].name = "Neu\n// Eigener Code Ende: Klasse";
    EXPECT_EQ(failureText(updateOf(broken, std::nullopt)),
              "Die Datei \"Kunde\" wird nicht aktualisiert: Zeile 39: Der erzeugte Text enthält einen "
              "Zeilenumbruch in einem Wert.");
}

namespace {

// Runs the update against a real file in two steps, as prepare reads the target and
// writeClassFileUpdate replaces it. A test can change the file before or between the steps.
// GoogleTest builds a new object for each test, so each starts with an empty folder.
class UpdateOnDisk : public ::testing::Test {
protected:
    std::string target() const { return (temp_.path() / "Kunde.cs").string(); }
    // The file of the sample design as the update writes it.
    std::string written()
    {
        // Called before the target exists, this gives the complete new file; tests call written()
        // first and build their edited files from its bytes.
        const auto update = prepare();
        EXPECT_TRUE(update);
        EXPECT_TRUE(writeClassFileUpdate(update.value(), false));
        return readFile(target());
    }
    TResult<TClassFileUpdate> prepare(const TClassModel& m = sampleDesign(TTargetLanguage::CSharp))
    {
        const TRegionFacts facts = factsOf(m.language);
        return prepareClassFileUpdate(target(), classFileLayout(m, "Kunde", facts), facts,
                                      TUntouchedRegions(m.language, facts));
    }
    std::vector<std::string> files() const
    {
        // A directory iterator gives no fixed order, so the names are sorted to be comparable with
        // a list.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp_.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder temp_;
};

// One way to spoil a valid file and the reason the update has to give for refusing it.
struct RefusedRow {
    // Becomes the suffix of the test's name, so letters and digits only.
    const char* name;
    // The file's bytes, made from the sample design's file.
    std::string (*make)(const std::string& file);
    const char* reason; // after "Die Datei "…" wird nicht aktualisiert: "
};

// UTF-8 text as the bytes of a class file.
std::string codePage1252(const std::string& text)
{
    // The whole text goes through as if it were a single line; the CR LF characters in it are
    // encoded like others. The encoder adds one CR LF at the end, and the last two bytes are cut
    // off again, so an empty text gives no bytes.
    std::string bytes;
    std::optional<TEncodingFault> fault;
    EXPECT_TRUE(encodeClassFileLine(text, 1, bytes, fault));
    return bytes.substr(0, bytes.size() - 2);
}

std::string replaced(std::string file, const std::string& what, const std::string& by)
{
    // Replaces the first occurrence only. When the text is not found, replace throws for the
    // position npos and the test fails, instead of going on with an unspoiled file.
    file.replace(file.find(what), what.size(), by);
    return file;
}

const RefusedRow kRefused[] = {
    {"HandEditOutsideRegions",
     [](const std::string& f) { return replaced(f, "    public  class Kunde\r\n", "    public sealed class Kunde\r\n"); },
     "Zeile 9: Der Text außerhalb der eigenen Bereiche wurde von Hand geändert; die Prüfsumme stimmt nicht."},
    {"HandEditOfTheChecksum",
     [](const std::string& f) { return replaced(f, "Prüfsumme 8e6e", "Prüfsumme 9e6e"); },
     "Zeile 1: Der Text außerhalb der eigenen Bereiche wurde von Hand geändert; die Prüfsumme stimmt nicht."},
    {"EndWithoutBegin",
     [](const std::string& f) { return replaced(f, "// Eigener Code Anfang: Importe\r\n", ""); },
     "Zeile 3: Das Ende des Bereichs \"Importe\" hat keinen Anfang."},
    {"BeginWithoutEnd",
     [](const std::string& f) { return replaced(f, "        // Eigener Code Ende: Klasse\r\n", ""); },
     "Zeile 65: Der Bereich \"Klasse\" hat kein Ende."},
    {"Nested",
     [](const std::string& f) {
         return replaced(f, "// Eigener Code Ende: Importe\r\n",
                         "// Eigener Code Anfang: Extra\r\n// Eigener Code Ende: Importe\r\n");
     },
     "Zeile 4: Der Bereich \"Extra\" beginnt im Bereich \"Importe\" aus Zeile 3."},
    {"RepeatedId",
     [](const std::string& f) {
         return replaced(f, "// Eigener Code Ende: Importe\r\n",
                         "// Eigener Code Ende: Importe\r\n// Eigener Code Anfang: Importe\r\n"
                         "// Eigener Code Ende: Importe\r\n");
     },
     "Zeile 5: Den Bereich \"Importe\" gibt es schon in Zeile 3."},
    {"EndOfAnotherId",
     [](const std::string& f) { return replaced(f, "// Eigener Code Ende: Importe", "// Eigener Code Ende: Klasse"); },
     "Zeile 4: Das Ende \"Klasse\" gehört nicht zum Bereich \"Importe\" aus Zeile 3."},
    {"FileOfAnotherProgram", [](const std::string&) -> std::string { return "using System;\r\nclass Kunde {}\r\n"; },
     "Ihr fehlt die Zeile \"// Erzeugt von Zentaric 2.0, Prüfsumme …\"; sie ist keine Klassendatei mit eigenen "
     "Bereichen von Zentaric."},
    {"BinaryFile", [](const std::string& f) { return replaced(f, "namespace", std::string("\x7F" "ELF\0\x01", 6)); },
     "Sie enthält Nullbytes und ist keine Textdatei."},
    {"EmptyFile", [](const std::string&) { return std::string(); }, "Sie ist leer."},
};

void PrintTo(const RefusedRow& row, std::ostream* os) { *os << row.name; }

// Joins the fixture on disk with the table's parameter; WithParamInterface is needed because the
// fixture already derives from Test.
class RefusedFile : public UpdateOnDisk, public testing::WithParamInterface<RefusedRow> {};

} // namespace

TEST_P(RefusedFile, IsNamedWithItsReasonAndLeftAsItWas)
{
    // The rows edit UTF-8 text, for instance the ü in "Prüfsumme", so the file is decoded for them
    // and encoded again before it is written back.
    const std::string bytes = codePage1252(GetParam().make(decodeCodePage1252(written())));
    writeFile(target(), bytes);
    const std::string expected = "Die Datei \"" + target() + "\" wird nicht aktualisiert: " + GetParam().reason;

    const auto update = prepare();
    // A refusal comes at one of two points. Damaged markers or a foreign file fail in prepare; a
    // hand edit still gives an update, with the line noted, and is refused when it is written
    // without force. The text has to have the same form in both cases.
    if (update) {
        ASSERT_TRUE(update->editedLine) << "neither refused nor a hand edit";
        EXPECT_EQ(failureText(writeClassFileUpdate(update.value(), false)), expected);
    } else {
        EXPECT_EQ(update.failure().text, expected);
    }
    EXPECT_EQ(readFile(target()), bytes);
    // No backup and no temporary file may be left beside the target after a refusal.
    EXPECT_EQ(files(), std::vector<std::string>{"Kunde.cs"});
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedFile, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedRow>& row) { return std::string(row.param.name); });

TEST_F(UpdateOnDisk, ForcedOverAHandEditKeepsTheOldFileAsBak)
{
    // Two edits of different kinds: a comment in place of the second of two generated blank lines,
    // which breaks the checksum, and text inside a region, which is allowed.
    const std::string edited = withRegionText(replaced(written(), "  \r\n  \r\n", "  \r\n// mein Kommentar\r\n"), "//",
                                              "Methode Speichern", kUserText);
    writeFile(target(), edited);
    const auto update = prepare();
    ASSERT_TRUE(update) << failureText(update);
    EXPECT_EQ(update->editedLine, std::size_t{6});
    ASSERT_TRUE(writeClassFileUpdate(update.value(), true));
    // The backup holds the file as it was edited, both changes included, so the comment that the
    // next check no longer finds in the target can still be recovered.
    EXPECT_EQ(readFile(target() + ".bak"), edited);
    const std::string now = readFile(target());
    EXPECT_EQ(now.find("mein Kommentar"), std::string::npos);
    EXPECT_EQ(regionText(now, "//", "Methode Speichern"), kUserText);
    // The file written by force has a checksum that matches its lines again, so the next update
    // neither reports an edit nor has anything to write.
    const auto again = prepare();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->changed());
    EXPECT_EQ(again->editedLine, std::nullopt);
}

TEST_F(UpdateOnDisk, AnUpToDateFileIsNotWritten)
{
    written();
    struct utimbuf old {};
    // A time far in the past: had the file been written again, even with the same bytes, it would
    // carry the current time.
    old.actime = old.modtime = 1000000000;
    ASSERT_EQ(::utime(target().c_str(), &old), 0);
    const auto update = prepare();
    ASSERT_TRUE(update);
    EXPECT_FALSE(update->changed());
    // Success is reported although nothing is written, and force makes no difference: it overrules
    // a hand edit but does not cause a write.
    EXPECT_TRUE(writeClassFileUpdate(update.value(), true));
    struct stat st {};
    ASSERT_EQ(::stat(target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1000000000);
    EXPECT_EQ(files(), std::vector<std::string>{"Kunde.cs"});
}

TEST_F(UpdateOnDisk, AFileChangedSinceItWasReadIsNotReplaced)
{
    written();
    TClassModel m = sampleDesign(TTargetLanguage::CSharp);
    // The changed class name gives the update something to write; without a change it would end as
    // up to date and never reach the comparison under test.
    m.className = "Kaeufer";
    const auto update = prepare(m);
    ASSERT_TRUE(update);
    // The text goes inside a region, so the checksum still holds. The refusal can only come from
    // comparing the file with the bytes that prepare read.
    const std::string meanwhile = withRegionText(readFile(target()), "//", "Klasse", "        int fNeu;\r\n");
    writeFile(target(), meanwhile);
    EXPECT_EQ(failureText(writeClassFileUpdate(update.value(), false)),
              "Die Datei \"" + target() +
                  "\" wird nicht aktualisiert: Die Datei wurde geändert, seit die Aktualisierung vorbereitet wurde; "
                  "bitte erneut aktualisieren.");
    // What was written in the meantime must survive, as the prepared update was composed without
    // knowing it.
    EXPECT_EQ(readFile(target()), meanwhile);
}

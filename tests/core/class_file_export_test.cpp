/*
 * Checks the export of a pane's lines to a class file: the name it writes to, the exact bytes, and
 * the outcome when it cannot write. The name rules are tested on strings alone; the tests that
 * write share a fixture with a folder per test and compare the bytes read back from disk. Failing
 * exports are also checked for what they leave behind, in the target and beside it. The last test
 * takes the encoder by itself and holds it against iconv.
 */
#include "documents/ClassFileExport.h"
#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <string>

using namespace zentaric;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder named after it, so tests of different names do not meet in one
// folder.
class ClassFileExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("zentaric-export-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was aborted never reached TearDown; its files would upset the tests that
        // count entries.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    static std::string bytesOf(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const std::string& file, const std::string& bytes)
    {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the next line of a test runs.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Counts what lies directly in the folder; a test uses it to notice a file left beside the
    // target.
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    fs::path dir_;
};

// Makes control characters visible, so that a failing comparison shows where CR LF went wrong.
std::string shown(const std::string& bytes)
{
    std::string out;
    // The loop variable has to be unsigned: where char is signed, 0xF6 would be negative and miss
    // the test for 0x80 and above.
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n\n";
        else if (c >= 0x80) {
            // "<F6>" takes four characters and the terminating null, so eight are enough.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "<%02X>", c);
            out += buffer;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

const std::string kVB6Header = "VERSION 1.0 CLASS\r\n"
                               "BEGIN\r\n"
                               "  MultiUse = -1\r\n"
                               "  Persistable = 0\r\n"
                               "  DataBindingBehavior = 0\r\n"
                               "  DataSourceBehavior  = 0\r\n"
                               "  MTSTransactionMode  = 0\r\n"
                               "END\r\n"
                               "Attribute VB_Name = \"Kunde\"\r\n"
                               "Attribute VB_GlobalNameSpace = False\r\n"
                               "Attribute VB_Creatable = True\r\n"
                               "Attribute VB_PredeclaredId = False\r\n"
                               "Attribute VB_Exposed = False\r\n"
                               " \r\n";

} // namespace

TEST(ExportFormat, DialogSetupPerLanguage)
{
    struct Row {
        TTargetLanguage language;
        const char* filter;
        const char* extension;
    };
    const Row rows[] = {
        {TTargetLanguage::VB6, "Visual Basic Klasse|*.cls", ".cls"},
        {TTargetLanguage::VBNet, "Visual Basic.Net Klasse|*.vb", ".vb"},
        {TTargetLanguage::CSharp, "C# Klasse|*.cs", ".cs"},
        {TTargetLanguage::Delphi7, "Delphi Klasse|*.pas", ".pas"},
        {TTargetLanguage::Delphi2007, "Delphi Klasse|*.pas", ".pas"},
        {TTargetLanguage::DelphiNet, "Delphi Klasse|*.pas", ".pas"},
        {TTargetLanguage::Java, "Java Klasse|*.java", ".java"},
        {TTargetLanguage::Cpp, "C++ Header|*.h", ".h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.language));
        const TExportFormat* f = exportFormat(r.language);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->filter, r.filter);
        EXPECT_EQ(f->defaultExtension, r.extension);
    }
    // Without a language there is no format, so a caller has to test the pointer before using it.
    EXPECT_EQ(exportFormat(TTargetLanguage::None), nullptr);
}

// The ending is compared without its dot, so "Klassecs" counts as ending in "cs" and stays as it
// is, while "Klasse.CS" differs in case and becomes "Klasse.CS.cs".
TEST(ExportFormat, ExtensionTestLooksAtLastCharactersWithoutDotCaseSensitively)
{
    struct Row {
        TTargetLanguage language;
        const char* confirmed;
        const char* written;
    };
    // Names shorter than the extension are here for the comparison of the last characters: "s" has
    // one where "cs" needs two, "ava" three where "java" needs four. Both must get the extension
    // and not read before their start. With the dot included, C++ gives "Kunde_h" its ".h",
    // although the name already ends in h.
    const Row rows[] = {
        {TTargetLanguage::CSharp, "/k/Klasse", "/k/Klasse.cs"},
        {TTargetLanguage::CSharp, "/k/Klasse.cs", "/k/Klasse.cs"},
        {TTargetLanguage::CSharp, "/k/Klassecs", "/k/Klassecs"},
        {TTargetLanguage::CSharp, "/k/Klasse.CS", "/k/Klasse.CS.cs"},
        {TTargetLanguage::CSharp, "/k/Klasse.txt", "/k/Klasse.txt.cs"},
        {TTargetLanguage::CSharp, "s", "s.cs"},
        {TTargetLanguage::VB6, "/k/Kunde", "/k/Kunde.cls"},
        {TTargetLanguage::VB6, "/k/Kundecls", "/k/Kundecls"},
        {TTargetLanguage::VBNet, "/k/Kunde.vb", "/k/Kunde.vb"},
        {TTargetLanguage::VBNet, "/k/Kunde.VB", "/k/Kunde.VB.vb"},
        {TTargetLanguage::Delphi7, "/k/Unit1", "/k/Unit1.pas"},
        {TTargetLanguage::Delphi2007, "/k/Unit1.pas", "/k/Unit1.pas"},
        {TTargetLanguage::DelphiNet, "/k/Unit1.Pas", "/k/Unit1.Pas.pas"},
        {TTargetLanguage::Java, "/k/Kunde.JAVA", "/k/Kunde.JAVA.java"},
        {TTargetLanguage::Java, "/k/Kundejava", "/k/Kundejava"},
        {TTargetLanguage::Java, "ava", "ava.java"},
        // C++ tests the last two characters, the dot included.
        {TTargetLanguage::Cpp, "/k/Kunde", "/k/Kunde.h"},
        {TTargetLanguage::Cpp, "/k/Kunde.h", "/k/Kunde.h"},
        {TTargetLanguage::Cpp, "/k/Kunde.H", "/k/Kunde.H.h"},
        {TTargetLanguage::Cpp, "/k/Kunde.hh", "/k/Kunde.hh.h"},
        {TTargetLanguage::Cpp, "/k/Kunde_h", "/k/Kunde_h.h"},
        {TTargetLanguage::Cpp, "/k/Kunde.hpp", "/k/Kunde.hpp.h"},
        {TTargetLanguage::Cpp, "h", "h.h"},
        {TTargetLanguage::Cpp, ".h", ".h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.confirmed);
        EXPECT_EQ(exportFileName(*exportFormat(r.language), r.confirmed), r.written);
    }
}

TEST_F(ClassFileExportTest, WritesPaneBytesPerLanguage)
{
    // Umlauts, the euro sign and a typographic quote are code page 1252 bytes, not UTF-8.
    const Lines pane{"class Kunde", "\t// Größe: 5 € „x“", "", "end"};
    // The literal is split after \xDF because a hexadecimal escape takes every hexadecimal digit
    // that follows, and the e of the word is one. The x after \x84 is none, so no split is needed
    // there. In the code page ö is F6, ß is DF, the euro sign 80 and the two quotes 84 and 93.
    const std::string body = "class Kunde\r\n\t// Gr\xF6\xDF"
                             "e: 5 \x80 \x84x\x93\r\n\r\nend\r\n";
    struct Row {
        TTargetLanguage language;
        const char* confirmed;
        const char* file;
        std::string expected;
    };
    // The VB6 row alone expects a header before the pane. The three Delphi rows share the
    // extension .pas and so use three names; with one name, a row could read the file of the row
    // before it.
    const Row rows[] = {
        {TTargetLanguage::VB6, "Kunde", "Kunde.cls", kVB6Header + body},
        {TTargetLanguage::VBNet, "Kunde", "Kunde.vb", body},
        {TTargetLanguage::CSharp, "Kunde", "Kunde.cs", body},
        {TTargetLanguage::Delphi7, "Kunde", "Kunde.pas", body},
        {TTargetLanguage::Delphi2007, "Kunde2007.pas", "Kunde2007.pas", body},
        {TTargetLanguage::DelphiNet, "KundeNet", "KundeNet.pas", body},
        {TTargetLanguage::Java, "Kunde", "Kunde.java", body},
        {TTargetLanguage::Cpp, "Kunde", "Kunde.h", body},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        // On success the result carries the name that was written, extension included, not the
        // name that was confirmed.
        EXPECT_EQ(exportClassFile(r.language, "Kunde", pane, path(r.confirmed)), TExportResult(path(r.file)));
        EXPECT_EQ(shown(bytesOf(path(r.file))), shown(r.expected));
    }
}

TEST_F(ClassFileExportTest, VB6HeaderUsesClassNameFieldAndWritesEvenAnEmptyPane)
{
    // The pane has no lines at all here, unlike the pane of one empty line further down; the file
    // then consists of the header alone.
    ASSERT_TRUE(exportClassFile(TTargetLanguage::VB6, "", {}, path("Leer")).ok());
    std::string expected = kVB6Header;
    // Seven characters are the name Kunde with its two quotes; an empty class name leaves just the
    // quotes.
    expected.replace(expected.find("\"Kunde\""), 7, "\"\"");
    EXPECT_EQ(shown(bytesOf(path("Leer.cls"))), shown(expected));

    // A fresh pane holds one empty line: the file is that line's CR LF.
    ASSERT_TRUE(exportClassFile(TTargetLanguage::CSharp, "Kunde", {""}, path("Leer")).ok());
    // The expected text is one CR LF as shown() spells it: both escapes written out, then a real
    // line break.
    EXPECT_EQ(shown(bytesOf(path("Leer.cs"))), "\\r\\n\n");
}

TEST_F(ClassFileExportTest, NoLanguageWritesNothingAndSaysNothing)
{
    // The result is a success with an empty name, not an error, so a caller must not take success
    // as proof that a file exists.
    EXPECT_EQ(exportClassFile(TTargetLanguage::None, "Kunde", {"x"}, path("Kunde")), TExportResult(""));
    EXPECT_EQ(entries(), 0u);
}

TEST_F(ClassFileExportTest, ReplacesAnExistingFileWithoutLeftovers)
{
    // The old content is longer on purpose: written over without being truncated, the file would
    // keep its tail after "neu".
    put(path("Kunde.cs"), "old content that is longer than the new one\r\n");
    ASSERT_TRUE(exportClassFile(TTargetLanguage::CSharp, "Kunde", {"neu"}, path("Kunde.cs")).ok());
    EXPECT_EQ(bytesOf(path("Kunde.cs")), "neu\r\n");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ClassFileExportTest, WriteErrorNamesFileAndReason)
{
    // A regular file used as a folder makes the path fail with another system error than a folder
    // that does not exist, so the two rows show that the reason comes through.
    put(path("regular"), "x");
    struct Row {
        std::string confirmed;
        std::string file;
        std::string reason;
    };
    const Row rows[] = {
        {path("regular") + "/Kunde", path("regular") + "/Kunde.cs", "Not a directory"},
        {path("missing") + "/Kunde.cs", path("missing") + "/Kunde.cs", "No such file or directory"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.confirmed);
        EXPECT_EQ(exportClassFile(TTargetLanguage::CSharp, "Kunde", {"x"}, r.confirmed),
                  TExportResult(TOutcome::error("Datei \"" + r.file + "\" kann nicht erstellt werden. " + r.reason)));
    }
    // The export must not create the folder it did not find.
    EXPECT_FALSE(fs::exists(path("missing")));
}

TEST_F(ClassFileExportTest, RefusesCharacterOutsideCodePageAndLeavesExistingFile)
{
    // This file is the target of every C# row below, so its old bytes show after the loop whether
    // one of them was opened for writing.
    put(path("Kunde.cs"), "alt\r\n");
    struct Row {
        TTargetLanguage language;
        std::string className;
        Lines pane;
        std::string message;
    };
    const Row rows[] = {
        {TTargetLanguage::CSharp, "Kunde", {"a", "b", "int x; // → y"},
         "Die Klasse wurde nicht exportiert: Das Zeichen \"→\" (U+2192) in Zeile 3 kann in der Windows-Codepage 1252 "
         "nicht gespeichert werden."},
        {TTargetLanguage::CSharp, "Kunde", {"string s = \"😀\";"},
         "Die Klasse wurde nicht exportiert: Das Zeichen \"😀\" (U+1F600) in Zeile 1 kann in der Windows-Codepage "
         "1252 nicht gespeichert werden."},
        // A C1 control has no place in the code page, although its bytes 0x80..0x9F exist there; the
        // message shows it by its code only.
        {TTargetLanguage::CSharp, "Kunde", {"\xC2\x81"},
         "Die Klasse wurde nicht exportiert: Das Zeichen \"\uFFFD\" (U+0081) in Zeile 1 kann in der "
         "Windows-Codepage 1252 nicht gespeichert werden."},
        {TTargetLanguage::CSharp, "Kunde", {"ok", "a\xFF"
                                                  "b"},
         "Die Klasse wurde nicht exportiert: Zeile 2 enthält die Bytefolge 0xFF, die kein gültiges Zeichen ist."},
        // The class name goes into line 9 of the module header.
        {TTargetLanguage::VB6, "Kunde\xCE\xA9", {"x"},
         "Die Klasse wurde nicht exportiert: Das Zeichen \"Ω\" (U+03A9) in Zeile 9 kann in der Windows-Codepage "
         "1252 nicht gespeichert werden."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        // A refused character is an information with a title of its own, not the error a failed
        // write gives.
        EXPECT_EQ(exportClassFile(r.language, r.className, r.pane, path("Kunde")),
                  TExportResult(TOutcome::information(r.message, "Hinweis")));
    }
    EXPECT_EQ(bytesOf(path("Kunde.cs")), "alt\r\n");
    // The VB6 row would have written this name; a refused export must not even create the file.
    EXPECT_FALSE(fs::exists(path("Kunde.cls")));
}

// Every byte the code page defines must come from the character the system's own converter gives it.
TEST(ClassFileEncoding, AgreesWithTheSystemConverterOnEveryByte)
{
    // iconv_open takes the target encoding first, so this converts from the code page to UTF-8.
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int defined = 0;
    // The loop starts after the control characters below 0x20, which include the CR and LF that
    // end lines.
    for (int b = 0x20; b <= 0xFF; ++b) {
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        // The call without buffers returns the converter to its initial state, so that a byte
        // refused in one round cannot affect the next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            continue; // undefined in the code page
        ++defined;
        // iconv moves outPtr past what it wrote, so the distance from out is the length of the
        // character, for instance three bytes for the euro sign.
        const std::string utf8(out, static_cast<std::size_t>(outPtr - out));
        SCOPED_TRACE(b);
        // The encoder ends each line with CR LF, so one character must give back its byte and
        // these two.
        EXPECT_EQ(encodeClassFile({utf8}), TResult<std::string>(std::string(1, static_cast<char>(b)) + "\r\n"));
    }
    iconv_close(cd);
    // 256 - 32 - 5 = 219: code page 1252 leaves five bytes undefined. Without this count, a
    // converter that refused everything would let the loop pass with nothing compared.
    EXPECT_EQ(defined, 0x100 - 0x20 - 5);
}

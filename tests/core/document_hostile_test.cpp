// Documents from outside: whatever a file holds, opening ends in the document or in a clear
// message with the designer unchanged, within the size, depth and node limits.

#include "DocumentRoundTrip.h"
#include "OutcomeText.h"
#include "TestFiles.h"
#include "documents/ClassDocument.h"
#include "documents/DocumentText.h"
#include "languages/ByLanguage.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

// The declared encoding governs how bytes above 0x7F in a document with this first line are read;
// the bodies joined to it here are plain ASCII.
const std::string kDeclaration = R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="yes"?>)";
// These two elements are enough for a document to be read without a fault, as the test of the
// deepest nesting shows. Cases that start with them therefore fail through what is added after
// them.
const std::string kHeader = "<Sprache>2</Sprache><ToDo>0</ToDo>";

std::string document(const std::string& body) { return kDeclaration + "\n<Zentaric Version=\"2.0\">\n" + body + "\n</Zentaric>\n"; }

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string out;
    // The full size is reserved first because some callers ask for a million pieces.
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// nested(2) gives "<a><a></a></a>". Inside a root element the document is one level deeper than
// the argument, which the limit cases count on.
std::string nested(std::size_t depth) { return repeated("<a>", depth) + repeated("</a>", depth); }

// Widens each character to two bytes, low byte first: "<a" becomes 3C 00 61 00. This holds for
// ASCII only, and the byte order mark is left to the caller.
std::string utf16le(std::string_view ascii)
{
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// The error box's text for a fault found on the first line of a one-line document.
std::string onLine1(const std::string& reason, const std::string& line) { return reason + "\nLinie: 1\n" + line.substr(0, 40); }

// Reading alone and opening into a designer must refuse the bytes with the same message. The
// designer starts as a filled model, so one that was cleared or partly overwritten before the
// fault was noticed would differ from the copy taken beforehand.
void expectRefused(const std::string& bytes, const std::string& message)
{
    EXPECT_EQ(failureText(ReadClassDocument(bytes), "(read)"), message);
    const TClassModel before = busyDesigner();
    TClassModel designer = before;
    EXPECT_EQ(failureText(OpenClassDocument(designer, bytes), "(opened)"), message);
    EXPECT_SAME_MODEL(designer, before);
}

} // namespace

TEST(HostileDocument, FailsWithItsMessageAndLeavesTheDesignerUnchanged)
{
    const std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE Zentaric [\n<!ENTITY lol \"lol\">\n"
                               "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
                               "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
                               "]>\n<Zentaric><Sprache>2</Sprache><ToDo>0</ToDo><Klassenname>&lol3;</Klassenname></Zentaric>";
    // Left open on purpose: each case adds its faulty part and the end tag. The prefix is 44
    // characters long and the message quotes the first 40 of the line, so the quote shows how the
    // line begins, not the fault itself.
    const std::string flat = "<Zentaric>" + kHeader;
    // With the root this makes 257 levels, one more than the limit named in the message.
    const std::string tooDeep = "<Zentaric>" + kHeader + nested(kMaxDocumentDepth) + "</Zentaric>";
    // The repeated elements alone reach the limit; the root and the two header elements take the
    // count three past it.
    const std::string tooMany = "<Zentaric>" + kHeader + repeated("<a/>", kMaxDocumentNodes) + "</Zentaric>";
    // Attributes count together with elements, so the root is the one node too many. Repeating an
    // attribute name is a fault in XML as well, but the expected message is the one about the
    // limit.
    const std::string tooManyAttributes = "<Zentaric " + repeated("a=\"\" ", kMaxDocumentNodes) + "/>";
    // 3,145,728 digits. The message must quote only the first 100 of them, followed by an
    // ellipsis.
    const std::string hugeLanguage(3 << 20, '9');
    // A complete document that two cases cut off, one before an element and one within a start
    // tag.
    const std::string valid = WriteClassDocument(busyDesigner());
    // The bytes are a std::string because several cases contain NUL bytes; those are built with an
    // explicit length, since a plain literal would end at the first NUL.
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // Bytes that cannot be decoded, and control characters, appear in the messages as U+FFFD, one
    // for each bad byte. The overlong pair C0 BC would give "<" in a lax decoder and must be
    // refused instead. The UTF-32 case ends in 00 00 11 00, which is 0x110000, one past the last
    // Unicode value. In the last case the reference &#27; gets through to the value, and it is the
    // message that replaces the character.
    const Case cases[] = {
        {"empty file", "", "Das Dokument enthält kein Element\nLinie: 1\n"},
        {"blanks only", " \n\t\n", "Das Dokument enthält kein Element\nLinie: 3\n"},
        {"binary file", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         onLine1("Die Bytefolge ist kein gültiges UTF-8", "\xEF\xBF\xBDPNG")},
        {"truncated file", valid.substr(0, valid.find("<Methoden>")),
         "Start- und End-Tag passen nicht zusammen\nLinie: 19\n</Eigenschaften>"},
        {"cut inside a tag", valid.substr(0, valid.find("<Namespace>") + 5),
         "Fehler im Start-Tag eines Elements\nLinie: 8\n<Name"},
        {"entity expansion (billion laughs)", laughs,
         "Eine Dokumenttyp-Deklaration (DTD) wird in einem Klassendokument nicht gelesen\nLinie: 2\n"
         "<!DOCTYPE Zentaric ["},
        {"external DTD", "<?xml version=\"1.0\"?><!DOCTYPE Zentaric SYSTEM \"/etc/passwd\"><Zentaric/>",
         onLine1("Eine Dokumenttyp-Deklaration (DTD) wird in einem Klassendokument nicht gelesen",
                 "<?xml version=\"1.0\"?><!DOCTYPE Zentaric SYSTEM \"/etc/passwd\"><Zentaric/>")},
        {"undeclared entity", flat + "<Klassenname>&xxe;</Klassenname></Zentaric>",
         onLine1("Verweis auf die nicht deklarierte Entität \"xxe\"", flat + "<Klassenname>&xxe;</Klassenname></Zentaric>")},
        {"bare ampersand", flat + "<From>a & b</From></Zentaric>",
         onLine1("Auf & folgt kein Verweis (das Zeichen selbst wird &amp; geschrieben)", flat + "<From>a & b</From></Zentaric>")},
        {"reference to U+0000", flat + "<From>ab&#0;cd</From></Zentaric>",
         onLine1("Ein Zeichenverweis auf U+0000 ist nicht erlaubt", flat + "<From>ab&#0;cd</From></Zentaric>")},
        {"reference to a surrogate", flat + "<From>&#xD800;</From></Zentaric>",
         onLine1("Ein Zeichenverweis auf U+D800 ist nicht erlaubt", flat + "<From>&#xD800;</From></Zentaric>")},
        {"reference beyond Unicode", flat + "<From>&#99999999999999999999;</From></Zentaric>",
         onLine1("Ein Zeichenverweis auf einen Wert über U+10FFFF ist nicht erlaubt",
                 flat + "<From>&#99999999999999999999;</From></Zentaric>")},
        {"reference in an attribute", "<Zentaric Version=\"&v;\"/>",
         onLine1("Verweis auf die nicht deklarierte Entität \"v\"", "<Zentaric Version=\"&v;\"/>")},
        {"raw control character", flat + "<From>a\x01</From></Zentaric>",
         onLine1("Das Zeichen U+0001 ist in XML nicht erlaubt", flat + "<From>a\xEF\xBF\xBD</From></Zentaric>")},
        {"NUL byte before the end", std::string("<Zentaric/>\0<x>", 15),
         onLine1("Das Zeichen U+0000 ist in XML nicht erlaubt", "<Zentaric/>\xEF\xBF\xBD<x>")},
        {"Latin-1 bytes declared as UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Zentaric>Gr\xF6\xDF" "e</Zentaric>",
         "Die Bytefolge ist kein gültiges UTF-8\nLinie: 2\n<Zentaric>Gr\xEF\xBF\xBD\xEF\xBF\xBD" "e</Zentaric>"},
        {"overlong UTF-8", "<Zentaric>\xC0\xBC</Zentaric>",
         onLine1("Die Bytefolge ist kein gültiges UTF-8", "<Zentaric>\xEF\xBF\xBD\xEF\xBF\xBD</Zentaric>")},
        {"unsupported encoding", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><Zentaric/>",
         onLine1("Die Kodierung \"KOI8-R\" wird nicht unterstützt", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><Zentaric/>")},
        {"UTF-16 with an odd byte", "\xFF\xFE" + utf16le("<Zentaric/>") + "x", onLine1("Der UTF-16-Text ist abgeschnitten", "<Zentaric/>")},
        {"UTF-16 with a lone surrogate", "\xFF\xFE" + utf16le("<a>") + std::string("\x00\xD8", 2) + utf16le("</a>"),
         onLine1("Ungültiges UTF-16-Surrogat", "<a>")},
        {"UTF-32 beyond Unicode", std::string("\xFF\xFE\0\0<\0\0\0\0\0\x11\0", 12),
         onLine1("Ungültiges UTF-32-Zeichen", "<")},
        {"nested deeper than the limit", tooDeep,
         onLine1("Die Elemente sind tiefer als 256 Ebenen verschachtelt", tooDeep)},
        {"more elements than the limit", tooMany,
         onLine1("Das Dokument hat mehr als 1000000 Elemente und Attribute", tooMany)},
        {"more attributes than the limit", tooManyAttributes,
         onLine1("Das Dokument hat mehr als 1000000 Elemente und Attribute", tooManyAttributes)},
        {"larger than the limit", std::string(kMaxDocumentBytes + 1, ' '), "Das Dokument ist größer als 64 MiB"},
        {"multi-megabyte language", document("<Sprache>" + hugeLanguage + "</Sprache>"),
         "'" + hugeLanguage.substr(0, 100) + "\xE2\x80\xA6' is not a valid integer value"},
        {"control character in a quoted value", document("<Sprache>&#27;[2J</Sprache>"),
         "'\xEF\xBF\xBD[2J' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.bytes, c.message);
    }
}

// The parser may rewrite the text it reads (entity references, line ends, ends of names): the
// faulty line is quoted as the document holds it, whether it came as bytes or from a file.
TEST(HostileDocument, ParseFaultsQuoteTheLineAsTheDocumentHoldsIt)
{
    const std::string head = kDeclaration + "\r\n<Zentaric Version=\"2.0\">\r\n";
    // The 40 quoted characters end exactly after "A&amp;B". Quoting from text in which the parser
    // had already resolved the references would show "A&B" here.
    const std::string line3 = "<Sprache>2</Sprache><Klassenname>A&amp;B &lt;C&gt;</Klassenname><From>x</Frm>";
    const std::string secondRoot = "<Zentaric Version=\"2.0\"><Sprache>2</Sprache>";
    // The reason and the rest are kept apart because the message for a file puts the file's name
    // between them.
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
        std::string rest; // the line and the start of that line
    };
    const Case cases[] = {
        {"mismatched end tag after references", head + line3 + "\r\n</Zentaric>\r\n",
         "Start- und End-Tag passen nicht zusammen", "\nLinie: 3\n" + line3.substr(0, 40)},
        {"a second root element", head + "<Sprache>2</Sprache><ToDo>0</ToDo></Zentaric>\n" + secondRoot + "</Zentaric>\n",
         "Ein XML-Dokument darf nur ein Element auf oberster Ebene haben", "\nLinie: 4\n" + secondRoot.substr(0, 40)},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.bytes, c.reason + c.rest);
        const fs::path file = folder.path() / "fehler.ztc";
        writeFile(file, c.bytes);
        const TClassModel before = busyDesigner();
        TClassModel designer = before;
        // The same bytes read through a file must give the same line and quote; only the name of
        // the file is added, directly after the reason.
        EXPECT_EQ(failureText(OpenClassDocumentFile(designer, file.string()), "(opened)"),
                  c.reason + " (Datei \"" + file.string() + "\")" + c.rest);
        EXPECT_SAME_MODEL(designer, before);
    }
}

TEST(HostileDocument, FilesThatAreNoDocumentsAreNotRead)
{
    TempFolder folder;
    const fs::path big = folder.path() / "gross.ztc";
    // resize_file needs an existing file, hence the empty one written first.
    writeFile(big, "");
    fs::resize_file(big, kMaxDocumentBytes + 1); // sparse: no disk space taken
    const fs::path pipe = folder.path() / "rohr.ztc";
    // An assertion, because without the pipe the case below would test just another missing file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0); // reading would wait for a writer forever
    const std::string prefix = "Die Datei \"";
    struct Case {
        fs::path path;
        std::string reason;
    };
    // The first two reasons are the system's own texts, the others the program's. /dev/zero never
    // ends, so it has to be turned away by its kind: neither its size nor reading to the end would
    // give an answer.
    const Case cases[] = {
        {folder.path() / "fehlt.ztc", "No such file or directory"},
        {folder.path(), "Is a directory"},
        {big, "Das Dokument ist größer als 64 MiB"},
        {pipe, "Das ist keine gewöhnliche Datei"},
        {"/dev/zero", "Das ist keine gewöhnliche Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const TClassModel before = busyDesigner();
        TClassModel designer = before;
        // Here the message names the file first and then the reason, without a line or a quote,
        // since no content was looked at.
        EXPECT_EQ(failureText(OpenClassDocumentFile(designer, c.path.string()), "(opened)"),
                  prefix + c.path.string() + "\" kann nicht geöffnet werden: " + c.reason);
        EXPECT_SAME_MODEL(designer, before);
    }
}

TEST(HostileDocument, DocumentsWithinTheLimitsOpen)
{
    // The deepest nesting allowed, a value of some megabytes, and a class of 100,000 members.
    const std::string deepest = "<Zentaric>" + kHeader + nested(kMaxDocumentDepth - 1) + "</Zentaric>";
    EXPECT_EQ(failureText(ReadClassDocument(deepest)), "(kein Fehler)");

    TClassModel big = freshDesigner();
    // 8,388,608 characters in one value, well below the 64 MiB allowed for the whole document.
    big.className = std::string(8 << 20, 'K');
    for (int i = 0; i < 100'000; ++i)
        big.structModel.members.push_back({"public", "Int32", "Feld" + std::to_string(i)});
    const TResult<std::string> built = BuildClassDocument(big);
    // An assertion, since value() below needs a document that was built.
    ASSERT_EQ(failureOf(built), std::nullopt);
    TClassModel back = freshDesigner();
    EXPECT_EQ(failureOf(OpenClassDocument(back, built.value())), std::nullopt);
    // EXPECT_TRUE prints no operands; EXPECT_EQ would write out both models, megabytes of them,
    // when they differ.
    EXPECT_TRUE(back == big);
}

TEST(HostileDocument, TheLimitsHoldForSavingToo)
{
    // What could not be opened again is refused, and the message says why.
    TClassModel many = freshDesigner();
    // A quarter of the limit is enough, because each property takes several nodes in the document.
    many.properties.assign(kMaxDocumentNodes / 4, {"p", "int", "lesen"});
    EXPECT_EQ(failureText(BuildClassDocument(many), "(saved)"),
              "Die Klasse wurde nicht gespeichert: Das Dokument hat mehr als 1000000 Elemente und Attribute.");

    TClassModel huge = freshDesigner();
    // The four values together are as long as the whole document may be, so the first tag around
    // them already exceeds the limit.
    huge.methods.assign(4, {std::string(kMaxDocumentBytes / 4, 'x'), "", "", "", ""});
    EXPECT_EQ(failureText(BuildClassDocument(huge), "(saved)"),
              "Die Klasse wurde nicht gespeichert: Das Dokument ist größer als 64 MiB.");
}

// Every seed of the fuzz corpus and every input a finding was made with keeps the invariants.
TEST(HostileDocument, FuzzCorpusAndFindingsKeepTheInvariants)
{
    // The files are counted because an empty folder would let the loops pass without checking
    // anything.
    std::size_t count = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        // The iterator throws for a missing folder, which fails the test too. The order of the
        // entries is not fixed, so the trace names the file.
        for (const auto& entry : fs::directory_iterator(fs::path(ZENTARIC_FUZZ_DIR) / folder)) {
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(documentRoundTripViolation(readFile(entry.path())), std::nullopt);
            ++count;
        }
    }
    // A lower bound, so that inputs can be added without touching the test.
    EXPECT_GE(count, 20u);
}

// The inputs the fuzzer found faults with, as it found them.
TEST(HostileDocument, InputsOfFuzzFindingsAreRefusedWithTheirReason)
{
    const std::string fffd = "\xEF\xBF\xBD";
    // The quote is 40 characters long with each replacement counted as one: 11 readable ones and
    // 29 times U+FFFD.
    std::string excerpt = "  <ToDo>-1<";
    for (int i = 0; i < 29; ++i)
        excerpt += fffd;
    // The second quote is also 40 characters and holds the references as written, not the
    // characters they stand for; its end falls in the middle of the next reference.
    const std::pair<const char*, std::string> cases[] = {
        // The raw bytes reached the message box, which then held text that is not UTF-8.
        {"parse-error-excerpt-not-utf8.ztc", "Die Bytefolge ist kein gültiges UTF-8\nLinie: 5\n" + excerpt},
        // The byte was read into the model, and saving replaced it with U+FFFD.
        {"utf8-document-with-invalid-byte.ztc",
         "Die Bytefolge ist kein gültiges UTF-8\nLinie: 4\n<Klassenname>&#4182;&#x1F600" + fffd + "&#26085;&#1"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        expectRefused(readFile(fs::path(ZENTARIC_FUZZ_DIR) / "regressions" / file), message);
    }
}

// The checks pass over plain text many bytes at a time: a fault is found wherever it sits in such
// a run, the last bytes of the text included, and reported where it is; what XML allows passes.
TEST(HostileDocument, AFaultIsFoundAtEveryPlaceOfARunOfPlainText)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The last entry is different: the delete character U+007F is allowed, and the fault is the
    // control character after it. It shows that a byte just above the printable ASCII range does
    // not stop the search.
    const std::pair<const char*, std::string> faults[] = {
        {"control character", "\x01"}, {"unit separator", "\x1F"}, {"lone continuation byte", "\x80"},
        {"byte never in UTF-8", "\xFF"},  {"cut-off sequence", "\xC3"}, {"delete", "\x7F\x01"},
    };
    for (const auto& [what, bad] : faults) {
        // Forty start positions move the fault across every offset of blocks of 8, 16 or 32 bytes.
        for (std::size_t at = 0; at < 40; ++at) {
            // With nothing after it the fault sits in the last bytes of the text; with 20 more it
            // lies inside a run.
            for (const std::size_t after : {0, 20}) {
                SCOPED_TRACE(std::string(what) + " at " + std::to_string(at) + ", " + std::to_string(after) + " after");
                const std::string text = std::string(at, 'a') + bad + std::string(after, 'b');
                // The joined string is gone after this statement, and only the fault is looked at
                // afterwards.
                const TDocumentText decoded = decodeDocumentText(std::string_view(declaration + text));
                ASSERT_TRUE(decoded.fault.has_value());
                // The offset counts bytes from the start of the input, declaration included. That
                // is 38 bytes long, so with at = 5 the fault is at 43, and at 44 for the delete
                // entry. For a cut-off sequence it is the place of the lead byte.
                EXPECT_EQ(decoded.fault->offset, declaration.size() + at + (bad[0] == '\x7F' ? 1 : 0));
            }
        }
    }
    // Tab, line feed and carriage return are the control characters below U+0020 that XML 1.0
    // allows; blank and tilde are the ends of printable ASCII. The last three take two, three and
    // four bytes, so at some positions they straddle the border of a block.
    const std::pair<const char*, std::string> allowed[] = {
        {"tab", "\t"}, {"line feed", "\n"}, {"carriage return", "\r"}, {"blank", " "}, {"tilde", "~"},
        {"umlaut", "\xC3\xB6"}, {"euro sign", "\xE2\x82\xAC"}, {"emoji", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [what, good] : allowed) {
        for (std::size_t at = 0; at < 40; ++at) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(at));
            // The tail is 0, 7 or 14 bytes long, so the character also comes last in the text.
            const std::string text = declaration + std::string(at, 'a') + good + std::string(at % 3 * 7, 'b');
            EXPECT_EQ(decodeDocumentText(std::string_view(text)).fault, std::nullopt);
        }
    }
    for (std::size_t at = 0; at < 40; ++at) {
        SCOPED_TRACE("bare ampersand at " + std::to_string(at));
        // The first & is followed by another & and so begins no reference, while the second begins
        // a valid one. The fault must be at the first, 3 + at, since "<a>" takes three bytes.
        const std::string text = "<a>" + std::string(at, 'a') + "&&amp;" + std::string(20, 'b') + "</a>";
        const auto fault = scanMarkup(text);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->offset, 3 + at);
        // The valid counterpart, with the second reference directly before the end tag.
        EXPECT_EQ(scanMarkup("<a>" + std::string(at, 'a') + "&amp;" + std::string(20, 'b') + "&lt;</a>"), std::nullopt);
        // In a quoted value, and with the reference among the text's last bytes.
        const std::string attribute = "<a x='" + std::string(at, 'a') + "&bad;'/>";
        const auto inValue = scanMarkup(attribute);
        ASSERT_TRUE(inValue.has_value());
        // Six bytes, "<a x='", stand before the filler. The fault is placed at the & of the
        // undeclared reference, not at the start of the value or the tag.
        EXPECT_EQ(inValue->offset, 6 + at);
        // A value may contain the other kind of quote: the double quote inside '...' and the
        // apostrophe inside "..." do not end it. The scan must remember which quote opened the
        // value.
        EXPECT_EQ(scanMarkup("<a x='" + std::string(at, 'a') + "&quot;\"' y=\"&apos;'\"/>"), std::nullopt);
    }
}

// A Latin-1 document's bytes above 0x7F become two bytes of UTF-8 each, wherever they sit.
TEST(HostileDocument, Latin1BytesBecomeUtf8AtEveryPlace)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    for (std::size_t at = 0; at < 40; ++at) {
        SCOPED_TRACE("at " + std::to_string(at));
        const std::string before(at, 'a');
        // The run between the converted bytes is 0, 4, 8, 12 or 16 bytes long, so two conversions
        // follow each other closely as well as at a distance.
        const std::string after(at % 5 * 4, 'b');
        // The bytes F6 and DF stand side by side, and E4 is the very last byte of the input.
        const TDocumentText decoded = decodeDocumentText(std::string_view(declaration + before + "\xF6\xDF" + after + "\xE4"));
        EXPECT_EQ(decoded.fault, std::nullopt);
        // F6 becomes C3 B6: its two high bits go into the first byte and its six low bits into the
        // second. The declaration comes through unchanged and still names ISO-8859-1, although the
        // text after it is UTF-8.
        EXPECT_EQ(decoded.text, declaration + before + "\xC3\xB6\xC3\x9F" + after + "\xC3\xA4");
    }
}

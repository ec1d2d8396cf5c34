// Saving and opening again gives back exactly the design: random designs with any text, and the
// rule for characters that XML 1.0 cannot carry.

#include "DocumentRoundTrip.h"
#include "RandomDesigns.h"
#include "OutcomeText.h"
#include "TestFiles.h"
#include "base/TextCoding.h"
#include "documents/ClassDocument.h"
#include "languages/ByLanguage.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

using namespace zentaric;
using namespace zentaric_test;

// The round trip stays in memory: BuildClassDocument turns a generated design into bytes and
// OpenClassDocument reads them into a second model, which must equal the first. Each seed gets its
// own generator, so the trace names the one design that failed.
TEST(DocumentRoundTrip, RandomDesignsComeBackExactlyInAFreshDesigner)
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random r(seed);
        const TClassModel design = randomDesign(r);
        const TResult<std::string> built = BuildClassDocument(design);
        ASSERT_EQ(failureOf(built), std::nullopt);
        // Opening appends to the lists a designer already holds, so the target has to start fresh
        // each round; entries left from the seed before would make the comparison fail.
        TClassModel back = freshDesigner();
        const TOpenResult opened = OpenClassDocument(back, built.value());
        ASSERT_EQ(failureOf(opened), std::nullopt);
        // Equality decides, and the two dumps are made only to show a difference. FAIL stands
        // apart from them so that a field the dump leaves out still fails the test.
        if (!(back == design)) {
            EXPECT_EQ(dumpModel(back), dumpModel(design));
            FAIL();
        }
        // Another XML tool could read it: every byte is a character of ISO-8859-1 that XML allows.
        for (char c : built.value()) {
            // Where char is signed, the ISO-8859-1 byte 0xE4 would be -28 and fall below 0x20,
            // hence the cast. A raw carriage return (0x0D) is not accepted here: the writer has to
            // put it as a reference.
            const auto b = static_cast<unsigned char>(c);
            ASSERT_TRUE(b == '\t' || b == '\n' || b >= 0x20) << static_cast<int>(b);
        }
    }
}

// Each case puts one text into one field, tries to save over an existing file and expects three
// things: the exact message, the old file content and an unchanged model.
TEST(DocumentRoundTrip, TextXmlCannotCarryIsRefusedNamingCharacterAndField)
{
    using Setter = void (*)(TClassModel&, const std::string&);
    struct Case {
        std::string text;
        Setter set;
        std::string message;
    };
    const std::string prefix = "Die Klasse wurde nicht gespeichert: ";
    // The length 3 keeps the zero byte, at which a plain literal would end. U+FFFE and U+FFFF
    // stand as their UTF-8 bytes, EF BF BE and EF BF BF: well-formed, yet no XML characters. The
    // last two cases are broken UTF-8: 0xFF starts no character and is reported with the byte
    // after it (0x79, the y), and E2 82 is a three-byte character without its third byte.
    // Positions in the messages count from 1.
    const Case cases[] = {
        {std::string("a\0b", 3), [](TClassModel& m, const std::string& t) { m.className = t; },
         prefix + "Das Zeichen U+0000 in \"Klassenname\" kann ein XML-Dokument nicht enthalten."},
        {"\x01", [](TClassModel& m, const std::string& t) { m.namespaceName = t; },
         prefix + "Das Zeichen U+0001 in \"Namespace\" kann ein XML-Dokument nicht enthalten."},
        {"Wert\x1B", [](TClassModel& m, const std::string& t) { m.properties = {{"a", "b", ""}, {"c", t, "d"}}; },
         prefix + "Das Zeichen U+001B in \"Eigenschaft 2, Datentyp\" kann ein XML-Dokument nicht enthalten."},
        {"\x1F", [](TClassModel& m, const std::string& t) { m.methods = {{"m", "", "", t, ""}}; },
         prefix + "Das Zeichen U+001F in \"Methode 1, Übergabe Parameter\" kann ein XML-Dokument nicht enthalten."},
        {"\xEF\xBF\xBE", [](TClassModel& m, const std::string& t) { m.enumModel.members = {{"A", t}}; },
         prefix + "Das Zeichen U+FFFE in \"Enumerationswert 1, Wert\" kann ein XML-Dokument nicht enthalten."},
        {"\xEF\xBF\xBF", [](TClassModel& m, const std::string& t) { m.structModel.members = {{"", "", t}}; },
         prefix + "Das Zeichen U+FFFF in \"Strukturelement 1, Name\" kann ein XML-Dokument nicht enthalten."},
        {"x\xFF" "y", [](TClassModel& m, const std::string& t) { m.events = {{"e", t, ""}}; },
         prefix + "\"Ereignis 1, Zugriffsebene\" enthält die Bytefolge 0xFF 0x79, die kein gültiges Zeichen ist."},
        {"\xE2\x82", [](TClassModel& m, const std::string& t) { m.imports = {t}; },
         prefix + "\"Import 1, Namespace\" enthält die Bytefolge 0xE2 0x82, die kein gültiges Zeichen ist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TClassModel model = freshDesigner();
        c.set(model, c.text);
        // Copied after the text is set, so the comparison below shows what saving did to the model
        // and not what the case did.
        const TClassModel before = model;

        TempFolder folder;
        const std::filesystem::path target = folder.path() / "Kunde.ztc";
        writeFile(target, "bisheriger Inhalt");
        EXPECT_EQ(failureText(SaveClassDocument(model, target.string()), "(saved)"), c.message);
        EXPECT_EQ(readFile(target), "bisheriger Inhalt");
        EXPECT_SAME_MODEL(model, before);
    }
}

// Every stored text is checked, and the refusal names it by the label or column the designer shows.
TEST(DocumentRoundTrip, EveryStoredTextIsCheckedAndNamedAsTheDesignerShowsIt)
{
    using Field = std::string& (*)(TClassModel&);
    // The written return type matters: without it a lambda would return a copy of the text and
    // would not convert to Field. Index 1 in the model is entry 2 in the message.
    const std::pair<Field, std::string> cases[] = {
        {[](TClassModel& m) -> std::string& { return m.className; }, "Klassenname"},
        {[](TClassModel& m) -> std::string& { return m.baseClass; }, "Erbt von"},
        {[](TClassModel& m) -> std::string& { return m.classModifier; }, "Modifier für Klasse"},
        {[](TClassModel& m) -> std::string& { return m.classAccessLevel; }, "Zugriffsebene für Klasse"},
        {[](TClassModel& m) -> std::string& { return m.namespaceName; }, "Namespace"},
        {[](TClassModel& m) -> std::string& { return m.imports[1]; }, "Import 2, Namespace"},
        {[](TClassModel& m) -> std::string& { return m.properties[1].name; }, "Eigenschaft 2, Name der Eigenschaft"},
        {[](TClassModel& m) -> std::string& { return m.properties[1].dataType; }, "Eigenschaft 2, Datentyp"},
        {[](TClassModel& m) -> std::string& { return m.properties[1].access; }, "Eigenschaft 2, Zugriffsart"},
        {[](TClassModel& m) -> std::string& { return m.methods[1].name; }, "Methode 2, Name der Methode / Funktion"},
        {[](TClassModel& m) -> std::string& { return m.methods[1].accessLevel; }, "Methode 2, Zugriffsebene"},
        {[](TClassModel& m) -> std::string& { return m.methods[1].returnType; }, "Methode 2, Rückgabewert"},
        {[](TClassModel& m) -> std::string& { return m.methods[1].parameters; }, "Methode 2, Übergabe Parameter"},
        {[](TClassModel& m) -> std::string& { return m.methods[1].modifier; }, "Methode 2, Modifier"},
        {[](TClassModel& m) -> std::string& { return m.events[1].name; }, "Ereignis 2, Ereignis"},
        {[](TClassModel& m) -> std::string& { return m.events[1].accessLevel; }, "Ereignis 2, Zugriffsebene"},
        {[](TClassModel& m) -> std::string& { return m.events[1].parameters; }, "Ereignis 2, Übergabe Parameter"},
        {[](TClassModel& m) -> std::string& { return m.enumModel.name; }, "Enumeration, Name"},
        {[](TClassModel& m) -> std::string& { return m.enumModel.accessLevel; }, "Enumeration, Zugriffsebene"},
        {[](TClassModel& m) -> std::string& { return m.enumModel.members[1].name; }, "Enumerationswert 2, Name"},
        {[](TClassModel& m) -> std::string& { return m.enumModel.members[1].value; }, "Enumerationswert 2, Wert"},
        {[](TClassModel& m) -> std::string& { return m.structModel.name; }, "Struktur, Name"},
        {[](TClassModel& m) -> std::string& { return m.structModel.accessLevel; }, "Struktur, Zugriffsebene für Struct"},
        {[](TClassModel& m) -> std::string& { return m.structModel.members[1].accessLevel; },
         "Strukturelement 2, Zugriffsebene"},
        {[](TClassModel& m) -> std::string& { return m.structModel.members[1].dataType; }, "Strukturelement 2, Datentyp"},
        {[](TClassModel& m) -> std::string& { return m.structModel.members[1].name; }, "Strukturelement 2, Name"},
    };
    TClassModel design = freshDesigner();
    // Every list gets two entries, since the accessors above reach for index 1.
    design.imports = {"System", "System.IO"};
    design.properties = {{"a", "int", "lesen"}, {"b", "int", "lesen"}};
    design.methods = {{"m", "public", "kein", "", ""}, {"n", "public", "kein", "", ""}};
    design.events = {{"e", "public", ""}, {"f", "public", ""}};
    design.enumModel.members = {{"A", "1"}, {"B", "2"}};
    design.structModel.members = {{"public", "int", "X"}, {"public", "int", "Y"}};
    // The design has to build as it stands; only then does a refusal below come from the added
    // character.
    ASSERT_EQ(failureOf(BuildClassDocument(design)), std::nullopt);
    for (const auto& [field, name] : cases) {
        SCOPED_TRACE(name);
        // A new copy for each field keeps one bad text at a time, so the name in the message can
        // only be that of this field.
        TClassModel model = design;
        // Appended rather than assigned: the check has to look past good text. The accessor
        // returns a reference, so this changes the model itself.
        field(model) += "\x01";
        EXPECT_EQ(failureText(BuildClassDocument(model), "(saved)"),
                  "Die Klasse wurde nicht gespeichert: Das Zeichen U+0001 in \"" + name +
                      "\" kann ein XML-Dokument nicht enthalten.");
    }
}

TEST(DocumentRoundTrip, ControlCharacterReferencesOfEarlierDocumentsStillOpen)
{
    // Earlier versions wrote them as references; such a document opens, and saving it then names
    // the field that needs a change instead of writing what other XML tools reject.
    const std::string bytes = "<Zentaric><Sprache>2</Sprache><ToDo>0</ToDo><Klassenname>a&#1;b&#x1f;</Klassenname></Zentaric>";
    TClassModel designer = freshDesigner();
    ASSERT_EQ(failureOf(OpenClassDocument(designer, bytes)), std::nullopt);
    // The literal is split because b is a hexadecimal digit and would become part of the escape
    // for 01. Both forms of reference are read, decimal 1 and hexadecimal 1f.
    EXPECT_EQ(designer.className, "a\x01" "b\x1F");
    // The name now holds two characters that cannot be written; the message names the first,
    // U+0001.
    EXPECT_EQ(failureText(BuildClassDocument(designer), "(saved)"),
              "Die Klasse wurde nicht gespeichert: Das Zeichen U+0001 in \"Klassenname\" kann ein XML-Dokument nicht "
              "enthalten.");
}

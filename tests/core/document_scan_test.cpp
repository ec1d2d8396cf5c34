/*
 * Checks that the two ways to read a class document agree. ScanWrittenClassDocument takes bytes
 * laid out as WriteClassDocument lays them out and declines the altered layouts below with
 * nullopt; ReadClassDocument takes both. The first test writes several models and compares both
 * readings of each; the second alters written bytes one way at a time and expects the scan to
 * decline, so that the full reader decides. Documents are also compared after being applied to a
 * default model, so that a difference shows by field.
 */
#include "documents/ClassDocument.h"
#include "model/LanguageProfile.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zentaric;

namespace {

// The same document with a comment after the declaration: only the full reader takes it.
std::string forFullReader(const std::string& bytes)
{
    // The line feed is kept before the comment and repeated after it, so the comment stands on a
    // line of its own. The bytes must contain a line feed, since substr throws for a position past
    // the end.
    const auto lineEnd = bytes.find('\n');
    return bytes.substr(0, lineEnd + 1) + "<!-- x -->" + bytes.substr(lineEnd);
}

TClassModel applied(const TClassDocument& doc)
{
    TClassModel m;
    ApplyClassDocument(m, doc);
    return m;
}

TClassModel richModel()
{
    TClassModel m;
    // The profile comes first, so the values assigned below stand whatever it sets.
    applyProfileToModel(m, 1);
    m.language = TTargetLanguage::VBNet;
    m.className = "Kunde";
    m.baseClass = "Person";
    m.classModifier = "MustInherit";
    m.classAccessLevel = "Friend";
    m.namespaceName = "Firma.Kunden";
    m.todoComments = true;
    m.imports = {"System", "System.IO"};
    m.properties = {{"Name", "String", "schreiben/lesen"}, {"Alter", "Integer", "lesen"}};
    m.methods = {{"Speichern", "Public", "kein", "ziel As String", "Overridable"}, {"Laden", "", "", "", ""}};
    m.events = {{"Geaendert", "Public", "sender As Object"}};
    m.enumModel = {"Farbe", true, "Friend", {{"Rot", "1"}, {"Gruen", ""}}};
    m.structModel = {"Punkt", "Private", {{"Public", "Integer", "X"}, {"Friend", "Double", "Y"}}};
    return m;
}

// Every kind of character the writer treats in its own way, in every kind of value.
TClassModel oddTextModel()
{
    // Blanks at both ends, markup characters, quotes, the end mark of character data, characters
    // of two, three and four UTF-8 bytes, a carriage return and U+0001. BuildClassDocument refuses
    // the last, so the test below writes with WriteClassDocument.
    const std::string odd = " a&b<c>d \t\"'\n]]> \xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80 \r\x01 ";
    TClassModel m;
    m.language = TTargetLanguage::Cpp;
    m.className = odd;
    // Text that looks like a reference has to come back as these five characters, not as a single
    // ampersand.
    m.namespaceName = "&amp;";
    m.imports = {odd, ""};
    m.properties = {{odd, odd, odd}};
    m.methods = {{odd, odd, odd, odd, odd}};
    m.events = {{odd, odd, odd}};
    m.enumModel = {odd, false, odd, {{odd, odd}}};
    m.structModel = {odd, odd, {{odd, odd, odd}}};
    return m;
}

} // namespace

TEST(WrittenLayout, QuickReadEqualsFullReadOfEveryWrittenDocument)
{
    TClassModel none;
    none.language = TTargetLanguage::None;
    for (const TClassModel& model : {TClassModel{}, none, richModel(), oddTextModel()}) {
        const std::string bytes = WriteClassDocument(model);
        SCOPED_TRACE(bytes);
        const auto quick = ScanWrittenClassDocument(bytes);
        const TReadResult full = ReadClassDocument(forFullReader(bytes));
        ASSERT_TRUE(quick.has_value());
        ASSERT_TRUE(full.document.has_value()) << full.error;
        EXPECT_SAME_MODEL(applied(*quick), applied(*full.document));
        EXPECT_TRUE(*quick == *full.document);
        // The plain call on the same bytes must give the same document, whichever way it reads
        // them.
        EXPECT_TRUE(ReadClassDocument(bytes).document == quick);
    }
}

// Any other layout is left to the full reader, which reads it as before.
TEST(WrittenLayout, AnyOtherLayoutGoesToTheFullReader)
{
    const std::string written = WriteClassDocument(richModel());
    const TClassDocument expected = *ReadClassDocument(written).document;
    // Changes the first match. A text that is not found is reported before replace throws on the
    // npos position.
    const auto replaced = [&](std::string from, std::string to) {
        std::string s = written;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    const auto everywhere = [&](char from, const std::string& to) {
        std::string s;
        for (char c : written)
            s += c == from ? to : std::string(1, c);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
        // False means the document must differ from the expected one or not be readable at all: a
        // quotation mark before Person changes a value, while an Anders element closed as
        // Eigenschaft is not well-formed. True covers a change of form, such as the hexadecimal
        // reference 50 for the letter P.
        bool sameContent;
    };
    const Case cases[] = {
        {"carriage returns", everywhere('\n', "\r\n"), true},
        {"header order", replaced("<Sprache>1</Sprache>\n<Klassenname>Kunde</Klassenname>",
                                  "<Klassenname>Kunde</Klassenname>\n<Sprache>1</Sprache>"),
         true},
        {"entry of another name", replaced("<Eigenschaft>\n<Name>Alter", "<Anders>\n<Name>Alter"), false},
        {"unknown element", replaced("<From>", "<Unbekannt/><From>"), true},
        {"quotation reference", replaced("Person", "&quot;Person"), false},
        {"hexadecimal reference", replaced("Person", "&#x50;erson"), true},
        {"root attribute in single quotes", replaced("Version=\"2.0\"", "Version='2.0'"), true},
        {"attribute on a value", replaced("<Namespace>", "<Namespace a=\"b\">"), true},
        {"unpaired enumeration item", replaced("<Wert></Wert>", "<Wert></Wert><Name>X</Name>"), true},
        {"language that is no number", replaced("<Sprache>1</Sprache>", "<Sprache>eins</Sprache>"), false},
        {"comment after the root", written + "<!-- danach -->\n", true},
        {"UTF-8 declaration", replaced("ISO-8859-1", "UTF-8"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScanWrittenClassDocument(c.bytes), std::nullopt);
        const TReadResult full = ReadClassDocument(c.bytes);
        if (c.sameContent) {
            ASSERT_TRUE(full.document.has_value()) << full.error;
            EXPECT_SAME_MODEL(applied(*full.document), applied(expected));
        } else {
            // An empty optional is unequal to any document, so this also holds when reading
            // failed.
            EXPECT_FALSE(full.document == expected);
        }
    }
}

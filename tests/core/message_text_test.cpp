// One rule for every message: control characters (C0 but tab, DEL, C1) and bidirectional
// formatting characters never stand in a message as they are, so that no file name, value or
// compiler output can steer a terminal or reorder what a message shows.

#include "base/TextCoding.h"
#include "documents/ClassDocument.h"
#include "documents/ClassFileExport.h"
#include "languages/ByLanguage.h"
#include "model/LanguageProfile.h"
#include "OutcomeText.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace zentaric;
using namespace zentaric_test;

TEST(MessageText, ControlC1AndBidirectionalFormattingCharactersShowAsReplacement)
{
    struct Row {
        std::string in;
        std::string message; // messageText: line feeds kept
        std::string quoted;  // displayText: a quoted value, on one line
    };
    // Only the steering character itself is replaced: of "\x1b[2J" the ESC goes and "[2J" stays as
    // plain text. Bytes that are not UTF-8 give one replacement each here, so "\xFF\xC3" becomes
    // two. The line feed is where the two functions differ: messageText keeps it and displayText
    // replaces it. The last row guards against replacing too much: the zero-width joiner and the
    // no-break space pass.
    const Row rows[] = {
        {"a\x1b[2Jb", "a\uFFFD[2Jb", "a\uFFFD[2Jb"},
        {"Rechnung\u202Etxt.exe", "Rechnung\uFFFDtxt.exe", "Rechnung\uFFFDtxt.exe"},
        {"x\u009B31m\u0085", "x\uFFFD31m\uFFFD", "x\uFFFD31m\uFFFD"},
        {"\u2066a\u2067b\u2068c\u2069", "\uFFFDa\uFFFDb\uFFFDc\uFFFD", "\uFFFDa\uFFFDb\uFFFDc\uFFFD"},
        {"\u202A\u202B\u202C\u202D", "\uFFFD\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\u200E\u200F\u061C", "\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD"},
        {"\x7F\r\x01", "\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD"},
        {"kaputt\xFF\xC3", "kaputt\uFFFD\uFFFD", "kaputt\uFFFD\uFFFD"},
        {"Zeile 1\nZeile\t2", "Zeile 1\nZeile\t2", "Zeile 1\uFFFDZeile\t2"},
        {"Größe € 😀 \u200D \u00A0", "Größe € 😀 \u200D \u00A0", "Größe € 😀 \u200D \u00A0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        EXPECT_EQ(messageText(r.in), r.message);
        // The limit of 100 is longer than each of these texts, so no shortening mixes into the
        // result.
        EXPECT_EQ(displayText(r.in, 100), r.quoted);
    }
}

TEST(MessageText, ReaderAndExportMessagesQuoteByTheRule)
{
    // Puts the text into the Sprache element of an otherwise small document and returns the
    // message of the failed opening.
    const auto opened = [](const std::string& sprache) {
        TClassModel model;
        applyProfileToModel(model, static_cast<int>(TTargetLanguage::CSharp));
        const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Zentaric Version=\"2.0\"><Sprache>" +
                                sprache + "</Sprache><ToDo>0</ToDo></Zentaric>\n";
        return failureText(OpenClassDocument(model, doc), "(opened)");
    };
    EXPECT_EQ(opened("\u202E1"), "'\uFFFD1' is not a valid integer value");
    // Here the control character arrives as an XML character reference, so it comes into being
    // only when the document is parsed; replacing raw characters in the input alone would miss it.
    EXPECT_EQ(opened("&#x9B;2"), "'\uFFFD2' is not a valid integer value");

    TempFolder temp;
    const std::string target = (temp.path() / "Kunde.cs").string();
    // The replaced character can't be recognised in the message any more, so its code point is
    // expected beside it.
    const std::pair<std::string, std::string> exported[] = {
        {"class \u202Eabc", "\"\uFFFD\" (U+202E)"},
        {"class \u009B", "\"\uFFFD\" (U+009B)"},
        {"class \u2066", "\"\uFFFD\" (U+2066)"},
    };
    for (const auto& [line, quoted] : exported) {
        SCOPED_TRACE(quoted);
        // The line under test is the second of the source, which gives the "Zeile 2" in the
        // message.
        const TExportResult r = exportClassFile(TTargetLanguage::CSharp, "Kunde", {"// Kunde", line}, target);
        EXPECT_EQ(r, TExportResult(TOutcome::information("Die Klasse wurde nicht exportiert: Das Zeichen " + quoted +
                                                    " in Zeile 2 kann in der Windows-Codepage 1252 nicht gespeichert "
                                                    "werden.")));
        // A refused export must not leave an empty or half-written file behind.
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

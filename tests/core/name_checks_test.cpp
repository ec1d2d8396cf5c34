/*
 * Tests the checks that find names, imports and types in a class model which would keep the
 * generated class from compiling. Most tests build a small model with named, fill its lists, and
 * compare the printed findings as a whole, so an extra finding or a changed order fails as well as
 * a missing one. nameFindings chooses its rules by the model's language, or takes them from the
 * caller in its longer form. Where the place or the index matters, the findings themselves are
 * looked at.
 */
#include "languages/ByLanguage.h"
#include "model/NameChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zentaric;

namespace {

using Lines = std::vector<std::string>;

// Keeps the order in which nameFindings reports, so comparing the result also checks that order.
Lines printed(const TClassModel& model)
{
    Lines out;
    for (const TNameFinding& finding : nameFindings(model))
        out.push_back(findingLine(finding));
    return out;
}

// The lists stay empty and so does the namespace, so any finding comes from the class name until a
// test adds entries.
TClassModel named(TTargetLanguage language, const std::string& className)
{
    TClassModel m;
    m.language = language;
    m.className = className;
    return m;
}

// The language names are written out here as the messages show them instead of being read from the
// language table, so a changed name in the table makes these tests fail.
const std::string kVB6 = "Visual Basic 6 / VBA";
const std::string kVBNet = "Visual Basic .Net";
const std::string kCSharp = "C# für Framework 1.0 - 3.5";
const std::string kJava = "Java";
const std::string kCpp = "C++";

// The wording for the class name only; findings on list entries start with the kind and number of
// the entry and are written out in the tests.
std::string invalid(const std::string& name, const std::string& language)
{
    return "Klassenname: \"" + name + "\" ist kein gültiger Bezeichner in " + language + ".";
}

std::string reserved(const std::string& name, const std::string& language)
{
    return "Klassenname: \"" + name + "\" ist ein reserviertes Wort in " + language + ".";
}

} // namespace

// Without a language there are no rules to apply: the empty class name, the repeated property, the
// leading digit and the missing event name would each be a finding in C#, yet none is reported
// here.
TEST(NameChecks, NoLanguageNoFindings)
{
    TClassModel m = named(TTargetLanguage::None, "");
    m.properties = {{"class", "int", "lesen"}, {"class", "int", "lesen"}};
    m.methods = {{"1Summe", "public", "kein", "", ""}};
    m.events = {{"", "public", ""}};
    EXPECT_EQ(printed(m), Lines{});
}

// One name, one of the first three rules: missing, not an identifier, reserved.
TEST(NameChecks, ClassNameFormPerLanguage)
{
    using T = TTargetLanguage;
    struct Case {
        TTargetLanguage language;
        std::string name;
        std::string finding; // empty: none
    };
    const std::string missing = "Klassenname: Der Name fehlt.";
    const std::string delphi7 = "Delphi Win32 (4, 5, 6, 7)";
    const std::string delphi2007 = "Delphi Win32 (8, 2005-2007)";
    const std::string delphiNet = "Delphi für .Net";
    // A name of blanks alone counts as missing, but blanks are not trimmed from other names: "
    // Kunde" is invalid, not accepted as "Kunde". The form is tested before the reserved words,
    // and an escape is judged by what it encloses: "@class" passes, while "@1x" fails because "1x"
    // is no identifier. An escape is known only to its own language, so "[End]" is valid in Visual
    // Basic .NET and invalid in C# and Visual Basic 6.
    const Case cases[] = {
        // Missing names, everywhere.
        {T::VB6, "", missing}, {T::VBNet, "   ", missing}, {T::CSharp, "", missing}, {T::Delphi7, " ", missing},
        {T::Java, "  ", missing}, {T::Cpp, "", missing},
        // "_" alone, a leading digit, a blank inside: never identifiers.
        {T::VB6, "_", invalid("_", kVB6)}, {T::VBNet, "_", invalid("_", kVBNet)},
        {T::CSharp, "_", invalid("_", kCSharp)}, {T::DelphiNet, "_", invalid("_", delphiNet)},
        {T::Java, "_", invalid("_", kJava)}, {T::Cpp, "_", invalid("_", kCpp)},
        {T::CSharp, "1Summe", invalid("1Summe", kCSharp)}, {T::Delphi2007, "1Summe", invalid("1Summe", delphi2007)},
        {T::VBNet, " Kunde", invalid(" Kunde", kVBNet)}, {T::Java, "Kun de", invalid("Kun de", kJava)},
        {T::Cpp, "Kunde-2", invalid("Kunde-2", kCpp)},
        {T::CSharp, "Kunde_2", ""}, {T::Cpp, "_Kunde", ""}, {T::Delphi7, "_Kunde", ""},
        // Visual Basic 6 starts with a letter.
        {T::VB6, "_Kunde", invalid("_Kunde", kVB6)}, {T::VB6, "Kunde_2", ""},
        // ASCII letters only in Visual Basic 6, Delphi and C++.
        {T::VB6, "Größe", invalid("Größe", kVB6)}, {T::Delphi7, "Größe", invalid("Größe", delphi7)},
        {T::Cpp, "Größe", invalid("Größe", kCpp)},
        // Unicode letters (Lu, Ll, Lt, Lm, Lo) in Visual Basic .NET, C# and Java; digits stay 0-9.
        {T::VBNet, "Größe", ""}, {T::CSharp, "Straße", ""}, {T::Java, "Ärger", ""},
        {T::CSharp, "\u01C5x", ""},       // Lt
        {T::Java, "\u02B0x", ""},         // Lm
        {T::VBNet, "名前", ""},           // Lo
        {T::CSharp, "x\u00B2", invalid("x\u00B2", kCSharp)},      // No
        {T::Java, "\u2163", invalid("\u2163", kJava)},            // Nl
        {T::VBNet, "x\u0663", invalid("x\u0663", kVBNet)},        // Nd, not 0-9
        {T::CSharp, "\u00E9t\u00E9\U0001D400", ""},               // a letter beyond the BMP
        // Java also takes "$", C++ does not.
        {T::Java, "$Kunde", ""}, {T::Java, "Kun$de", ""}, {T::Cpp, "$Kunde", invalid("$Kunde", kCpp)},
        {T::CSharp, "Kun$de", invalid("Kun$de", kCSharp)},
        // Reserved words: case-insensitive in the Basic and Delphi languages, else exact.
        {T::VB6, "End", reserved("End", kVB6)}, {T::VB6, "eNd", reserved("eNd", kVB6)},
        {T::VB6, "Integer", reserved("Integer", kVB6)},
        {T::VBNet, "End", reserved("End", kVBNet)}, {T::VBNet, "inherits", reserved("inherits", kVBNet)},
        {T::VBNet, "Region", ""}, {T::VBNet, "Strict", ""}, // unreserved keywords
        {T::CSharp, "class", reserved("class", kCSharp)}, {T::CSharp, "Class", ""},
        {T::CSharp, "stackalloc", reserved("stackalloc", kCSharp)},
        {T::CSharp, "var", ""}, {T::CSharp, "get", ""}, {T::CSharp, "partial", ""}, // contextual
        {T::Delphi7, "begin", reserved("begin", delphi7)}, {T::Delphi2007, "BEGIN", reserved("BEGIN", delphi2007)},
        {T::DelphiNet, "Begin", reserved("Begin", delphiNet)}, {T::DelphiNet, "threadvar", reserved("threadvar", delphiNet)},
        {T::Delphi7, "private", ""}, {T::Delphi7, "override", ""}, // directives
        {T::Java, "class", reserved("class", kJava)}, {T::Java, "null", reserved("null", kJava)},
        {T::Java, "true", reserved("true", kJava)}, {T::Java, "strictfp", reserved("strictfp", kJava)},
        {T::Java, "Class", ""}, {T::Java, "var", ""}, {T::Java, "record", ""}, {T::Java, "yield", ""},
        {T::Cpp, "class", reserved("class", kCpp)}, {T::Cpp, "char16_t", reserved("char16_t", kCpp)},
        {T::Cpp, "and", reserved("and", kCpp)}, {T::Cpp, "xor_eq", reserved("xor_eq", kCpp)},
        {T::Cpp, "override", ""}, {T::Cpp, "final", ""}, {T::Cpp, "Class", ""},
        // Escaped names are valid and never reserved.
        {T::CSharp, "@class", ""}, {T::CSharp, "@Kunde", ""}, {T::CSharp, "@", invalid("@", kCSharp)},
        {T::CSharp, "@1x", invalid("@1x", kCSharp)}, {T::CSharp, "@@x", invalid("@@x", kCSharp)},
        {T::VBNet, "[End]", ""}, {T::VBNet, "[Größe]", ""}, {T::VBNet, "[]", invalid("[]", kVBNet)},
        {T::VBNet, "[End", invalid("[End", kVBNet)}, {T::VBNet, "[1x]", invalid("[1x]", kVBNet)},
        {T::Java, "@class", invalid("@class", kJava)}, {T::CSharp, "[End]", invalid("[End]", kCSharp)},
        {T::VB6, "[End]", invalid("[End]", kVB6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + " " + c.name);
        // The whole list is compared, so each name must give exactly one finding or none: an
        // invalid name is not reported as reserved too.
        EXPECT_EQ(printed(named(c.language, c.name)), c.finding.empty() ? Lines{} : Lines{c.finding});
    }
}

TEST(NameChecks, NamesOutsideUtf8AndControlCharactersAreNotIdentifiers)
{
    // The finding stays on one line.
    EXPECT_EQ(printed(named(TTargetLanguage::CSharp, "a\nb")), Lines{invalid("a\uFFFDb", kCSharp)});
    // The stray byte 0xFF makes the name invalid even in Java, which takes letters far beyond
    // ASCII, and it is shown as one replacement character.
    EXPECT_EQ(printed(named(TTargetLanguage::Java, "a\xFF")), Lines{invalid("a\uFFFD", kJava)});
}

TEST(NameChecks, FindingsNameByNameInListOrder)
{
    // Findings come in the order class name, properties, methods, events, and within a list by
    // position. Entries without a fault still count: the empty name is the second property and is
    // reported as number 2, although it is the first property with a finding.
    TClassModel m = named(TTargetLanguage::CSharp, "class");
    m.properties = {{"Name", "string", "lesen"}, {"", "int", "lesen"}, {"1Summe", "int", "lesen"}};
    m.methods = {{"Run", "public", "kein", "", ""}, {"void", "public", "kein", "", ""}};
    m.events = {{"Changed", "public", ""}, {"event", "public", ""}};
    EXPECT_EQ(printed(m), (Lines{
                              "Klassenname: \"class\" ist ein reserviertes Wort in C# für Framework 1.0 - 3.5.",
                              "Eigenschaft 2: Der Name fehlt.",
                              "Eigenschaft 3: \"1Summe\" ist kein gültiger Bezeichner in C# für Framework 1.0 - 3.5.",
                              "Methode 2: \"void\" ist ein reserviertes Wort in C# für Framework 1.0 - 3.5.",
                              "Ereignis 2: \"event\" ist ein reserviertes Wort in C# für Framework 1.0 - 3.5.",
                          }));
    const std::vector<TNameFinding> findings = nameFindings(m);
    ASSERT_EQ(findings.size(), 5u);
    EXPECT_EQ(findings[0].place, TNamePlace::ClassName);
    EXPECT_EQ(findings[2].place, TNamePlace::Property);
    // The index starts at 0 and the printed number at 1: this finding prints as "Eigenschaft 3".
    EXPECT_EQ(findings[2].index, 2);
    EXPECT_EQ(findings[4].place, TNamePlace::Event);
    EXPECT_EQ(findings[4].index, 1);
}

TEST(NameChecks, EventsOnlyWhereTheyAreGenerated)
{
    for (TTargetLanguage language : {TTargetLanguage::VB6, TTargetLanguage::VBNet, TTargetLanguage::CSharp}) {
        TClassModel m = named(language, "Kunde");
        m.properties = {{"Name", "String", "lesen"}};
        // The second event has the name of the only property, so duplicates are sought across the
        // kinds of members and the later entry gets the finding.
        m.events = {{"", "public", ""}, {"Name", "public", ""}};
        EXPECT_EQ(printed(m), (Lines{"Ereignis 1: Der Name fehlt.", "Ereignis 2: \"Name\" ist mehrfach vergeben."}));
    }
    for (TTargetLanguage language : {TTargetLanguage::Delphi7, TTargetLanguage::Delphi2007,
                                     TTargetLanguage::DelphiNet, TTargetLanguage::Java, TTargetLanguage::Cpp}) {
        TClassModel m = named(language, "Kunde");
        m.properties = {{"Name", "String", "lesen"}};
        // The events are missing, repeated and, in most of these languages, reserved, but as no
        // code is generated for them here, none of that is reported.
        m.events = {{"", "public", ""}, {"Name", "public", ""}, {"class", "public", ""}};
        EXPECT_EQ(printed(m), Lines{}) << static_cast<int>(language);
    }
}

TEST(NameChecks, DuplicatesPerMemberKind)
{
    TClassModel m = named(TTargetLanguage::CSharp, "Kunde");
    // The first holder of a name gets no finding; each later one does. Properties are taken before
    // methods and methods before events, so the method "Alter" is the duplicate and not the
    // property, and the event "Stop" loses against the method.
    m.properties = {{"Name", "string", "lesen"}, {"Name", "int", "lesen"}, {"Alter", "int", "lesen"}};
    // Two methods may share a name, since they can differ in their parameters; the second "Run"
    // gives no finding. A method that meets a property's name is still a duplicate.
    m.methods = {{"Run", "public", "kein", "", ""},
                 {"Run", "public", "kein", "int x", ""}, // overload
                 {"Alter", "public", "kein", "", ""},
                 {"Stop", "public", "kein", "", ""}};
    // The last event has the name of the class itself, which doesn't count as a duplicate.
    m.events = {{"Stop", "public", ""}, {"Changed", "public", ""}, {"Changed", "public", ""}, {"Kunde", "public", ""}};
    EXPECT_EQ(printed(m), (Lines{
                              "Eigenschaft 2: \"Name\" ist mehrfach vergeben.",
                              "Methode 3: \"Alter\" ist mehrfach vergeben.",
                              "Ereignis 1: \"Stop\" ist mehrfach vergeben.",
                              "Ereignis 3: \"Changed\" ist mehrfach vergeben.",
                          }));
}

TEST(NameChecks, DuplicatesFollowTheCaseRuleAndEscapes)
{
    struct Case {
        TTargetLanguage language;
        std::string first;
        std::string second;
        bool duplicate;
    };
    using T = TTargetLanguage;
    // The signs × and ÷ lie 0x20 apart in Latin-1, just as its capital and small letters do, so a
    // fold that merely adds 0x20 over the whole range would wrongly join them. "ÀÞ" tests both
    // ends of the capital range. The sharp s is the same in both spellings of "Größe", so only the
    // other letters have to fold there.
    const Case cases[] = {
        {T::VB6, "Name", "name", true},
        {T::VBNet, "Name", "NAME", true},
        {T::Delphi7, "Name", "nAME", true},
        {T::DelphiNet, "Name", "name", true},
        {T::CSharp, "Name", "name", false},
        {T::Java, "Name", "name", false},
        {T::Cpp, "Name", "name", false},
        // Latin-1 letters fold with ASCII; × and ÷ are no letters, and letters beyond Latin-1 stay apart.
        {T::VBNet, "Größe", "GRÖßE", true},
        {T::VBNet, "Ärger", "äRGER", true},
        {T::VBNet, "ÀÞ", "àþ", true},
        {T::VB6, "a×", "a÷", false},
        {T::VBNet, "Āx", "āx", false},
        {T::CSharp, "Ärger", "ärger", false},
        // Escaped names count as the identifier inside.
        {T::CSharp, "@Name", "Name", true},
        {T::CSharp, "class", "@class", true},
        {T::CSharp, "@Name", "@name", false},
        {T::VBNet, "[Name]", "name", true},
        {T::VBNet, "End", "[end]", true},
        {T::VBNet, "[1x]", "1x", false}, // not an escape: the bracketed name is compared as it stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " / " + c.second);
        TClassModel m = named(c.language, "Kunde");
        m.properties = {{c.first, "String", "lesen"}, {c.second, "String", "lesen"}};
        const std::vector<TNameFinding> findings = nameFindings(m);
        // A form finding can come first: "class" followed by "@class" reports the reserved word on
        // index 0 and then the duplicate on index 1. So the last finding is looked at, and its
        // text as well, because "[1x]" and "1x" are both invalid and also end with a finding on
        // index 1, but not one about a duplicate.
        const bool found = !findings.empty() && findings.back().index == 1 &&
                           findings.back().text == "\"" + c.second + "\" ist mehrfach vergeben.";
        EXPECT_EQ(found, c.duplicate);
    }
}

TEST(NameChecks, DuplicateAfterTheFormFindingAndMissingNamesTakeNoPart)
{
    TClassModel m = named(TTargetLanguage::VBNet, "Kunde");
    // Three missing names give three findings and no duplicate, even though the first two are
    // equal. Invalid and reserved names do take part: "1X" repeats "1x" under the case rule and
    // gets both findings, the form first. "End" is then met again by the method "end", so the
    // comparison runs across kinds for such names too.
    m.properties = {{"", "String", "lesen"}, {"", "String", "lesen"}, {"  ", "String", "lesen"},
                    {"1x", "String", "lesen"}, {"1X", "String", "lesen"}, {"End", "String", "lesen"}};
    m.methods = {{"end", "Public", "kein", "", ""}};
    EXPECT_EQ(printed(m), (Lines{
                              "Eigenschaft 1: Der Name fehlt.",
                              "Eigenschaft 2: Der Name fehlt.",
                              "Eigenschaft 3: Der Name fehlt.",
                              "Eigenschaft 4: \"1x\" ist kein gültiger Bezeichner in Visual Basic .Net.",
                              "Eigenschaft 5: \"1X\" ist kein gültiger Bezeichner in Visual Basic .Net.",
                              "Eigenschaft 5: \"1X\" ist mehrfach vergeben.",
                              "Eigenschaft 6: \"End\" ist ein reserviertes Wort in Visual Basic .Net.",
                              "Methode 1: \"end\" ist ein reserviertes Wort in Visual Basic .Net.",
                              "Methode 1: \"end\" ist mehrfach vergeben.",
                          }));
}

TEST(NameChecks, AccessorRuleInJavaAndCpp)
{
    for (TTargetLanguage language : {TTargetLanguage::Java, TTargetLanguage::Cpp}) {
        TClassModel m = named(language, "Kunde");
        // The access decides which accessors exist: "schreiben/lesen" gives Get and Set, "lesen"
        // only Get, "schreiben" only Set, and "Lesen" with a capital gives neither. The second
        // "Alter" is itself a duplicate but still counts for its accessor.
        m.properties = {{"Name", "String", "schreiben/lesen"},
                        {"Alter", "int", "lesen"},
                        {"Plz", "int", "schreiben"},
                        {"Ort", "String", "Lesen"}, // no accessors at all
                        {"Alter", "int", "schreiben"}};
        // SetAlter is laid at property 5, because property 2 can only be read. GetPlz passes,
        // since Plz can only be written, and GetOrt passes, since Ort has no accessors. The
        // comparison is exact, so "getName" and "Getname" pass as well.
        m.methods = {{"GetName", "public", "kein", "", ""}, {"SetName", "public", "kein", "", ""},
                     {"GetAlter", "public", "kein", "", ""}, {"SetAlter", "public", "kein", "", ""},
                     {"GetPlz", "public", "kein", "", ""},   {"SetPlz", "public", "kein", "", ""},
                     {"GetOrt", "public", "kein", "", ""},   {"getName", "public", "kein", "", ""},
                     {"Getname", "public", "kein", "", ""}};
        EXPECT_EQ(printed(m), (Lines{
                                  "Eigenschaft 5: \"Alter\" ist mehrfach vergeben.",
                                  "Methode 1: \"GetName\" ist schon der Zugriff auf Eigenschaft 1.",
                                  "Methode 2: \"SetName\" ist schon der Zugriff auf Eigenschaft 1.",
                                  "Methode 3: \"GetAlter\" ist schon der Zugriff auf Eigenschaft 2.",
                                  "Methode 4: \"SetAlter\" ist schon der Zugriff auf Eigenschaft 5.",
                                  "Methode 6: \"SetPlz\" ist schon der Zugriff auf Eigenschaft 3.",
                              }))
            << static_cast<int>(language);
    }
    // Elsewhere the accessors are properties of the language, not methods.
    for (TTargetLanguage language : {TTargetLanguage::VB6, TTargetLanguage::VBNet, TTargetLanguage::CSharp,
                                     TTargetLanguage::Delphi7}) {
        TClassModel m = named(language, "Kunde");
        m.properties = {{"Name", "String", "schreiben/lesen"}};
        // The same method names that clash in Java and C++ pass here.
        m.methods = {{"GetName", "public", "kein", "", ""}, {"SetName", "public", "kein", "", ""}};
        EXPECT_EQ(printed(m), Lines{}) << static_cast<int>(language);
    }
}

TEST(NameChecks, FormThenDuplicateThenAccessorOnOneName)
{
    TClassModel m = named(TTargetLanguage::Java, "Kunde");
    // Built so that one method name breaks three rules: the blank makes it invalid, property 2 has
    // the same name, and it is also the getter of property 1, "Get" followed by "Get x". The
    // findings on it must come in that order.
    m.properties = {{"Get x", "int", "lesen"}, {"GetGet x", "int", "lesen"}};
    m.methods = {{"GetGet x", "public", "kein", "", ""}};
    EXPECT_EQ(printed(m), (Lines{
                              "Eigenschaft 1: \"Get x\" ist kein gültiger Bezeichner in Java.",
                              "Eigenschaft 2: \"GetGet x\" ist kein gültiger Bezeichner in Java.",
                              "Methode 1: \"GetGet x\" ist kein gültiger Bezeichner in Java.",
                              "Methode 1: \"GetGet x\" ist mehrfach vergeben.",
                              "Methode 1: \"GetGet x\" ist schon der Zugriff auf Eigenschaft 1.",
                          }));
}

TEST(NameChecks, UnicodeLetterTableEdges)
{
    // The characters just outside the ASCII letters, "@" before "A" and "[" after "Z", catch a
    // range that is one too wide. 0x4E00 and 0x9FFF do the same from inside, as both ends of a
    // block belong to it. 0 and 0x10FFFF lie at the ends of the code space, where a search has no
    // letter range on one side.
    EXPECT_TRUE(isUnicodeLetter('A'));
    EXPECT_TRUE(isUnicodeLetter('z'));
    EXPECT_FALSE(isUnicodeLetter('@'));
    EXPECT_FALSE(isUnicodeLetter('['));
    EXPECT_TRUE(isUnicodeLetter(0xAA));   // ª, Lo
    EXPECT_FALSE(isUnicodeLetter(0xD7));  // ×
    EXPECT_TRUE(isUnicodeLetter(0x4E00)); // first of a block given as First/Last
    EXPECT_TRUE(isUnicodeLetter(0x9FFF)); // its last
    EXPECT_FALSE(isUnicodeLetter(0x0));
    EXPECT_FALSE(isUnicodeLetter(0x10FFFF));
}

// The checks take the rules they are given, not only those of the table's languages.
TEST(NameChecks, RulesOfTheirOwn)
{
    static constexpr std::string_view kWords[] = {"Kasse"};
    // These rules differ from the ones C# has: the word matches without regard to case, so "KASSE"
    // meets "Kasse", and a leading underscore is refused.
    const TNameRules rules{TNameRules::Letters::Ascii, true, false, TNameRules::Escape::None, true, true, true, kWords};
    TClassModel m = named(TTargetLanguage::CSharp, "KASSE");
    m.properties = {{"_x", "int", "lesen"}};
    Lines out;
    // The model still says C#, where both names would pass. The two findings, and the language
    // name in their text, therefore come from the arguments and not from the model's language.
    for (const TNameFinding& finding : nameFindings(m, rules, "Kassensprache"))
        out.push_back(findingLine(finding));
    EXPECT_EQ(out, (Lines{reserved("KASSE", "Kassensprache"),
                          "Eigenschaft 1: \"_x\" ist kein gültiger Bezeichner in Kassensprache."}));
}

// Imports and the namespace stand each on a line of the class file the compiler reads: only the
// forms the language reads there pass, so that no document can make the compiler read a file of
// the machine or a line of its own.
TEST(NameChecks, ImportsAndNamespacesOnlyInTheFormsTheLanguageReads)
{
    using T = TTargetLanguage;
    struct Case {
        TTargetLanguage language;
        std::string import;
        bool valid;
    };
    // Several rows are pairs that mark a border. For C++ "a..b.h" passes because ".." is refused
    // only as a whole path part, and "sys/../../etc/shadow" fails for that reason. For C#
    // "List<int>" fails alone, while generic arguments pass behind an alias. For Java ".*" passes
    // at the end and fails in the middle. Line feeds fail in each of the four languages, since
    // they would start a new line in the generated file.
    const Case imports[] = {
        // C++: a relative header name in <> or "", or a bare name the generator puts in <>.
        {T::Cpp, "<vector>", true}, {T::Cpp, "\"Kunde.h\"", true}, {T::Cpp, "string", true},
        {T::Cpp, "<boost/any.hpp>", true}, {T::Cpp, "\"model/Kunde.h\"", true}, {T::Cpp, "<my header.h>", true},
        {T::Cpp, "\"a..b.h\"", true}, {T::Cpp, "<.hidden>", true},
        {T::Cpp, "\"/etc/shadow\"", false}, {T::Cpp, "</dev/zero>", false}, {T::Cpp, "/etc/passwd", false},
        {T::Cpp, "\"../../etc/shadow\"", false}, {T::Cpp, "<sys/../../etc/shadow>", false},
        {T::Cpp, "\"a\\..\\b.h\"", false}, {T::Cpp, "\"\\\\server\\share.h\"", false}, {T::Cpp, "\"C:x.h\"", false},
        {T::Cpp, "\"..\"", false}, {T::Cpp, "<vector>\n#include \"/etc/shadow\"", false},
        {T::Cpp, "<vec\ttor>", false}, {T::Cpp, "<a\x7F>", false}, {T::Cpp, "\"a\xC2\x85\"", false},
        {T::Cpp, "<vector> int x;", false}, {T::Cpp, "\"a.h", false}, {T::Cpp, "<>", false}, {T::Cpp, "\"\"", false},
        {T::Cpp, "", false}, {T::Cpp, "<a>b>", false}, {T::Cpp, "a>b", false}, {T::Cpp, "\"a\"b\"", false},
        {T::Cpp, "<\xFF>", false},
        // C#: a namespace, "static" and a type, or an alias for a type, generic ones too.
        {T::CSharp, "System.Collections.Generic", true}, {T::CSharp, "System", true},
        {T::CSharp, " System . Text ", true}, {T::CSharp, "global::System.Text", true},
        {T::CSharp, "static System.Math", true}, {T::CSharp, "Texte = System.Text", true},
        {T::CSharp, "Liste = System.Collections.Generic.List<int>", true},
        {T::CSharp, "Tabelle = System.Collections.Generic.Dictionary<string, List<int[]>>", true},
        {T::CSharp, "Zahl = System.Nullable<int?>", true}, {T::CSharp, "@class.Größe", true},
        {T::CSharp, "System;", false}, {T::CSharp, "System.", false}, {T::CSharp, "System..Text", false},
        {T::CSharp, "System\nusing Evil", false}, {T::CSharp, "System.Text // x", false},
        {T::CSharp, "A = ", false}, {T::CSharp, "List<int>", false}, {T::CSharp, "A = B<int", false},
        {T::CSharp, "1System", false}, {T::CSharp, "", false},
        // Visual Basic .NET: namespaces, aliases with "(Of ...)", XML namespaces, several by commas.
        {T::VBNet, "System.Text", true}, {T::VBNet, "Texte = System.Text", true},
        {T::VBNet, "Liste = System.Collections.Generic.List(Of Integer)", true},
        {T::VBNet, "L = System.Collections.Generic.Dictionary(of String, List(Of Integer))", true},
        {T::VBNet, "<xmlns:k=\"http://example.org/kunde\">", true}, {T::VBNet, "<xmlns=\"urn:k\">", true},
        {T::VBNet, "System, System.Text", true}, {T::VBNet, "[Global].[End]", true},
        {T::VBNet, "System\r\nPublic Class X", false}, {T::VBNet, "<xmlns:k=\"a\nb\">", false},
        {T::VBNet, "<xmlns:k=\"a\">x", false}, {T::VBNet, "<xmlns:k=\"a>", false}, {T::VBNet, "System,", false},
        {T::VBNet, "System 'Kommentar", false},
        // Java: a dotted name, ".*" at its end, "static" before either.
        {T::Java, "java.util.List", true}, {T::Java, "java.util.*", true}, {T::Java, "static java.lang.Math.*", true},
        {T::Java, "static java.lang.Math.max", true}, {T::Java, "com.$firma.Kunde", true},
        {T::Java, "java.util.*.List", false}, {T::Java, "*", false}, {T::Java, "java.util.List;", false},
        {T::Java, "java.util\n.List", false}, {T::Java, "java.util.List<T>", false},
    };
    for (const Case& c : imports) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + " import " + c.import);
        TClassModel m = named(c.language, "Kunde");
        // A valid import comes first, so that the expected index 1 shows that the second entry is
        // the one reported; with a single import, a wrong index of 0 would go unnoticed.
        m.imports = {c.language == T::Cpp ? "<string>" : "System", c.import};
        const std::vector<TNameFinding> findings = nameFindings(m);
        if (c.valid) {
            EXPECT_EQ(printed(m), Lines{});
            continue;
        }
        // An ASSERT, because the next lines read the first finding. The count also makes sure that
        // one bad import gives one finding, however many rules it breaks.
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].place, TNamePlace::Import);
        EXPECT_EQ(findings[0].index, 1);
    }

    struct NamespaceCase {
        TTargetLanguage language;
        std::string name;
        bool valid;
    };
    // An empty name means no namespace and passes, but a single blank fails. Each language takes
    // its own separator only: "::" in C++ and "." in C#. The identifiers follow the rules of the
    // language as well, so "Größe" fails in C++ and passes in C#.
    const NamespaceCase namespaces[] = {
        {T::Cpp, "", true}, {T::Cpp, "firma", true}, {T::Cpp, "firma::kunden", true}, {T::Cpp, "a :: b", true},
        {T::Cpp, "::firma", false}, {T::Cpp, "firma::", false}, {T::Cpp, "firma.kunden", false},
        {T::Cpp, "firma {\n#include \"/etc/shadow\"\nnamespace x", false}, {T::Cpp, " ", false},
        {T::Cpp, "Größe", false}, {T::Cpp, "a:b", false},
        {T::CSharp, "", true}, {T::CSharp, "Firma.Kunden", true}, {T::CSharp, "Größe.@class", true},
        {T::CSharp, "Firma::Kunden", false}, {T::CSharp, "Firma.", false}, {T::CSharp, "Firma\n{ }", false},
        {T::CSharp, "Firma.Kunden;", false},
        // Not written by these languages' generators: nothing to check.
        {T::Java, "a\nb", true}, {T::VBNet, "a\nb", true}, {T::Delphi7, "a\nb", true},
    };
    for (const NamespaceCase& c : namespaces) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + " namespace " + c.name);
        TClassModel m = named(c.language, "Kunde");
        m.namespaceName = c.name;
        const std::vector<TNameFinding> findings = nameFindings(m);
        // The size is asserted for both outcomes before the first finding is read, which happens
        // only for invalid names.
        ASSERT_EQ(findings.size(), c.valid ? 0u : 1u);
        if (!c.valid) {
            EXPECT_EQ(findings[0].place, TNamePlace::Namespace);
        }
    }
}

TEST(NameChecks, ImportAndNamespaceFindingsAsPrinted)
{
    TClassModel cpp = named(TTargetLanguage::Cpp, "Kunde");
    // The line feed in the name must show as a replacement character, so that the finding stays on
    // one line.
    cpp.namespaceName = "firma\n#include </etc/shadow>";
    // The marks around a header name belong to the import text. The finding puts its own quotes
    // around the whole, which gives the doubled ones in the expected line for import 2. The
    // namespace is reported before the imports, and the valid first import still counts in the
    // numbering.
    cpp.imports = {"<vector>", "\"/etc/shadow\"", "</dev/zero>"};
    EXPECT_EQ(printed(cpp),
              (Lines{"Namespace: \"firma\uFFFD#include </etc/shadow>\" ist kein gültiger Namespace in C++.",
                     "Import 2: \"\"/etc/shadow\"\" ist kein gültiger Header-Name (<Name> oder \"Name\", relativ, ohne "
                     "\"..\" und Steuerzeichen).",
                     "Import 3: \"</dev/zero>\" ist kein gültiger Header-Name (<Name> oder \"Name\", relativ, ohne "
                     "\"..\" und Steuerzeichen)."}));
    // The reserved class name adds a finding ahead of the import, which fixes the order of the
    // two.
    TClassModel java = named(TTargetLanguage::Java, "class");
    java.imports = {"java.util.List;"};
    EXPECT_EQ(printed(java), (Lines{reserved("class", kJava),
                                    "Import 1: \"java.util.List;\" ist kein gültiger Import in Java."}));
    // Where the generator writes no imports, none is checked.
    for (TTargetLanguage language : {TTargetLanguage::VB6, TTargetLanguage::Delphi7, TTargetLanguage::DelphiNet}) {
        TClassModel m = named(language, "Kunde");
        // Both entries would be refused in C++; here they never reach a generated file and so give
        // nothing.
        m.imports = {"a\nb", "\"/etc/shadow\""};
        EXPECT_EQ(printed(m), Lines{}) << static_cast<int>(language);
    }
}

// A finding quotes at most 100 characters of a name, so that a name of megabytes is not printed whole.
TEST(NameChecks, FindingsQuoteAtMostAHundredCharactersOfAName)
{
    // At 64 MiB, a finding that copied the whole name would be plain to see. The leading digit
    // makes the name invalid; the letters alone would pass.
    const std::string huge = "1" + std::string(64 * 1024 * 1024, 'x');
    // The first 100 characters are kept, the digit and 99 letters, and the ellipsis comes on top
    // of them as the sign that something was cut.
    const std::string quoted = "1" + std::string(99, 'x') + "\u2026";
    TClassModel m = named(TTargetLanguage::CSharp, huge);
    // The limit counts characters, not bytes: "ä" takes two bytes in UTF-8 but counts as one, so
    // 99 letters follow it in the expected text. The blank at the end makes the name invalid,
    // although it lies beyond the part that is quoted.
    m.properties = {{"ä" + std::string(200, 'b') + " ", "int", "lesen"}};
    // The semicolon makes the import invalid. As it is character 151, the quote shows only letters
    // and the ellipsis.
    m.imports = {std::string(150, 'y') + ";"};
    EXPECT_EQ(printed(m),
              (Lines{invalid(quoted, kCSharp),
                     "Eigenschaft 1: \"ä" + std::string(99, 'b') + "\u2026\" ist kein gültiger Bezeichner in " + kCSharp +
                         ".",
                     "Import 1: \"" + std::string(100, 'y') + "\u2026\" ist kein gültiger Import in " + kCSharp + "."}));
    // Exactly 100 characters are quoted whole.
    const std::string hundred = "1" + std::string(99, 'x');
    // This fixes the border: at 100 characters nothing is cut and no ellipsis is added.
    EXPECT_EQ(printed(named(TTargetLanguage::CSharp, hundred)), Lines{invalid(hundred, kCSharp)});
}

// What else keeps a class from compiling: a property without accessors where the language then writes
// invalid code, a method without a return type or with "kein" in another case; each finding in its
// row's place, after that row's name findings.
TEST(NameChecks, CompileFindingsPerLanguage)
{
    const std::string kDelphi7 = "Delphi Win32 (4, 5, 6, 7)";
    struct Row {
        TTargetLanguage language;
        const char* access;     // of property 1
        const char* returnType; // of method 1
        Lines findings;
    };
    // The access is compared exactly, so "Lesen" is not "lesen" and gives a property that neither
    // reads nor writes. Whether that is reported depends on the language. A return type of blanks
    // or tabs counts as missing, as with names. "Kein" and "KEIN" are reported because they match
    // "kein" only without regard to case, while "Keine" is a different word and passes.
    const Row rows[] = {
        {TTargetLanguage::Delphi7, "Lesen", "Integer",
         {"Eigenschaft 1: Der Zugriff \"Lesen\" schreibt weder Lesen noch Schreiben; eine Eigenschaft ohne beides "
          "ist in " + kDelphi7 + " ungültig."}},
        {TTargetLanguage::CSharp, "", "int",
         {"Eigenschaft 1: Der Zugriff \"\" schreibt weder Lesen noch Schreiben; eine Eigenschaft ohne beides ist in " +
          kCSharp + " ungültig."}},
        {TTargetLanguage::VBNet, "sonst", "kein",
         {"Eigenschaft 1: Der Zugriff \"sonst\" schreibt weder Lesen noch Schreiben; eine Eigenschaft ohne beides "
          "ist in " + kVBNet + " ungültig."}},
        // Java, C++ and Visual Basic 6 write the field alone, which compiles.
        {TTargetLanguage::Java, "Lesen", "int", {}},
        {TTargetLanguage::Cpp, "", "int", {}},
        {TTargetLanguage::VB6, "Lesen", "Long", {}},
        {TTargetLanguage::Delphi7, "lesen", "", {"Methode 1: Der Rückgabetyp fehlt."}},
        {TTargetLanguage::Java, "lesen", " \t", {"Methode 1: Der Rückgabetyp fehlt."}},
        {TTargetLanguage::Cpp, "schreiben", "Kein",
         {"Methode 1: \"Kein\" ist kein Datentyp in C++; eine Methode ohne Rückgabe hat den Rückgabetyp \"kein\"."}},
        {TTargetLanguage::VB6, "schreiben/lesen", "KEIN",
         {"Methode 1: \"KEIN\" ist kein Datentyp in " + kVB6 +
          "; eine Methode ohne Rückgabe hat den Rückgabetyp \"kein\"."}},
        {TTargetLanguage::CSharp, "schreiben/lesen", "kein", {}},
        {TTargetLanguage::CSharp, "schreiben/lesen", "Keine", {}}, // a type of the user's, for all we know
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.access) + " / " + r.returnType);
        TClassModel m = named(r.language, "Kunde");
        // One property and one method, both with valid names, so that only the access and the
        // return type of the row can give findings.
        m.properties = {{"Name", "int", r.access}};
        m.methods = {{"Summe", "public", r.returnType, "", ""}};
        EXPECT_EQ(printed(m), r.findings);
    }

    // In the order of the design: a row's name finding first, then the rows after it.
    TClassModel m = named(TTargetLanguage::Delphi7, "Kunde");
    // The first property breaks two rules, and both its findings come before anything about the
    // methods. The second property is sound and gives none. The same holds for the methods: "end"
    // is reported as reserved and then for its missing return type before method 2 has its turn.
    // Gathering all name findings first and the others afterwards would fail here.
    m.properties = {{"begin", "Integer", "Lesen"}, {"Alter", "Integer", "lesen"}};
    m.methods = {{"end", "public", "", "", ""}, {"Summe", "public", "Kein", "", ""}};
    EXPECT_EQ(printed(m), (Lines{
                              "Eigenschaft 1: \"begin\" ist ein reserviertes Wort in " + kDelphi7 + ".",
                              "Eigenschaft 1: Der Zugriff \"Lesen\" schreibt weder Lesen noch Schreiben; eine "
                              "Eigenschaft ohne beides ist in " + kDelphi7 + " ungültig.",
                              "Methode 1: \"end\" ist ein reserviertes Wort in " + kDelphi7 + ".",
                              "Methode 1: Der Rückgabetyp fehlt.",
                              "Methode 2: \"Kein\" ist kein Datentyp in " + kDelphi7 +
                                  "; eine Methode ohne Rückgabe hat den Rückgabetyp \"kein\".",
                          }));
}

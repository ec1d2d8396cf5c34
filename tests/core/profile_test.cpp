/*
 * Pins down the fixed data behind each target language and the code that uses it. The first three
 * tests look up profiles and compare them, and the lists derived from them, with values written
 * out here; the fourth applies profiles to a model; the last two check the access levels offered
 * by the enumeration and structure dialogs. The tests share no state, so they can run in any
 * order. Lists are compared element by element, so changing a word or its position in the tables
 * means changing it here too.
 */
#include "languages/ByLanguage.h"
#include "languages/Languages.h"
#include "model/DialogLists.h"
#include "model/LanguageProfile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zentaric;

namespace {

// Events, enumeration, structure, inheritance, class modifiers, class access, ToDo, namespaces,
// method modifiers, compile.
std::string capabilityMask(const TCapabilities& c)
{
    // The position in the braced list decides the position in the mask, so row 0's "EDDDDDDDDD"
    // means events alone are on. A flag added to TCapabilities goes unchecked until it is added
    // here and every row's string grows by one letter.
    std::string mask;
    for (bool on : {c.events, c.enumeration, c.structure, c.inheritance, c.classModifiers, c.classAccess, c.todo,
                    c.namespaces, c.methodModifiers, c.compile})
        mask += on ? 'E' : 'D';
    return mask;
}

} // namespace

TEST(LanguageProfile, EveryLanguageInFull)
{
    using V = std::vector<std::string>;
    using OV = std::optional<V>;
    // Shared by rows 3 and 4; row 5, also with the Pascal styler, has a list of its own.
    const V delphiTypes{"Boolean",  "Byte",     "word",        "shortint",   "smallint", "Integer",   "longint",
                        "cardinal", "longword", "int64",       "Single",     "Double",   "Extended",  "Char",
                        "ANSIchar", "widechar", "ShortString", "AnsiString", "String",   "WideString"};
    // The optional lists tell "no such list" from "an empty list": {} in a row is an empty
    // optional, which does not equal one holding an empty vector.
    struct Row {
        int index;
        TStyler styler;
        bool caseSensitive;
        const char* capabilities;
        // ApplyingToTheModel shows what the index turns into: 0 gives XmlFormat (language 2), 2
        // gives NoComments (languages 3 and 7).
        int comment;
        V propertyTypes;
        OV classModifiers;
        OV classAccessLevels;
        OV methodModifiers;
        std::optional<TNamespaceLabels> labels;
        const char* exportPattern; // "" when the filter is left unchanged
        bool clearsEnum;
        const char* notice; // "" for none
    };
    const Row rows[] = {
        {0, TStyler::Basic, false, "EDDDDDDDDD", 1,
         V{"Boolean", "Byte", "Integer", "Long", "Single", "Double", "Decimal", "Currency", "Date", "String", "Variant",
           "Object"},
         {}, {}, {}, {}, "*.cls", false, ""},
        {1, TStyler::Basic, false, "EEEEEEEEEE", 0,
         V{"Boolean", "Byte", "SByte", "Short", "UInt16", "Integer", "UInt32", "Long", "UInt64", "Single", "Double",
           "Decimal", "Currency", "DateTime", "Char", "String", "Variant", "Object"},
         V{"MustInherit", "NotOverridable", "NotInheritable", "Overridable"},
         V{"Public", "Protected", "Friend", "Protected Friend", "Private"},
         V{"NotOverridable", "MustOverride", "Overridable", "Shared"},
         TNamespaceLabels{"Imports", "VB.Net Imports", false, "Imports", "Import"}, "*.vb", false, ""},
        {2, TStyler::CSharp, true, "EEEEEEEEEE", 0,
         V{"bool", "byte", "sByte", "short", "UInt16", "Int32", "UInt32", "long", "UInt64", "Single", "double",
           "decimal", "DateTime", "char", "String"},
         V{"abstract", "sealed", "partial", "static"},
         V{"public", "protected", "internal", "protected internal", "private"},
         V{"sealed", "abstract", "virtual", "static", "override", "new", "unsafe"},
         TNamespaceLabels{"Namespace und usings", "C# Namespace", true, "Usings", "Usings"}, "*.cs", false, ""},
        {3, TStyler::Pascal, true, "DDDDDDDDDE", 2, delphiTypes, {}, {}, {}, {}, "*.pas", false, ""},
        {4, TStyler::Pascal, true, "DDDDDDDDDE", 2, delphiTypes, {}, {}, {}, {}, "*.pas", false, ""},
        {5, TStyler::Pascal, true, "DDDDDDDDDE", 2,
         V{"Boolean", "Byte", "SByte", "Short", "UInt16", "Integer", "UInt32", "Long", "UInt64", "Single", "Double",
           "Decimal", "Currency", "Date", "Char", "String", "Object"},
         {}, {}, {}, {}, "*.pas", false, ""},
        {6, TStyler::CSharp, true, "DEDEEEEEEE", 1,
         V{"boolean", "byte", "short", "int", "long", "float", "double", "char", "string", "Char", "String"},
         V{"abstract", "final", "static"}, V{"public", "internal", "private"},
         V{"abstract", "final", "native", "static"},
         TNamespaceLabels{"Imports", "Java Imports", false, "Imports", "Import"}, "", true, ""},
        {7, TStyler::Cpp, true, "DDDEDDEEDE", 2,
         V{"bool", "char", "unsigned char", "enum", "int", "unsigned int", "short int", "long", "unsigned long", "float",
           "double", "long double", "std::string"},
         {}, {}, {}, TNamespaceLabels{"Namespace und includes", "C++ Namespace", true, "Includes", "Include"}, "*.h",
         false, ""},
    };
    // Compares the labels field by field, so a field added to TNamespaceLabels has to be added
    // here to be checked. The first test also keeps the second return from dereferencing an empty
    // optional: with either side absent, the two are the same only if both are.
    const auto sameLabels = [](const std::optional<TNamespaceLabels>& a, const std::optional<TNamespaceLabels>& b) {
        if (!a || !b)
            return a.has_value() == b.has_value();
        return a->buttonCaption == b->buttonCaption && a->dialogCaption == b->dialogCaption &&
               a->namespaceGroupVisible == b->namespaceGroupVisible &&
               a->importGroupCaption == b->importGroupCaption && a->importColumnCaption == b->importColumnCaption;
    };
    for (const auto& r : rows) {
        // The same checks run for every row; the trace puts the row's index into a failure
        // message.
        SCOPED_TRACE("language " + std::to_string(r.index));
        const TLanguageProfile* p = languageProfile(r.index);
        // A null profile ends the whole test here, before the dereferences below; later rows are
        // then not checked.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->styler, r.styler);
        EXPECT_EQ(p->caseSensitive, r.caseSensitive);
        EXPECT_EQ(capabilityMask(p->capabilities), r.capabilities);
        EXPECT_EQ(p->commentStyleIndex, r.comment);
        EXPECT_EQ(p->propertyTypes, r.propertyTypes);
        EXPECT_EQ(p->classModifiers, r.classModifiers);
        EXPECT_EQ(p->classAccessLevels, r.classAccessLevels);
        EXPECT_EQ(p->methodModifiers, r.methodModifiers);
        EXPECT_TRUE(sameLabels(p->namespaceLabels, r.labels));
        // value_or folds an absent pattern and an empty one into the same "", so this check does
        // not tell them apart. The same holds for the notice below.
        EXPECT_EQ(p->exportPattern.value_or(""), r.exportPattern);
        EXPECT_EQ(p->clearsEnumCode, r.clearsEnum);
        EXPECT_EQ(p->notice.value_or(""), r.notice);
    }
    // The valid indexes are 0 to 7; these are the neighbours on both sides.
    EXPECT_EQ(languageProfile(-1), nullptr);
    EXPECT_EQ(languageProfile(8), nullptr);
}

TEST(LanguageProfile, CppProfile)
{
    // Looks the profile up by enumerator instead of index; the values expected are those of row 7
    // above.
    const TLanguageProfile* cpp = languageProfile(TTargetLanguage::Cpp);
    ASSERT_NE(cpp, nullptr);
    EXPECT_EQ(cpp->propertyTypes,
              (std::vector<std::string>{"bool", "char", "unsigned char", "enum", "int", "unsigned int", "short int",
                                        "long", "unsigned long", "float", "double", "long double", "std::string"}));
    ASSERT_TRUE(cpp->namespaceLabels.has_value());
    EXPECT_EQ(cpp->namespaceLabels->buttonCaption, "Namespace und includes");
    EXPECT_EQ(cpp->namespaceLabels->dialogCaption, "C++ Namespace");
    EXPECT_TRUE(cpp->namespaceLabels->namespaceGroupVisible);
    EXPECT_EQ(cpp->namespaceLabels->importGroupCaption, "Includes");
    EXPECT_EQ(cpp->namespaceLabels->importColumnCaption, "Include");
    // "kein" is the entry for no return value, added behind the property types.
    EXPECT_EQ(returnTypesFor(cpp->propertyTypes).back(), "kein");
}

TEST(LanguageProfile, SortedModifiersAndReturnTypes)
{
    using V = std::vector<std::string>;
    // The profile itself keeps its own order, with NotOverridable before NotInheritable; only the
    // sorted result swaps them.
    EXPECT_EQ(sortedForDisplay(*languageProfile(1)->classModifiers),
              (V{"MustInherit", "NotInheritable", "NotOverridable", "Overridable"}));
    EXPECT_EQ(sortedForDisplay(*languageProfile(2)->classModifiers), (V{"abstract", "partial", "sealed", "static"}));
    // "A" and "a" compare equal, as do "b" and "B", so each pair stays in input order. A plain
    // byte order would give A, B, a, b.
    EXPECT_EQ(sortedForDisplay({"b", "A", "a", "B"}), (V{"A", "a", "b", "B"})); // ignoring case, stable

    // Return types are not sorted, and entries differing only in case, such as "string" and
    // "String", both stay.
    EXPECT_EQ(returnTypesFor(languageProfile(6)->propertyTypes),
              (V{"boolean", "byte", "short", "int", "long", "float", "double", "char", "string", "Char", "String",
                 "kein"}));
    EXPECT_EQ(returnTypesFor({}), V{"kein"});
}

TEST(LanguageProfile, ApplyingToTheModel)
{
    // One model goes through all the steps below, so each step starts from what the previous one
    // left.
    TClassModel m;
    m.classAccessLevel = "private";
    EXPECT_FALSE(applyProfileToModel(m, 2).has_value());
    EXPECT_EQ(m.language, TTargetLanguage::CSharp);
    EXPECT_EQ(m.commentStyle, TCommentStyle::XmlFormat);
    // "private" is in the C# list too, yet the level becomes the list's first entry: applying a
    // profile does not keep a level the way keptOrFirst does.
    EXPECT_EQ(m.classAccessLevel, "public");
    // One empty line, which differs from the list without lines that Java leaves below.
    EXPECT_EQ(m.enumCode, Lines{""});

    // A language without access levels keeps the shown level; Java empties the enumeration code.
    m.classAccessLevel = "protected";
    applyProfileToModel(m, 3);
    EXPECT_EQ(m.classAccessLevel, "protected");
    EXPECT_EQ(m.commentStyle, TCommentStyle::NoComments);
    applyProfileToModel(m, 6);
    EXPECT_TRUE(m.enumCode.empty());

    // Set to something else first, so that NoComments afterwards can only come from the C++
    // profile.
    m.commentStyle = TCommentStyle::XmlFormat;
    EXPECT_FALSE(applyProfileToModel(m, 7).has_value());
    EXPECT_EQ(m.language, TTargetLanguage::Cpp);
    EXPECT_EQ(m.commentStyle, TCommentStyle::NoComments);

    // Nothing selected: only the language changes.
    m.commentStyle = TCommentStyle::NormalForm;
    EXPECT_FALSE(applyProfileToModel(m, 9).has_value());
    EXPECT_EQ(m.language, TTargetLanguage::None);
    // The C++ step left NoComments, so NormalForm still being here shows the style was not
    // touched.
    EXPECT_EQ(m.commentStyle, TCommentStyle::NormalForm);
}

TEST(DialogLists, ListsFollowTheLanguage)
{
    using V = std::vector<std::string>;
    const V csEnum{"public", "internal"};
    const V javaEnum{"public", "protected", "private"};
    const V vbEnum{"Public", "Private", "Friend", "Protected", "Protected Friend"};
    const V vbStruct{"Public", "Friend", "Private"};
    // The same three words as otherMember in reverse order. The order matters because keptOrFirst
    // falls back to the first item: "private" for a structure, "public" for its members.
    const V otherStruct{"private", "internal", "public"};
    const V otherMember{"public", "internal", "private"};
    struct Case {
        TTargetLanguage language;
        V enumLevels;
        // Whether the language decides about the flags option at all; flagsEnabled is compared
        // only when it does.
        bool flagsChanges;
        bool flagsEnabled;
        V structLevels;
        V memberLevels;
    };
    const Case cases[] = {
        {TTargetLanguage::VBNet, vbEnum, true, true, vbStruct, vbStruct},
        {TTargetLanguage::CSharp, csEnum, true, true, otherStruct, otherMember},
        {TTargetLanguage::Java, javaEnum, true, false, otherStruct, otherMember},
        {TTargetLanguage::VB6, {}, false, false, otherStruct, otherMember},
        {TTargetLanguage::Delphi7, {}, false, false, otherStruct, otherMember},
        {TTargetLanguage::None, {}, false, false, otherStruct, otherMember},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        const auto e = enumDialogLists(c.language);
        EXPECT_EQ(e.accessLevels, c.enumLevels);
        EXPECT_EQ(e.flagsEnabledChanges, c.flagsChanges);
        if (c.flagsChanges) {
            EXPECT_EQ(e.flagsEnabled, c.flagsEnabled);
        }
        const auto s = structDialogLists(c.language);
        EXPECT_EQ(s.structAccessLevels, c.structLevels);
        EXPECT_EQ(s.memberAccessLevels, c.memberLevels);
    }
}

TEST(DialogLists, ShownLevelKeptOnlyWhenItIsAnItem)
{
    const auto cs = enumDialogLists(TTargetLanguage::CSharp).accessLevels;
    // A level read from a class document or chosen earlier survives the refill when it is an item.
    EXPECT_EQ(keptOrFirst("internal", cs), "internal");
    // Nothing shown yet counts as not being an item, so the first level is taken.
    EXPECT_EQ(keptOrFirst("", cs), "public");
    EXPECT_EQ(keptOrFirst("Internal", cs), "public"); // compared exactly
    EXPECT_EQ(keptOrFirst("Friend", enumDialogLists(TTargetLanguage::Java).accessLevels), "public");
    // "Friend" is the second item here and is kept; the C# structure list below lacks it and falls
    // back to its own first item, "private".
    EXPECT_EQ(keptOrFirst("Friend", structDialogLists(TTargetLanguage::VBNet).structAccessLevels), "Friend");
    EXPECT_EQ(keptOrFirst("Friend", structDialogLists(TTargetLanguage::CSharp).structAccessLevels), "private");
}

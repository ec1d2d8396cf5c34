#include "model/DialogLists.h"
#include "model/LanguageProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zentaric;

namespace {

std::string enabledMask(const TLanguageProfile& p)
{
    std::string mask;
    for (const auto& s : p.enabled.states())
        mask += s.enabled ? 'E' : 'D';
    return mask;
}

} // namespace

TEST(LanguageProfile, TablesPerLanguage)
{
    struct Row {
        int index;
        TStyler styler;
        bool caseSensitive;
        const char* enabled;
        int comment;
        std::size_t typeCount;
        const char* firstType;
        const char* lastType;
        const char* exportPattern; // "" when the filter is left unchanged
        bool clearsEnum;
    };
    const Row rows[] = {
        {0, TStyler::Basic, false, "EEDDDDDDDDDDDD", 1, 12, "Boolean", "Object", "*.cls", false},
        {1, TStyler::Basic, false, "EEEEEEEEEEEEEE", 0, 18, "Boolean", "Object", "*.vb", false},
        {2, TStyler::CSharp, true, "EEEEEEEEEEEEEE", 0, 15, "bool", "String", "*.cs", false},
        {3, TStyler::Pascal, true, "DDDDDDDDDDDDDD", 2, 20, "Boolean", "WideString", "*.pas", false},
        {4, TStyler::Pascal, true, "DDDDDDDDDDDDDD", 2, 20, "Boolean", "WideString", "*.pas", false},
        {5, TStyler::Pascal, true, "DDDDDDDDDDDDDD", 2, 17, "Boolean", "Object", "*.pas", false},
        {6, TStyler::CSharp, true, "DDEEDDEEEEEEEE", 1, 11, "boolean", "String", "", true},
        {7, TStyler::CSharp, true, "DDDDDDDDDDDDDD", 2, 12, "bool", "long double", "", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("language " + std::to_string(r.index));
        const TLanguageProfile* p = languageProfile(r.index);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->styler, r.styler);
        EXPECT_EQ(p->caseSensitive, r.caseSensitive);
        EXPECT_EQ(enabledMask(*p), r.enabled);
        EXPECT_EQ(p->commentStyleIndex, r.comment);
        ASSERT_EQ(p->propertyTypes.size(), r.typeCount);
        EXPECT_EQ(p->propertyTypes.front(), r.firstType);
        EXPECT_EQ(p->propertyTypes.back(), r.lastType);
        EXPECT_EQ(p->exportPattern.value_or(""), r.exportPattern);
        EXPECT_EQ(p->clearsEnumCode, r.clearsEnum);
        EXPECT_EQ(p->notice.has_value(), r.index == 7);
        const bool hasLists = r.index == 1 || r.index == 2 || r.index == 6;
        EXPECT_EQ(p->classModifiers.has_value(), hasLists);
        EXPECT_EQ(p->classAccessLevels.has_value(), hasLists);
        EXPECT_EQ(p->methodModifiers.has_value(), hasLists);
        EXPECT_EQ(p->namespaceLabels.has_value(), hasLists);
    }
    EXPECT_EQ(languageProfile(-1), nullptr);
    EXPECT_EQ(languageProfile(8), nullptr);
    EXPECT_EQ(languageProfile(3)->propertyTypes, languageProfile(4)->propertyTypes);
}

TEST(LanguageProfile, ControlNamesInTableOrder)
{
    const std::vector<std::string> expected{"btnEvents", "ToolButton1", "btnEnum",      "ToolButton7", "btnStruct",
                                            "ToolButton11", "txtErben", "cboModi",      "cboZugriffebene", "chkToDo",
                                            "btnNameSpace", "cboMethModi", "Button3",   "tbtn_Compile"};
    EXPECT_EQ(profileControlNames(), expected);
}

TEST(LanguageProfile, ChoiceListsInOrder)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(*languageProfile(1)->classAccessLevels,
              (V{"Public", "Protected", "Friend", "Protected Friend", "Private"}));
    EXPECT_EQ(*languageProfile(2)->methodModifiers,
              (V{"sealed", "abstract", "virtual", "static", "override", "new", "unsafe"}));
    EXPECT_EQ(*languageProfile(6)->classAccessLevels, (V{"public", "internal", "private"}));
    EXPECT_EQ(sortedForDisplay(*languageProfile(1)->classModifiers),
              (V{"MustInherit", "NotInheritable", "NotOverridable", "Overridable"}));
    EXPECT_EQ(sortedForDisplay(*languageProfile(2)->classModifiers), (V{"abstract", "partial", "sealed", "static"}));

    const V javaReturns = returnTypesFor(languageProfile(6)->propertyTypes);
    ASSERT_EQ(javaReturns.size(), 12u);
    EXPECT_EQ(javaReturns.back(), "kein");
    EXPECT_EQ(returnTypesFor({}), V{"kein"});
}

TEST(LanguageProfile, ApplyingToTheModel)
{
    TClassModel m;
    m.classAccessLevel = "private";
    EXPECT_FALSE(applyProfileToModel(m, 2).has_value());
    EXPECT_EQ(m.language, TTargetLanguage::CSharp);
    EXPECT_EQ(m.commentStyle, TCommentStyle::XmlFormat);
    EXPECT_EQ(m.classAccessLevel, "public");
    EXPECT_EQ(m.enumCode, Lines{""});

    // A language without access levels keeps the shown level; Java empties the enumeration code.
    m.classAccessLevel = "protected";
    applyProfileToModel(m, 3);
    EXPECT_EQ(m.classAccessLevel, "protected");
    EXPECT_EQ(m.commentStyle, TCommentStyle::NoComments);
    applyProfileToModel(m, 6);
    EXPECT_TRUE(m.enumCode.empty());

    EXPECT_EQ(applyProfileToModel(m, 7).value_or(""),
              "Die C++ Generierung wird erst ab der nächsten Version verfügbar sein.");

    // Nothing selected: only the language changes.
    m.commentStyle = TCommentStyle::NormalForm;
    EXPECT_FALSE(applyProfileToModel(m, 9).has_value());
    EXPECT_EQ(m.language, TTargetLanguage::None);
    EXPECT_EQ(m.commentStyle, TCommentStyle::NormalForm);
}

TEST(DialogLists, ListsFollowTheLanguage)
{
    using V = std::vector<std::string>;
    const V csEnum{"public", "internal"};
    const V javaEnum{"public", "protected", "private"};
    const V vbEnum{"Public", "Private", "Friend", "Protected", "Protected Friend"};
    const V vbStruct{"Public", "Friend", "Private"};
    const V otherStruct{"private", "internal", "public"};
    const V otherMember{"public", "internal", "private"};
    struct Case {
        TTargetLanguage language;
        V enumLevels;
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
    EXPECT_EQ(keptOrFirst("", cs), "public");
    EXPECT_EQ(keptOrFirst("Internal", cs), "public"); // compared exactly
    EXPECT_EQ(keptOrFirst("Friend", enumDialogLists(TTargetLanguage::Java).accessLevels), "public");
    EXPECT_EQ(keptOrFirst("Friend", structDialogLists(TTargetLanguage::VBNet).structAccessLevels), "Friend");
    EXPECT_EQ(keptOrFirst("Friend", structDialogLists(TTargetLanguage::CSharp).structAccessLevels), "private");
}

// The designer's current document and the list "Zuletzt geöffnet".

#include "designer/DocumentState.h"
#include "designer/RecentDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zentaric;

TEST(DocumentState, ModifiedMeansDifferentFromWhatWasLastOpenedOrSaved)
{
    TDocumentState state;
    state.startWithoutDocument("A");
    EXPECT_FALSE(state.hasDocument());
    EXPECT_EQ(state.documentName(), "");
    EXPECT_FALSE(state.isModified("A"));
    EXPECT_TRUE(state.isModified("B"));

    state.setDocument("/home/anna/Klassen/Kunde.ztc", "B");
    EXPECT_EQ(state.path(), "/home/anna/Klassen/Kunde.ztc");
    EXPECT_EQ(state.documentName(), "Kunde.ztc");
    EXPECT_FALSE(state.isModified("B"));
    EXPECT_TRUE(state.isModified("A")); // changed back to an older design is still a change

    // Restored work is unsaved even where it equals what the document holds.
    state.setRecovered("/home/anna/Klassen/Kunde.ztc");
    EXPECT_TRUE(state.isModified("B"));
    state.setDocument("/home/anna/Klassen/Kunde.ztc", "C");
    EXPECT_FALSE(state.isModified("C"));

    state.setRecovered("");
    EXPECT_FALSE(state.hasDocument());
    EXPECT_TRUE(state.isModified("C"));
}

TEST(RecentDocuments, MostRecentFirstEachOnceAtMostTen)
{
    TRecentDocuments recent;
    for (int i = 1; i <= 11; ++i)
        recent.add("/k/" + std::to_string(i) + ".ztc");
    const std::vector<std::string> expected{"/k/11.ztc", "/k/10.ztc", "/k/9.ztc", "/k/8.ztc", "/k/7.ztc",
                                            "/k/6.ztc",  "/k/5.ztc",  "/k/4.ztc", "/k/3.ztc", "/k/2.ztc"};
    EXPECT_EQ(recent.paths(), expected);

    recent.add("/k/5.ztc"); // opened again: to the top, not twice
    EXPECT_EQ(recent.paths().front(), "/k/5.ztc");
    EXPECT_EQ(recent.paths().size(), 10u);
    EXPECT_EQ(std::count(recent.paths().begin(), recent.paths().end(), "/k/5.ztc"), 1);

    recent.remove("/k/10.ztc");
    recent.remove("/k/nie.ztc");
    EXPECT_EQ(recent.paths().size(), 9u);
    EXPECT_EQ(std::find(recent.paths().begin(), recent.paths().end(), "/k/10.ztc"), recent.paths().end());
}

TEST(RecentDocuments, AStoredListIsTakenWithoutBlanksRepeatsOrExcess)
{
    std::vector<std::string> stored{"/a.ztc", "", "/b.ztc", "/a.ztc"};
    for (int i = 0; i < 12; ++i)
        stored.push_back("/x" + std::to_string(i) + ".ztc");
    const TRecentDocuments recent(stored);
    ASSERT_EQ(recent.paths().size(), 10u);
    EXPECT_EQ(recent.paths()[0], "/a.ztc");
    EXPECT_EQ(recent.paths()[1], "/b.ztc");
    EXPECT_EQ(recent.paths()[9], "/x7.ztc");
}

/*
 * Checks the status summary of a design: rows of label and text in a fixed order, with list sizes
 * written as text, and a notice that is set only while no language is chosen.
 */
#include "languages/ByLanguage.h"
#include "model/DesignerChecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zentaric;

TEST(DesignerChecks, StatusCountsTheListsAndNamesTheLanguage)
{
    TClassModel m;
    m.language = TTargetLanguage::Java;
    m.className = "Kunde";
    m.properties = {{"A", "int", "lesen"}, {"B", "int", "lesen"}};
    m.events = {{"Changed", "public", ""}};
    const TStatusSummary s = statusSummary(m);
    EXPECT_EQ(s.notice, std::nullopt);
    EXPECT_EQ(s.rows, (std::vector<TStatusRow>{{"Verwendetet Programmiersprache", "Java"},
                                               {"Eigenschaften", "2"},
                                               {"Methoden", "0"},
                                               {"Ereignisse", "1"},
                                               {"Version", "Version 2"},
                                               {"Klassenname", "Kunde"}}));

    // A default model has no language. The summary still has its rows, the first with an empty
    // value, and the notice asks for a choice.
    const TStatusSummary none = statusSummary(TClassModel{});
    EXPECT_EQ(none.notice, TOutcome::information("Bitte Sprache wählen", "Hinweis"));
    EXPECT_EQ(none.rows.front(), (TStatusRow{"Verwendetet Programmiersprache", ""}));
}

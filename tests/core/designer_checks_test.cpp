#include "languages/ByLanguage.h"
#include "model/DesignerChecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zentaric;

using Messages = std::vector<std::string>;

TEST(DesignerChecks, PropertyChecksAllRunInOrder)
{
    EXPECT_EQ(propertyInputMessages({"", "", ""}),
              (Messages{"Es ist kein Name vergeben", "Es ist kein Datentyp vergeben",
                        "Es ist keine Zugriffsart vergeben"}));
    EXPECT_EQ(propertyInputMessages({"", "Int32", ""}),
              (Messages{"Es ist kein Name vergeben", "Es ist keine Zugriffsart vergeben"}));
    // A blank counts as filled in; nothing else is validated.
    EXPECT_EQ(propertyInputMessages({" ", "?", "Lesen"}), Messages{});
}

TEST(DesignerChecks, MethodChecksIgnoreParametersAndModifier)
{
    EXPECT_EQ(methodInputMessages({"", "", "", "", ""}),
              (Messages{"Es ist kein Name vergeben", "Es ist keine Sichtbarkeit vergeben",
                        "Es ist kein Rückgabe Datentyp vergeben. Möchten Sie keinen haben wählen Sie "
                        "\"kein\" aus."}));
    EXPECT_EQ(methodInputMessages({"Run", "public", "kein", "", ""}), Messages{});
}

TEST(DesignerChecks, StructMemberCheckStopsAtTheFirstEmptyField)
{
    const auto refused = [](const char* text) { return TResult<void>(TOutcome::information(text)); };
    // Fields: access level, data type, name.
    EXPECT_EQ(checkStructMemberInput({"", "", ""}), refused("Es wurde kein Datentyp eingetragen"));
    EXPECT_EQ(checkStructMemberInput({"", "Int32", ""}), refused("Es wurde keine Zugriffsart eingetragen"));
    EXPECT_EQ(checkStructMemberInput({"public", "Int32", ""}), refused("Es wurde kein Name eingetragen"));
    EXPECT_EQ(checkStructMemberInput({" ", " ", " "}), TResult<void>{}); // blanks count as filled
}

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

    const TStatusSummary none = statusSummary(TClassModel{});
    EXPECT_EQ(none.notice, TOutcome::information("Bitte Sprache wählen", "Hinweis"));
    EXPECT_EQ(none.rows.front(), (TStatusRow{"Verwendetet Programmiersprache", ""}));
}

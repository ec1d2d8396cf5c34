/*
 * Checks the rule that row i of the language table describes the language whose enum value is i.
 * The real table is read as it is, while faulty ones are made from copies by a small breaking
 * function. They go to checkLanguageTable, which returns the fault as text, or to
 * requireLanguageTable, which ends the process with it.
 */
#include "languages/Languages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace zentaric;

TEST(LanguageTable, EveryRowSitsAtItsLanguagesIndex)
{
    const std::vector<TLanguage>& rows = languages();
    // An ASSERT, because the loop below indexes eight rows.
    ASSERT_EQ(rows.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<int>(rows[static_cast<std::size_t>(i)].language), i);
    EXPECT_TRUE(checkLanguageTable(rows).ok());
}

namespace {

std::vector<TLanguage> brokenTable(void (*breakIt)(std::vector<TLanguage>&))
{
    std::vector<TLanguage> rows = languages();
    breakIt(rows);
    return rows;
}

} // namespace

TEST(LanguageTable, ARowOutOfPlaceOrMissingIsAFault)
{
    // A misplaced row is told before a wrong count: with row 0 appended again there are nine rows,
    // yet the fault names row 8 and language 0. After the swap of 2 and 3 only the first of the
    // two is named.
    const struct {
        const char* what;
        void (*breakIt)(std::vector<TLanguage>&);
        const char* fault;
    } cases[] = {
        {"two rows swapped", [](std::vector<TLanguage>& rows) { std::swap(rows[2], rows[3]); },
         "Interner Fehler: Zeile 2 der Sprachtabelle beschreibt die Sprache 3. Zentaric wird beendet."},
        {"a row for no language", [](std::vector<TLanguage>& rows) { rows[7].language = TTargetLanguage::None; },
         "Interner Fehler: Zeile 7 der Sprachtabelle beschreibt die Sprache -1. Zentaric wird beendet."},
        {"a row given twice", [](std::vector<TLanguage>& rows) { rows.push_back(rows[0]); },
         "Interner Fehler: Zeile 8 der Sprachtabelle beschreibt die Sprache 0. Zentaric wird beendet."},
        {"the last row missing", [](std::vector<TLanguage>& rows) { rows.pop_back(); },
         "Interner Fehler: Die Sprachtabelle hat 7 Zeilen für 8 Sprachen. Zentaric wird beendet."},
        {"no rows", [](std::vector<TLanguage>& rows) { rows.clear(); },
         "Interner Fehler: Die Sprachtabelle hat 0 Zeilen für 8 Sprachen. Zentaric wird beendet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TResult<void> checked = checkLanguageTable(brokenTable(c.breakIt));
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.failure().text, c.fault);
    }
}

TEST(LanguageTableDeathTest, ABrokenTableStopsTheProgramWithItsFault)
{
    // The threadsafe style starts the test binary anew for the child instead of going on in a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<TLanguage> swapped =
        brokenTable([](std::vector<TLanguage>& rows) { std::swap(rows[0], rows[1]); });
    EXPECT_DEATH(requireLanguageTable(swapped), "Zeile 0 der Sprachtabelle beschreibt die Sprache 1");
    requireLanguageTable(languages()); // a sound table goes on
}

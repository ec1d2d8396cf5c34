// Random designs of every language: updated, user text put into every region, the design changed
// at random and updated again. Every region of an id still there keeps its bytes, every other one
// stands commented out under "Entfernt:", the rest of the file is what a new file of the design
// holds, and one more update changes nothing.

#include "RegionText.h"
#include "UpdateSupport.h"

#include "OutcomeText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

using namespace zentaric;
using namespace zentaric_test;

namespace {

// The one source of chance for this test: designs, changes to them and text for the regions come
// from the same generator. An extra draw anywhere shifts everything that is drawn after it.
class RandomDesigns {
public:
    explicit RandomDesigns(unsigned seed) : random_(seed) {}

    // Gives 0 to n - 1. n must not be 0, because n - 1 would wrap to the largest value; callers
    // check for an empty list first or pass size + 1.
    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    // With 40 the numbers 0 to 39 of 0 to 99 count as a hit.
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    template <class T>
    const T& pick(const std::vector<T>& from)
    {
        return from[below(from.size())];
    }

    // Names repeat now and then, so that numbered ids come up; "ä" and "ß" are code page letters.
    std::string name()
    {
        static const std::vector<std::string> stems{"Name", "Alter", "Wert", "Größe", "Summe", "Laden", "Maß"};
        return pick(stems) + (chance(70) ? std::to_string(below(6)) : std::string());
    }
    std::string type()
    {
        static const std::vector<std::string> types{"String", "Integer", "Long", "int", "double", "Kunde", "DateTime"};
        return pick(types);
    }
    std::string returnType() { return chance(40) ? std::string(kNoReturn) : type(); }
    std::string access()
    {
        static const std::vector<std::string> kinds{kAccessReadWrite, kAccessRead, kAccessWrite, "Lesen"};
        return pick(kinds);
    }
    std::string level()
    {
        static const std::vector<std::string> levels{"public", "private", "protected"};
        return pick(levels);
    }
    TPropertyEntry property() { return {name(), type(), access()}; }
    TMethodEntry method() { return {name(), level(), returnType(), chance(50) ? "" : "a As Integer", ""}; }
    // below(4) gives 0 to 3, so the cast gets the values -1 to 2.
    TCommentStyle commentStyle() { return static_cast<TCommentStyle>(static_cast<int>(below(4)) - 1); }

    TClassModel design(TTargetLanguage language)
    {
        TClassModel m;
        m.language = language;
        m.className = "Kunde";
        m.classAccessLevel = "public";
        m.namespaceName = "Firma";
        m.commentStyle = commentStyle();
        m.todoComments = chance(50);
        // Zero to two imports, numbered downwards: for 2 they are "Bibliothek2" and "Bibliothek1".
        for (std::size_t i = below(3); i > 0; --i)
            m.imports.push_back("Bibliothek" + std::to_string(i));
        // Zero to five, so designs without properties or without methods come up too.
        for (std::size_t i = below(6); i > 0; --i)
            m.properties.push_back(property());
        for (std::size_t i = below(6); i > 0; --i)
            m.methods.push_back(method());
        if (chance(30))
            m.events.push_back({name(), "public", ""});
        if (chance(30))
            m.enumCode = {"\tpublic enum Farbe", "\t{", "\t\tRot", "\t}"};
        return m;
    }

    // Adds, deletes, renames, reorders, retypes: a few changes of any kind.
    void change(TClassModel& m)
    {
        // One to four changes. A case that finds its list empty does nothing, so a round can also
        // end with the design as it was.
        for (std::size_t n = 1 + below(4); n > 0; --n) {
            switch (below(9)) {
            case 0:
                // size + 1 lets the new entry land behind the last one as well, and keeps below
                // from getting 0 when the list is empty.
                m.properties.insert(m.properties.begin() + static_cast<long>(below(m.properties.size() + 1)), property());
                break;
            case 1:
                m.methods.insert(m.methods.begin() + static_cast<long>(below(m.methods.size() + 1)), method());
                break;
            case 2:
                if (!m.properties.empty())
                    m.properties.erase(m.properties.begin() + static_cast<long>(below(m.properties.size())));
                break;
            case 3:
                if (!m.methods.empty())
                    m.methods.erase(m.methods.begin() + static_cast<long>(below(m.methods.size())));
                break;
            case 4:
                // A new name gives the entry another id, so the text of the old region has to move
                // unless some entry still has that id.
                if (!m.methods.empty())
                    m.methods[below(m.methods.size())].name = name();
                if (!m.properties.empty())
                    m.properties[below(m.properties.size())].name = name();
                break;
            case 5:
                // The two draws may hit the same entry, and then the order stays. Needs at least
                // two entries to be able to change anything.
                if (m.methods.size() > 1)
                    std::swap(m.methods[below(m.methods.size())], m.methods[below(m.methods.size())]);
                if (m.properties.size() > 1)
                    std::swap(m.properties[below(m.properties.size())], m.properties[below(m.properties.size())]);
                break;
            case 6:
                // Changes the lines around the region while the name stays.
                if (!m.methods.empty()) {
                    TMethodEntry& method = m.methods[below(m.methods.size())];
                    method.returnType = returnType();
                    method.accessLevel = level();
                }
                break;
            case 7:
                if (!m.properties.empty()) {
                    TPropertyEntry& property = m.properties[below(m.properties.size())];
                    property.dataType = type();
                    property.access = access();
                }
                break;
            default:
                // Changes generated text throughout the file without touching a member.
                m.commentStyle = commentStyle();
                m.todoComments = !m.todoComments;
                break;
            }
        }
    }

    // Code page 1252 bytes: letters, "€", trailing blanks, a lone CR, both line ends, and lines
    // that look like marker lines (of another comment, without the blank, not alone on the line)
    // without being one. The first line names the region, so that moved text can be told apart.
    std::string userText(const std::string& id, const std::string& comment, const std::string& otherId)
    {
        static const std::vector<std::string> letters{"\xE4", "\xF6", "\xFC", "\xDF", "\xC4", "\x80", "a", "Z", "7"};
        // A comment sign that is not the one of the language, for lines that only look like
        // markers.
        const std::string other = comment == "//" ? "'" : "//";
        std::vector<std::string> lines{"        " + comment + " eigener Text f\xFCr " + id};
        for (std::size_t n = below(5); n > 0; --n) {
            // The cases 0 and 1 extend this line; the others replace it.
            std::string line = "        x";
            for (std::size_t k = below(8); k > 0; --k)
                line += pick(letters);
            switch (below(6)) {
            case 0:
                line += "   "; // trailing blanks
                break;
            case 1:
                // A lone CR inside the line: a kept region must hold it unchanged, and
                // commentedOut has to treat it as a line end.
                line += "\rnach CR";
                break;
            case 2:
                line = comment + "Eigener Code Anfang: " + otherId;
                break;
            case 3:
                line = other + " Eigener Code Ende: " + otherId;
                break;
            case 4:
                line = "x = 1; " + comment + " Eigener Code Anfang: " + otherId;
                break;
            default:
                // Looks like the heading the update itself writes above removed text, but here it
                // is the user's own line and has to be kept like the rest.
                line = comment + " Entfernt: " + otherId;
                break;
            }
            lines.push_back(line);
        }
        std::string text;
        // A quarter of the lines end in LF alone and the others in CR LF, so an update that evened
        // out line ends would be noticed.
        for (const std::string& line : lines)
            text += line + (chance(25) ? "\n" : "\r\n");
        return text;
    }

private:
    std::mt19937 random_;
};

// What the update writes for a region whose id is gone: the id under "Entfernt:", then each line
// as a line comment, every line end (a lone CR too) ending one.
std::string commentedOut(const std::string& indent, const std::string& comment, const std::string& id,
                         const std::string& text)
{
    // The expected text is built here independently of the update, so a change to the form of
    // removed regions has to be made in both places.
    std::string out = indent + comment + " Entfernt: " + id + "\r\n";
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        // For text without a final line end, end equals the size and next goes one past it:
        // text[end] is then the terminating zero, the copied line end is empty, and the loop
        // stops.
        std::size_t next = end + 1;
        // CR LF is one line end, not two; otherwise an empty comment line would be expected
        // between them.
        if (text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        const std::string piece = text.substr(start, end - start);
        // The line end is copied as it was. With "//" and no indent, "a\rb\r\n" becomes "// a\r//
        // b\r\n"; an empty line gets the bare comment sign without a blank.
        out += indent + comment + (piece.empty() ? "" : " " + piece) + text.substr(end, next - end);
        start = next;
    }
    return out;
}

std::string indentOfRegion(const std::string& file, const std::string& comment, const std::string& id)
{
    const std::size_t contentStart = regionBounds(file, comment, id).value().contentStart;
    // contentStart is just behind the line end of the marker line. Searching from two before it
    // skips that LF and finds the one that ends the line above; with none above, npos + 1 gives 0.
    const std::size_t lineStart = file.rfind('\n', contentStart - 2) + 1;
    // Counts blanks only, so the marker lines must not be indented with tabs.
    return file.substr(lineStart, file.find_first_not_of(' ', lineStart) - lineStart);
}

const TTargetLanguage kLanguages[] = {
    TTargetLanguage::VB6,        TTargetLanguage::VBNet,     TTargetLanguage::CSharp, TTargetLanguage::Delphi7,
    TTargetLanguage::Delphi2007, TTargetLanguage::DelphiNet, TTargetLanguage::Java,   TTargetLanguage::Cpp,
};

} // namespace

TEST(UpdateRoundTrip, RegionsSurviveRandomDesignChanges)
{
    // A fixed seed, so that a failure comes back on the next run. The generator runs on through
    // all 800 rounds, so a round cannot be repeated without those before it.
    RandomDesigns random(20261216);
    int removedSeen = 0;
    for (const TTargetLanguage language : kLanguages) {
        const std::string comment(factsOf(language).comment);
        for (int round = 0; round < 100; ++round) {
            SCOPED_TRACE("language " + std::to_string(static_cast<int>(language)) + ", round " + std::to_string(round));
            TClassModel m = random.design(language);
            const auto first = updateOf(m, std::nullopt);
            ASSERT_TRUE(first) << failureText(first);

            std::string file = first->after;
            const std::vector<std::string> ids = regionIds(file, comment);
            // What each region should hold, as bytes by id. It is filled with the user text here
            // and extended further down by the text that moves.
            std::map<std::string, std::string> written;
            for (const std::string& id : ids) {
                // The id used in the look-alike lines is one of the file's own, possibly the
                // region's own, so that a mistaken match would really hit a region.
                written[id] = random.userText(id, comment, random.pick(ids));
                file = withRegionText(file, comment, id, written[id]);
            }

            random.change(m);
            const auto second = updateOf(m, file);
            ASSERT_TRUE(second) << failureText(second);
            // Only text inside the regions was changed, so the update must not report an edited
            // line outside them.
            EXPECT_EQ(second->editedLine, std::nullopt);
            // The changed design written without an old file: the reference for the ids, their
            // order and the generated text.
            const auto fresh = updateOf(m, std::nullopt);
            ASSERT_TRUE(fresh) << failureText(fresh);
            const std::vector<std::string> freshIds = regionIds(fresh->after, comment);
            ASSERT_EQ(regionIds(second->after, comment), freshIds);

            // Still there: byte for byte. Gone: under "Entfernt:" in the region that takes them, after
            // its own text.
            const std::set<std::string> present(freshIds.begin(), freshIds.end());
            const std::string into = second->movedInto;
            // Runs in rounds without a removal too, so movedInto has to name a region of the file
            // even then.
            const std::string indent = indentOfRegion(second->after, comment, into);
            std::vector<std::string> moved;
            for (const std::string& id : ids) {
                if (!present.contains(id)) {
                    // The ids come from the file as code page bytes, while second->moved holds
                    // them decoded.
                    moved.push_back(decodeCodePage1252(id));
                    // Appended in the order of the old file, behind the region's own text. This
                    // loop has to finish before the comparison below, because that one needs the
                    // extended text of the receiving region.
                    written[into] += commentedOut(indent, comment, id, written[id]);
                }
            }
            for (const std::string& id : ids) {
                if (present.contains(id)) {
                    EXPECT_EQ(regionText(second->after, comment, id), written[id]) << id;
                }
            }
            EXPECT_EQ(second->moved, moved);
            removedSeen += static_cast<int>(moved.size());

            // Around the regions: the new file of the design.
            std::string generated = second->after;
            // Puts the fresh contents into each region, which takes the user text out of the
            // comparison. What still differs is then generated text, a marker line or something
            // left behind outside the regions.
            for (const std::string& id : freshIds)
                generated = withRegionText(generated, comment, id, *regionText(fresh->after, comment, id));
            EXPECT_EQ(generated, fresh->after);

            // The same design on its own result: an update that moved text again or added another
            // heading would show as a change.
            const auto third = updateOf(m, second->after);
            ASSERT_TRUE(third) << failureText(third);
            EXPECT_FALSE(third->changed());
        }
    }
    EXPECT_GT(removedSeen, 100); // the changes did remove regions
}

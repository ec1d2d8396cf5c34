/*
 * Checks the PaneWriter that hands its text to a callback in chunks instead of keeping lines.
 * Generate and GenerateInto run on the same model and must agree in source text and in the styles
 * they report. Other tests feed a writer by hand to fix the chunk borders, the tab handling and
 * the silence after a refusal. Text still held back is delivered by finish, so each test calls it
 * before comparing.
 */
#include "generators/Generation.h"
#include "languages/ByLanguage.h"

#include "SampleModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zentaric;
using namespace zentaric::samples;

namespace {

// Ends every line with a line feed, the last one too, as the streamed text does.
std::string joined(const Lines& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

// The streamed source pane is the kept pane, line by line, for every language and comment form;
// a tiny chunk size makes every line cross a chunk border.
TEST(StreamedPanes, TextEqualsTheKeptLines)
{
    for (int language = 0; language <= 7; ++language) {
        for (auto style : {TCommentStyle::XmlFormat, TCommentStyle::NormalForm, TCommentStyle::NoComments}) {
            SCOPED_TRACE(std::to_string(language) + " " + styleName(style));
            TClassModel m = richModel(style);
            m.language = languageFromIndex(language);
            const GenerateResult kept = Generate(m, "Einheit");

            std::string text;
            std::vector<std::size_t> chunkSizes;
            // The callback refers to text and chunkSizes, so both must outlive the writer.
            PaneWriter source(
                [&](std::string_view chunk) {
                    text += chunk;
                    chunkSizes.push_back(chunk.size());
                },
                5);
            PaneWriter example([](std::string_view) {});
            const GenerateResult streamed = GenerateInto(m, source, example, "Einheit");
            source.finish();

            EXPECT_EQ(joined(kept->panes.source), text);
            // The lines went to the callback, so none may be left in the result.
            EXPECT_TRUE(streamed->panes.source.empty());
            EXPECT_EQ(streamed->sourceStyle, kept->sourceStyle);
            EXPECT_EQ(streamed->exampleStyle, kept->exampleStyle);
            ASSERT_FALSE(chunkSizes.empty());
            // The last chunk is left out because it is only the remainder and may be shorter than
            // 5 bytes.
            for (std::size_t i = 0; i + 1 < chunkSizes.size(); ++i)
                EXPECT_GE(chunkSizes[i], 5u);
        }
    }
}

TEST(StreamedPanes, TabsStoredAsBlanksAndRefusalWritesNothing)
{
    std::string text;
    PaneWriter pane([&](std::string_view chunk) { text += chunk; });
    pane.add("\tprivate ", "a\tb", "");
    pane.add("");
    pane.add("\t\t");
    pane.appendBlock({"\t\tx", "", "y\t"});
    pane.finish();
    // A second finish must add nothing to the text.
    pane.finish();
    EXPECT_EQ("    private a    b\n\n        \n        x\n\ny    \n", text);

    std::string refused;
    PaneWriter source([&](std::string_view chunk) { refused += chunk; });
    // Both callbacks append to one string, so a single comparison covers both panes.
    PaneWriter example([&](std::string_view chunk) { refused += chunk; });
    TClassModel m = richModel(TCommentStyle::XmlFormat);
    m.language = TTargetLanguage::None;
    EXPECT_TRUE(!GenerateInto(m, source, example).ok());
    source.finish();
    example.finish();
    EXPECT_EQ("", refused);
}

// A line far longer than a chunk goes out whole in one chunk; lines are never split.
TEST(StreamedPanes, LongLineInOneChunk)
{
    std::vector<std::string> chunks;
    PaneWriter pane([&](std::string_view chunk) { chunks.emplace_back(chunk); }, 8);
    const std::string name(5000, 'n');
    pane.add("a");
    pane.add("\t", name, "\t");
    pane.add("b");
    pane.finish();
    // The line a takes 2 bytes, below the limit of 8, so it waits and leaves together with the
    // long line; b goes out at finish.
    EXPECT_EQ(chunks, (std::vector<std::string>{"a\n    " + name + "    \n", "b\n"}));
}

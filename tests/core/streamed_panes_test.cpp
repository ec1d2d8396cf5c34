#include "generators/Generation.h"

#include "SampleModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zentaric;
using namespace zentaric::samples;

namespace {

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
    for (int language = 0; language <= 6; ++language) {
        for (auto style : {TCommentStyle::XmlFormat, TCommentStyle::NormalForm, TCommentStyle::NoComments}) {
            SCOPED_TRACE(std::to_string(language) + " " + styleName(style));
            TClassModel m = richModel(style);
            m.language = languageFromIndex(language);
            const GenerateResult kept = Generate(m, "Einheit");

            std::string text;
            std::vector<std::size_t> chunkSizes;
            TTextSink sink(
                [&](std::string_view chunk) {
                    text += chunk;
                    chunkSizes.push_back(chunk.size());
                },
                5);
            TDiscardSink discard;
            PaneWriter source(sink);
            PaneWriter example(discard);
            const GenerateResult streamed = GenerateInto(m, source, example, "Einheit");
            sink.finish();

            EXPECT_EQ(joined(kept.panes.source), text);
            EXPECT_TRUE(streamed.panes.source.empty());
            EXPECT_EQ(streamed.sourceStyle, kept.sourceStyle);
            EXPECT_EQ(streamed.exampleStyle, kept.exampleStyle);
            ASSERT_FALSE(chunkSizes.empty());
            for (std::size_t i = 0; i + 1 < chunkSizes.size(); ++i)
                EXPECT_GE(chunkSizes[i], 5u);
        }
    }
}

TEST(StreamedPanes, TabsStoredAsBlanksAndRefusalWritesNothing)
{
    std::string text;
    TTextSink sink([&](std::string_view chunk) { text += chunk; });
    PaneWriter pane(sink);
    pane.add("\tprivate ", "a\tb", "");
    pane.add("");
    pane.appendBlock({"\t\tx", ""});
    sink.finish();
    EXPECT_EQ("    private a    b\n\n        x\n\n", text);

    std::string refused;
    TTextSink refusedSink([&](std::string_view chunk) { refused += chunk; });
    PaneWriter source(refusedSink);
    PaneWriter example(refusedSink);
    TClassModel m = richModel(TCommentStyle::XmlFormat);
    m.language = TTargetLanguage::Cpp;
    EXPECT_TRUE(GenerateInto(m, source, example).refused);
    refusedSink.finish();
    EXPECT_EQ("", refused);
}

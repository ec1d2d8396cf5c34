/*
 * Measures writing a class document to text, reading it back in two layouts, and opening it into a
 * designer model. The write benchmark builds its design before the loop; the others also turn it
 * into text there, so neither step counts in their times. Each reports members and bytes per
 * second from the work of all its iterations.
 */
#include "Designs.h"

#include "documents/ClassDocument.h"
#include "languages/ByLanguage.h"

#include <benchmark/benchmark.h>

namespace zentaric::bench {
namespace {

// Gives runs of 100, 1,000, 10,000 and 100,000 members; state.range(0) returns the current one.
void sizes(benchmark::internal::Benchmark* b) { b->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMillisecond); }

void BM_WriteClassDocument(benchmark::State& state)
{
    const TClassModel model = makeDesign(state.range(0), TTargetLanguage::CSharp);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = WriteClassDocument(model);
        // The model stays the same between iterations, so the last size holds for each of them and
        // can be multiplied by the iteration count below.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteClassDocument)->Apply(sizes);

void BM_ReadClassDocument(benchmark::State& state)
{
    const std::string text = WriteClassDocument(makeDesign(state.range(0), TTargetLanguage::CSharp));
    for (auto _ : state) {
        const TResult<TClassDocument> read = ReadClassDocument(text);
        if (!read) {
            state.SkipWithError(read.failure().text.c_str());
            // SkipWithError does not leave the loop by itself; without the break, the failed
            // result would be dereferenced below.
            break;
        }
        benchmark::DoNotOptimize(read->properties.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadClassDocument)->Apply(sizes);

// A document in any other layout (here: a comment after the declaration) is read through the parsed tree.
void BM_ReadClassDocumentOtherLayout(benchmark::State& state)
{
    std::string text = WriteClassDocument(makeDesign(state.range(0), TTargetLanguage::CSharp));
    // The comment becomes the second line, directly after the first line end. It goes in before
    // the loop, so text.size() below counts it too.
    text.insert(text.find('\n') + 1, "<!-- anders -->\n");
    for (auto _ : state) {
        const TResult<TClassDocument> read = ReadClassDocument(text);
        if (!read) {
            state.SkipWithError(read.failure().text.c_str());
            break;
        }
        benchmark::DoNotOptimize(read->properties.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadClassDocumentOtherLayout)->Apply(sizes);

// Opening as the designer does: read, then the entries put into a fresh designer.
void BM_OpenClassDocument(benchmark::State& state)
{
    const std::string text = WriteClassDocument(makeDesign(state.range(0), TTargetLanguage::CSharp));
    for (auto _ : state) {
        // Declared inside the loop so that each iteration fills an empty model; constructing and
        // destroying it is part of the measured time.
        TClassModel designer;
        const TOpenResult opened = OpenClassDocument(designer, text);
        if (!opened)
            state.SkipWithError(opened.failure().text.c_str());
        benchmark::DoNotOptimize(designer.properties.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_OpenClassDocument)->Apply(sizes);

} // namespace
} // namespace zentaric::bench

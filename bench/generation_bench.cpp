/*
 * Measures source generation for classes, enums and structs in several target languages. Each
 * benchmark builds its model once before the loop and generates from it anew in each iteration.
 * Class generation is timed in two ways, with the panes returned as lines and with the source pane
 * passed on in chunks, so the cost of holding the lines can be compared.
 */
#include "Designs.h"

#include "generators/EnumStructGenerators.h"
#include "generators/Generation.h"
#include "languages/ByLanguage.h"

#include <benchmark/benchmark.h>

namespace zentaric::bench {
namespace {

// Item = one member of the design; sizes 100 .. 100,000.
void sizes(benchmark::internal::Benchmark* b) { b->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMillisecond); }

void BM_Generate(benchmark::State& state, TTargetLanguage language)
{
    // The class model carries the language itself, so Generate takes no further argument, unlike
    // the enum and struct generators below.
    const TClassModel model = makeDesign(state.range(0), language);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const GenerateResult r = Generate(model);
        if (!r) {
            state.SkipWithError("nothing generated");
            break;
        }
        // Adds up the lines of both panes without line ends. The result appears as the plain
        // counter out_bytes, the size from one iteration and not a rate.
        bytes = totalSize(r->panes.source) + totalSize(r->panes.example);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["out_bytes"] = static_cast<double>(bytes);
}
// The second argument names the case and the third is passed as language, so the smallest run is
// listed as BM_Generate/VB6/100.
BENCHMARK_CAPTURE(BM_Generate, VB6, TTargetLanguage::VB6)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Generate, VBNet, TTargetLanguage::VBNet)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Generate, CSharp, TTargetLanguage::CSharp)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Generate, Delphi7, TTargetLanguage::Delphi7)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Generate, Delphi2007, TTargetLanguage::Delphi2007)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Generate, DelphiNet, TTargetLanguage::DelphiNet)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Generate, Java, TTargetLanguage::Java)->Apply(sizes);

// The command line's path: the source pane streamed as text in chunks, the example discarded.
void BM_GenerateStreamed(benchmark::State& state, TTargetLanguage language)
{
    const TClassModel model = makeDesign(state.range(0), language);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The callback below only adds to bytes. Without this reset the sizes of earlier
        // iterations would pile up, and SetBytesProcessed would multiply them by the iteration
        // count again.
        bytes = 0;
        PaneWriter source([&](std::string_view chunk) { bytes += chunk.size(); });
        PaneWriter example([](std::string_view) {});
        if (!GenerateInto(model, source, example)) {
            state.SkipWithError("nothing generated");
            break;
        }
        // Must come before bytes is used, so that any text handed over by this call is counted as
        // well.
        source.finish();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK_CAPTURE(BM_GenerateStreamed, CSharp, TTargetLanguage::CSharp)->Apply(sizes);
BENCHMARK_CAPTURE(BM_GenerateStreamed, Java, TTargetLanguage::Java)->Apply(sizes);

void BM_GenerateEnum(benchmark::State& state, TTargetLanguage language)
{
    // Here an item is one enum member, so items per second can't be compared directly with the
    // mixed members of a class.
    const TEnumModel model = makeEnum(state.range(0));
    for (auto _ : state) {
        const TResult<Lines> r = GenerateEnum(model, language, TCommentStyle::XmlFormat);
        benchmark::DoNotOptimize(totalSize(r.value()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_GenerateEnum, VBNet, TTargetLanguage::VBNet)->Apply(sizes);
BENCHMARK_CAPTURE(BM_GenerateEnum, CSharp, TTargetLanguage::CSharp)->Apply(sizes);
BENCHMARK_CAPTURE(BM_GenerateEnum, Java, TTargetLanguage::Java)->Apply(sizes);

void BM_GenerateStruct(benchmark::State& state, TTargetLanguage language)
{
    const TStructModel model = makeStruct(state.range(0));
    // The generated lines are a temporary that lives until totalSize has added them up, so freeing
    // them falls within the measured time.
    for (auto _ : state)
        benchmark::DoNotOptimize(totalSize(GenerateStruct(model, language, TCommentStyle::XmlFormat)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_GenerateStruct, VBNet, TTargetLanguage::VBNet)->Apply(sizes);
BENCHMARK_CAPTURE(BM_GenerateStruct, CSharp, TTargetLanguage::CSharp)->Apply(sizes);

} // namespace
} // namespace zentaric::bench

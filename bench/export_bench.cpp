#include "Designs.h"

#include "documents/ClassFileExport.h"
#include "generators/Generation.h"
#include "languages/ByLanguage.h"

#include <benchmark/benchmark.h>

namespace zentaric::bench {
namespace {

void sizes(benchmark::internal::Benchmark* b) { b->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMillisecond); }

// The class file's bytes: the generated source pane (with its "einfügen" ToDo lines) in code page
// 1252 with CR LF line ends.
void BM_EncodeClassFile(benchmark::State& state)
{
    const Lines source = Generate(makeDesign(state.range(0), TTargetLanguage::CSharp))->panes.source;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const TResult<std::string> encoded = encodeClassFile(source);
        if (!encoded) {
            state.SkipWithError("a character outside the code page");
            break;
        }
        bytes = encoded->size();
        benchmark::DoNotOptimize(encoded->data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_EncodeClassFile)->Apply(sizes);

} // namespace
} // namespace zentaric::bench

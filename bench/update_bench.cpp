#include "Designs.h"

#include "designer/ClassFileUpdate.h"
#include "documents/ClassFileExport.h"
#include "documents/ClassFileRegions.h"
#include "generators/Generation.h"
#include "languages/ByLanguage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <unistd.h>

namespace zentaric::bench {
namespace {

void sizes(benchmark::internal::Benchmark* b) { b->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond); }

constexpr TTargetLanguage kLanguage = TTargetLanguage::CSharp;

std::string scratchFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".cs"))
        .string();
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every region of the file holds three lines of one's own code.
std::string withOwnCode(const std::string& file)
{
    std::string out;
    out.reserve(file.size() * 2);
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t end = file.find('\n', start) + 1;
        const std::string_view line(file.data() + start, end - start);
        out.append(line);
        if (line.find("Eigener Code Anfang: ") != std::string_view::npos)
            out.append("            int eigen = 1;\r\n            eigen += 2; \r\n            // noch mehr\r\n");
        start = end;
    }
    return out;
}

// Two designs that differ in one generated line (the namespace), so that an update from one to the
// other composes, checks and writes the whole file.
std::array<TClassModel, 2> twoDesigns(std::int64_t members)
{
    std::array<TClassModel, 2> designs{makeDesign(members, kLanguage), makeDesign(members, kLanguage)};
    designs[1].namespaceName = "Firma.Andere";
    return designs;
}

// Writes PATH as the update writes it for DESIGN, then puts own code into every region; the
// file's bytes, or nothing when the update failed.
std::optional<std::string> writeWithOwnCode(const std::string& path, const TClassModel& design)
{
    const TRegionFacts& facts = *regionFacts(kLanguage);
    const auto first = prepareClassFileUpdate(path, classFileLayout(design, kDefaultUnitName, facts), facts,
                                              TUntouchedRegions(kLanguage, facts));
    if (!first || !writeClassFileUpdate(first.value(), false))
        return std::nullopt;
    // Read before the stream opens: opening truncates the file.
    std::string owned = withOwnCode(readBytes(path));
    std::ofstream(path, std::ios::binary) << owned;
    return owned;
}

// The update of a file whose every region holds code, to a design that changed one generated line,
// so that every run composes, checks and writes the whole file.
void BM_UpdateClassFile(benchmark::State& state)
{
    const auto designs = twoDesigns(state.range(0));
    const TRegionFacts& facts = *regionFacts(kLanguage);
    const std::string path = scratchFile("zentaric-update-bench");
    if (!writeWithOwnCode(path, designs[0]))
        state.SkipWithError("the first update failed");
    std::size_t round = 1;
    for (auto _ : state) {
        const TClassModel& model = designs[round++ % 2];
        const auto update = prepareClassFileUpdate(path, classFileLayout(model, kDefaultUnitName, facts), facts,
                                                   TUntouchedRegions(kLanguage, facts));
        if (!update) {
            state.SkipWithError(update.failure().text.c_str());
            break;
        }
        if (!update->changed()) {
            state.SkipWithError("the update found nothing to change");
            break;
        }
        if (const auto written = writeClassFileUpdate(update.value(), false); !written) {
            state.SkipWithError(written.failure().text.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::remove(path.c_str());
}
BENCHMARK(BM_UpdateClassFile)->Apply(sizes);

// The export of the same design, streamed to its file as zentaric-cli export writes it.
void BM_ExportClassFile(benchmark::State& state)
{
    const TClassModel model = makeDesign(state.range(0), kLanguage);
    const std::string path = scratchFile("zentaric-export-bench");
    for (auto _ : state) {
        ClassFileExport file(exportFormat(kLanguage), model.className, path);
        PaneWriter source([&file](std::string_view text) { file.addText(text); });
        PaneWriter example = PaneWriter::discarding();
        if (!GenerateInto(model, source, example)) {
            state.SkipWithError("nothing generated");
            break;
        }
        source.finish();
        if (!file.finish()) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::remove(path.c_str());
}
BENCHMARK(BM_ExportClassFile)->Apply(sizes);

// The update's parts, to see where its time goes: the layout alone, and reading and composing
// the file without writing it.
void BM_UpdateLayoutOnly(benchmark::State& state)
{
    const TClassModel model = makeDesign(state.range(0), kLanguage);
    const TRegionFacts& facts = *regionFacts(kLanguage);
    for (auto _ : state)
        benchmark::DoNotOptimize(classFileLayout(model, kDefaultUnitName, facts));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateLayoutOnly)->Apply(sizes);

void BM_UpdateComposeOnly(benchmark::State& state)
{
    const auto designs = twoDesigns(state.range(0));
    const TRegionFacts& facts = *regionFacts(kLanguage);
    const std::string path = scratchFile("zentaric-compose-bench");
    const std::optional<std::string> owned = writeWithOwnCode(path, designs[0]);
    if (!owned)
        state.SkipWithError("the first update failed");
    const TRegionLayout layout = classFileLayout(designs[1], kDefaultUnitName, facts);
    const TUntouchedRegions untouched(kLanguage, facts);
    for (auto _ : state)
        benchmark::DoNotOptimize(composeClassFileUpdate(path, owned.value_or(""), layout, facts, untouched));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::remove(path.c_str());
}
BENCHMARK(BM_UpdateComposeOnly)->Apply(sizes);

} // namespace
} // namespace zentaric::bench

#include "Designs.h"

#include "designer/ClassFileUpdate.h"
#include "documents/ClassFileExport.h"
#include "documents/ClassFileRegions.h"
#include "generators/Generation.h"
#include "languages/ByLanguage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// The update of a file whose every region holds code, to a design that changed one generated line,
// so that every run composes, checks and writes the whole file.
void BM_UpdateClassFile(benchmark::State& state)
{
    TClassModel designs[2] = {makeDesign(state.range(0), kLanguage), makeDesign(state.range(0), kLanguage)};
    designs[1].namespaceName = "Firma.Andere";
    const TRegionFacts& facts = *regionFacts(kLanguage);
    const std::string path = scratchFile("zentaric-update-bench");
    {
        const auto first = prepareClassFileUpdate(path, classFileLayout(designs[0], kDefaultUnitName, facts), facts,
                                                  TUntouchedRegions(kLanguage, facts));
        if (!first || !writeClassFileUpdate(first.value(), false))
            state.SkipWithError("the first update failed");
        std::ofstream(path, std::ios::binary) << withOwnCode(readBytes(path));
    }
    std::size_t round = 1;
    for (auto _ : state) {
        const TClassModel& model = designs[round++ % 2];
        const auto update = prepareClassFileUpdate(path, classFileLayout(model, kDefaultUnitName, facts), facts,
                                                   TUntouchedRegions(kLanguage, facts));
        if (!update || !update->changed() || !writeClassFileUpdate(update.value(), false)) {
            state.SkipWithError("the update refused or wrote nothing");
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

} // namespace
} // namespace zentaric::bench

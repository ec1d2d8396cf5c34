// The layers of src/ run downward only: a folder includes from itself and the folders below it, as
// this table allows, and nothing else. A folder without a row is a finding too, so that a new one
// takes its place in the order.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TAllowedIncludes = std::map<std::string, std::set<std::string>>;

// Lowest first: base < model < generators, documents, compilers < languages < designer < ui, cli.
// platform is the Qt Core edge of compiling and settings, below the fronts; app starts the designer.
const TAllowedIncludes kAllowed = {
    {"base", {"base"}},
    {"model", {"base", "model"}},
    {"generators", {"base", "model", "generators"}},
    {"documents", {"base", "model", "documents"}},
    {"compilers", {"base", "model", "compilers"}},
    {"languages", {"base", "model", "generators", "documents", "compilers", "languages"}},
    {"designer", {"base", "model", "generators", "documents", "compilers", "languages", "designer"}},
    {"platform", {"base", "model", "documents", "compilers", "platform"}},
    {"cli", {"base", "model", "generators", "documents", "compilers", "languages", "designer", "platform", "cli"}},
    {"ui", {"base", "model", "generators", "documents", "compilers", "languages", "designer", "platform", "ui"}},
    {"app", {"base", "model", "generators", "documents", "compilers", "languages", "designer", "platform", "ui",
             "app"}},
};

bool isSource(const fs::path& file)
{
    static const std::set<std::string> extensions{".h", ".hpp", ".c", ".cpp", ".inc"};
    return extensions.contains(file.extension().string());
}

std::string joined(const std::set<std::string>& folders)
{
    std::string out;
    for (const std::string& folder : folders)
        out += (out.empty() ? "" : ", ") + folder;
    return out;
}

struct TInclude {
    std::string directive; // as written, for the finding
    std::string folder;    // the first path component
};

// Matches #include "folder/…" with optional blanks around '#'; std::regex is avoided because GCC 12
// warns inside its own headers under the sanitizer build.
std::optional<TInclude> quotedInclude(const std::string& line)
{
    auto blank = [&](std::size_t at) { return at < line.size() && (line[at] == ' ' || line[at] == '\t'); };
    std::size_t at = 0;
    while (blank(at))
        ++at;
    if (at >= line.size() || line[at] != '#')
        return std::nullopt;
    ++at;
    while (blank(at))
        ++at;
    if (line.compare(at, 7, "include") != 0)
        return std::nullopt;
    at += 7;
    while (blank(at))
        ++at;
    if (at >= line.size() || line[at] != '"')
        return std::nullopt;
    const std::size_t close = line.find('"', at + 1);
    const std::size_t slash = line.find('/', at + 1);
    if (close == std::string::npos || slash == std::string::npos || slash > close || slash == at + 1)
        return std::nullopt;
    return TInclude{line.substr(0, close + 1), line.substr(at + 1, slash - at - 1)};
}

// One finding a line: "model/X.cpp:3: #include "languages/L.h": model may include base, model".
std::vector<std::string> layerFindings(const fs::path& src, const TAllowedIncludes& allowed)
{
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(src))
        if (entry.is_directory())
            folders.insert(entry.path().filename().string());

    std::vector<std::string> findings;
    for (const std::string& folder : folders)
        if (!allowed.contains(folder))
            findings.push_back(folder + "/: a folder without a row in the table of allowed includes");

    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() && isSource(entry.path()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(src);
        const auto own = allowed.find(relative.begin()->string());
        if (own == allowed.end())
            continue;
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::optional<TInclude> include = quotedInclude(line);
            if (!include || !folders.contains(include->folder) || own->second.contains(include->folder))
                continue;
            findings.push_back(relative.generic_string() + ":" + std::to_string(number) + ": " + include->directive +
                               ": " + own->first + " may include " + joined(own->second));
        }
    }
    return findings;
}

std::string lines(const std::vector<std::string>& findings)
{
    std::string out;
    for (const std::string& finding : findings)
        out += finding + "\n";
    return out;
}

void write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

TEST(Layers, EveryIncludeRunsDownward)
{
    EXPECT_EQ(lines(layerFindings(fs::path(ZENTARIC_SOURCE_DIR) / "src", kAllowed)), "");
}

TEST(Layers, AnUpwardIncludeIsNamedWithItsFileAndLine)
{
    const fs::path src = fs::temp_directory_path() / "zentaric-layers" / "src";
    fs::remove_all(src.parent_path());
    write(src / "languages" / "Languages.h", "#pragma once\n");
    write(src / "model" / "Rows.h", "#pragma once\n");
    write(src / "model" / "Planted.cpp",
          "#include \"model/Rows.h\"\n"
          "#include <vector>\n"
          "#include \"pugixml.hpp\"\n"           // not a folder of src/
          "// #include \"languages/Languages.h\" only in a comment: not an include\n"
          "  #  include \"languages/Languages.h\"\n");
    write(src / "model" / "icons" / "language.svg", "#include \"languages/Languages.h\"\n"); // no source
    write(src / "extra" / "Extra.cpp", "#include \"languages/Languages.h\"\n");

    EXPECT_EQ(lines(layerFindings(src, kAllowed)),
              "extra/: a folder without a row in the table of allowed includes\n"
              "model/Planted.cpp:5:   #  include \"languages/Languages.h\": model may include base, model\n");
    fs::remove_all(src.parent_path());
}

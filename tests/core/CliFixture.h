/*
 * Gives each test a temporary folder, runs the command line program there through the shell and
 * collects its exit code and both output streams. Tests write input with file(), often built by
 * document(), and pass the returned path to run(). Output is redirected into files in the same
 * folder and read back after the process ends, so each run replaces the previous run's output.
 * openedModel() opens the same bytes in-process, for comparison with what the program did.
 */
#pragma once

// Runs the real zentaric-cli binary in a folder of its own.

#include "FreshDesigner.h"
#include "documents/ClassDocument.h"
#include "languages/ByLanguage.h"
#include "model/LanguageProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zentaric::testing_cli {

namespace fs = std::filesystem;

struct CliRun {
    // -1 when the shell did not exit normally.
    int exitCode;
    std::string out;
    std::string err;
};

inline std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, which run() relies on when standard
    // output goes elsewhere.
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string quoted(const std::string& arg)
{
    std::string q = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds \' and
    // reopens it: it's becomes 'it'\''s'.
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string shown(const std::vector<std::string>& args)
{
    std::string out;
    for (const auto& arg : args)
        out += quoted(arg) + " ";
    return out;
}

inline std::string joined(const Lines& lines)
{
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

inline std::string document(int language, const std::string& body)
{
    // The body is inserted as it stands, so it must already be escaped and encoded as ISO-8859-1.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n<Zentaric Version=\"2.0\">\n"
           "<Sprache>" + std::to_string(language) + "</Sprache>\n<ToDo>0</ToDo>\n" + body + "</Zentaric>\n";
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so it needs a modifiable buffer.
        std::string pattern = (fs::temp_directory_path() / "zentaric-cli-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string file(const std::string& name, const std::string& bytes)
    {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // env: assignments put before the command, "PATH=/x" for one. stdoutTo: where standard output
    // goes instead of a file of the test ("/dev/full"); out is then empty.
    CliRun run(const std::vector<std::string>& args, const std::string& env = {}, const std::string& stdoutTo = {})
    {
        // env stays unquoted so that the shell sees an assignment; a value with blanks must come
        // already quoted.
        std::string command = (env.empty() ? "" : env + " ") + quoted(ZENTARIC_CLI);
        for (const auto& arg : args)
            command += " " + quoted(arg);
        const fs::path out = dir_ / "stdout";
        const fs::path err = dir_ / "stderr";
        // Otherwise a run with stdoutTo would report the output of an earlier run.
        fs::remove(out);
        command += " >" + quoted(stdoutTo.empty() ? out.string() : stdoutTo) + " 2>" + quoted(err.string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
    }

    // The model the headless designer holds once it has opened the document.
    static TClassModel openedModel(const std::string& bytes)
    {
        TClassModel m = zentaric_test::freshDesigner();
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        const TOpenResult r = OpenClassDocument(m, bytes);
        EXPECT_TRUE(r.ok()) << r.failure().text;
        return m;
    }

    fs::path dir_;
};

} // namespace zentaric::testing_cli

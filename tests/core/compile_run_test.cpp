// The compiler runs as planned: arguments without a shell, one pipe for both streams, the verdict,
// the time and memory limits, and every process the compiler started ends with it.

#include "TestFiles.h"
#include "compilers/CompileRun.h"
#include "compilers/CompilerDetection.h"
#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A stand-in compiler: a shell script that takes "/out:" as its output, like the C# compiler, and
// whose body decides what it does.
std::string standIn(const fs::path& dir, const std::string& body)
{
    const fs::path path = dir / "compiler.sh";
    writeFile(path, "#!/bin/sh\n"
                    "for a in \"$@\"; do case \"$a\" in /out:*) out=\"${a#/out:}\";; esac; done\n" +
                        body);
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
    return path.string();
}

TCompilePlan planFor(const fs::path& dir, const std::string& compiler)
{
    return *planCompile(TTargetLanguage::CSharp, compiler, (dir / "Mein Kunde.cs").string(), TPlatform::Other);
}

TProcessLimits seconds(int count)
{
    TProcessLimits limits;
    limits.time = std::chrono::seconds(count);
    return limits;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Gone, or a zombie waiting for a parent that does not reap it.
bool ended(const std::string& pid)
{
    if (::kill(std::stoi(pid), 0) != 0)
        return true;
    const std::string stat = readFile("/proc/" + pid + "/stat");
    return stat.substr(stat.rfind(')') + 2, 1) == "Z";
}

const std::string kSucceeded = "Kompilierung erfolgreich!";
const std::string kFailed = "Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und versuchen es erneut.";

} // namespace

TEST(CompileRun, ArgumentsArriveAsAListWithoutShell)
{
    TempFolder dir;
    const TCompilePlan plan = planFor(dir.path(), standIn(dir.path(), "for a in \"$@\"; do echo \"[$a]\"; done > \"$out.args\"\n"
                                                                      ": > \"$out\"\n"));
    const TCompileVerdict verdict = runCompile(plan, 60);
    EXPECT_EQ(verdict.message, kSucceeded);
    const std::string source = (dir.path() / "Mein Kunde.cs").string();
    EXPECT_EQ(readFile(plan.outputFile + ".args"),
              "[-codepage:1252]\n[/target:library]\n[/out:" + source + ".dll]\n[" + source + "]\n");
}

TEST(CompileRun, SuccessNeedsExitZeroAndAFreshOutputFile)
{
    struct Case {
        const char* name;
        std::string body;
        bool staleOutput;
        bool success;
        std::string details; // {out}: the output file
    };
    const Case cases[] = {
        {"writes output, exits 0", "echo compiling; echo 'warning CS0168' >&2; : > \"$out\"\n", true, true,
         "compiling\nwarning CS0168\n"},
        {"exits 0, writes nothing, stale output from before", "exit 0\n", true, false,
         "Die Ausgabedatei \"{out}\" wurde nicht erzeugt."},
        {"writes output but exits 1", "echo 'Kunde.cs(1,25): error CS1525'; : > \"$out\"; exit 1\n", false, false,
         "Kunde.cs(1,25): error CS1525\nDer Compiler endete mit dem Code 1."},
        {"killed by a signal", ": > \"$out\"; kill -9 $$\n", false, false, "Der Compiler ist abgestürzt."},
        {"reads its input: there is none", "cat; : > \"$out\"\n", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const TCompilePlan plan = planFor(dir.path(), standIn(dir.path(), c.body));
        if (c.staleOutput)
            writeFile(plan.outputFile, "");
        const TCompileVerdict verdict = runCompile(plan, 60);
        EXPECT_EQ(verdict.success, c.success);
        EXPECT_EQ(verdict.message, c.success ? kSucceeded : kFailed);
        std::string details = c.details;
        if (const auto at = details.find("{out}"); at != std::string::npos)
            details.replace(at, 5, plan.outputFile);
        EXPECT_EQ(verdict.details, details);
    }
}

TEST(CompileRun, CompilerBeyondTheTimeLimitIsStopped)
{
    TempFolder dir;
    const TCompilePlan plan = planFor(dir.path(), standIn(dir.path(), ": > \"$out\"; echo started; exec sleep 600\n"));
    const auto before = Clock::now();
    const TCompileVerdict verdict = runCompile(plan, 1);
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(30));
    EXPECT_FALSE(verdict.success);
    EXPECT_EQ(verdict.details, "started\nDer Compiler lief nach 1 s noch und wurde abgebrochen.");
}

// A compiler that prints without end: only the last 1 MiB is kept, and the verdict says how much
// went before it.
TEST(CompileRun, OnlyTheEndOfALongOutputIsKept)
{
    TempFolder dir;
    const TCompilePlan plan = planFor(
        dir.path(), standIn(dir.path(), "head -c 3145728 /dev/zero | tr '\\0' 'x'; echo; echo 'Kunde.cs(9,1): error CS1002'\n"
                                        "exit 1\n"));
    const TCompileVerdict verdict = runCompile(plan, 60);
    EXPECT_FALSE(verdict.success);
    const std::size_t total = 3145728 + 1 + 28; // the x's, their line end, the error line
    const std::string note = "[Die Ausgabe des Compilers ist gekürzt: Die ersten " + std::to_string(total - 1024 * 1024) +
                             " Bytes fehlen, es folgen die letzten 1 MiB.]\n";
    const std::string end = "x\nKunde.cs(9,1): error CS1002\nDer Compiler endete mit dem Code 1.";
    ASSERT_EQ(verdict.details.size(), note.size() + 1024 * 1024 + std::strlen("Der Compiler endete mit dem Code 1."));
    EXPECT_EQ(verdict.details.substr(0, note.size()), note);
    EXPECT_EQ(verdict.details.substr(verdict.details.size() - end.size()), end);
}

// At the time limit everything the compiler started ends with it: what stayed in its process group,
// and what left it for a session of its own, as a child or orphaned below it.
TEST(CompileRun, TimeLimitEndsEveryProcessTheCompilerStarted)
{
    TempFolder dir;
    const TCompilePlan plan =
        planFor(dir.path(), standIn(dir.path(), "sleep 600 & echo $! > \"$out.child\"\n"
                                                "(sleep 600; echo spät) & echo $! >> \"$out.child\"\n"
                                                "setsid sleep 600 & echo $! >> \"$out.child\"\n"
                                                "sh -c 'setsid sleep 600 & echo $!' >> \"$out.child\"\n"
                                                "exec sleep 600\n"));
    const TCompileVerdict verdict = runCompile(plan, 1);
    EXPECT_FALSE(verdict.success);
    const std::vector<std::string> pids = linesOf(readFile(plan.outputFile + ".child"));
    ASSERT_EQ(pids.size(), 4u);
    for (const std::string& pid : pids) {
        SCOPED_TRACE(pid);
        EXPECT_TRUE(ended(pid));
        if (!ended(pid))
            ::kill(std::stoi(pid), SIGKILL);
    }
}

// A compiler that ends by itself is done then, even if something it left in the background still
// holds its output open; what it left is not the run's to end.
TEST(CompileRun, RunEndsWithTheCompilerNotWithWhatItLeftRunning)
{
    TempFolder dir;
    const fs::path pidFile = dir.path() / "left";
    const auto before = Clock::now();
    const TProcessOutcome outcome =
        runProcess("/bin/sh", {"-c", "sleep 600 & echo $! > '" + pidFile.string() + "'; echo fertig"}, seconds(60));
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(30));
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "fertig\n");
    const std::string left = linesOf(readFile(pidFile)).at(0);
    EXPECT_FALSE(ended(left));
    ::kill(std::stoi(left), SIGKILL);
}

TEST(CompileRun, CompilerGetsTheMemoryLimitAndDefaultSignals)
{
    // The command line ignores these two for itself; the compiler must not inherit that.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction oldPipe {};
    struct sigaction oldFileSize {};
    ::sigaction(SIGPIPE, &ignore, &oldPipe);
    ::sigaction(SIGXFSZ, &ignore, &oldFileSize);
    const TProcessOutcome outcome =
        runProcess("/bin/sh", {"-c", "ulimit -d; grep '^SigIgn:' /proc/self/status | cut -f2"}, seconds(60));
    ::sigaction(SIGPIPE, &oldPipe, nullptr);
    ::sigaction(SIGXFSZ, &oldFileSize, nullptr);
    const std::vector<std::string> lines = linesOf(outcome.output);
    ASSERT_EQ(lines.size(), 2u) << outcome.output;
    EXPECT_EQ(lines[0], "2097152"); // 2 GiB in KiB
    const unsigned long long ignored = std::stoull(lines[1], nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u);
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u);
}

// A compiler that allocates without end fails at the limit instead of taking the machine's memory.
TEST(CompileRun, MemoryLimitStopsAnAllocationWithoutEnd)
{
    const std::string script = "x=$(head -c 30000000 /dev/zero | tr '\\0' x); echo ${#x}";
    TProcessLimits limits = seconds(60);
    limits.memoryBytes = 8 << 20;
    const TProcessOutcome limited = runProcess("/bin/sh", {"-c", script}, limits);
    EXPECT_TRUE(limited.started);
    EXPECT_TRUE(limited.crashed || limited.exitCode != 0) << limited.output;
    EXPECT_EQ(limited.output.find("30000000"), std::string::npos) << limited.output;
    limits.memoryBytes = 1 << 30;
    EXPECT_EQ(runProcess("/bin/sh", {"-c", script}, limits).output, "30000000\n") << "the script itself works";
}

// A window that closes while its compiler runs stops the run at once.
TEST(CompileRun, StopEndsTheRunEarly)
{
    TProcessStop stop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop.stop();
    });
    const auto before = Clock::now();
    const TProcessOutcome outcome = runProcess("/bin/sleep", {"600"}, seconds(600), &stop);
    stopper.join();
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(30));
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_FALSE(outcome.crashed);
}

TEST(CompileRun, ProgramsThatCannotStart)
{
    TempFolder dir;
    writeFile(dir.path() / "not-executable", "#!/bin/sh\n");
    struct Case {
        std::string program;
        std::vector<std::string> arguments;
        std::string reason;
    };
    const Case cases[] = {
        {(dir.path() / "no-such-compiler").string(), {}, "No such file or directory"},
        {(dir.path() / "not-executable").string(), {}, "Permission denied"},
        {dir.path().string(), {}, "Permission denied"},
        // A name without a folder would be taken from the current folder.
        {"sh", {}, "No such file or directory"},
        {"/bin/sh", {std::string("-c\0rm", 5)}, "Invalid argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const TProcessOutcome outcome = runProcess(c.program, c.arguments, seconds(60));
        EXPECT_FALSE(outcome.started);
        EXPECT_EQ(outcome.startError, c.reason);
    }
}

TEST(CompileRun, MissingCompilerIsReportedWithItsReason)
{
    TempFolder dir;
    const std::string compiler = (dir.path() / "no-such-compiler").string();
    const TCompileVerdict verdict = runCompile(planFor(dir.path(), compiler), 60);
    EXPECT_FALSE(verdict.success);
    EXPECT_EQ(verdict.message, "Kompilierung nicht möglich: Der Compiler \"" + compiler + "\" konnte nicht gestartet werden.");
    EXPECT_EQ(verdict.details,
              "Der Compiler \"" + compiler + "\" konnte nicht gestartet werden. No such file or directory");
}

TEST(CompileRun, UndeletableStaleOutputStopsBeforeTheStart)
{
    TempFolder dir;
    const TCompilePlan plan = planFor(dir.path(), standIn(dir.path(), ": > \"$out.ran\"\n"));
    fs::create_directories(plan.outputFile + "/inside");
    const TCompileVerdict verdict = runCompile(plan, 60);
    EXPECT_FALSE(verdict.success);
    EXPECT_FALSE(fs::exists(plan.outputFile + ".ran"));
}

// Asking a C++ compiler what it is obeys the same time limit as compiling.
TEST(CompileRun, VersionProbe)
{
    TempFolder dir;
    const std::string answers = standIn(dir.path(), "echo \"cxx (GCC) 14.2.0 $1\"\n");
    EXPECT_EQ(compilerVersionText(answers, 60), "cxx (GCC) 14.2.0 --version\n");
    const std::string hangs = (dir.path() / "hangs").string();
    writeFile(hangs, "#!/bin/sh\nexec sleep 600\n");
    fs::permissions(hangs, fs::perms::owner_exec, fs::perm_options::add);
    const auto before = Clock::now();
    EXPECT_EQ(compilerVersionText(hangs, 1), "");
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(30));
}

// A bare name is looked for only in the absolute folders of the search path: a planted "./mcs" or
// "bin/mcs" below the current folder is never run.
TEST(CompileRun, BareCompilerNamesAreResolvedByTheDetectionRule)
{
    TDetectionSystem system;
    system.isExecutable = [](const std::string& path) {
        return path == "./mcs" || path == "bin/mcs" || path == "mcs" || path == "/opt/mono/bin/mcs" ||
               path == "/usr/bin/javac";
    };
    struct Case {
        std::string searchPath;
        std::string program;
        std::string resolved;
    };
    const Case cases[] = {
        {".:bin::/opt/mono/bin", "mcs", "/opt/mono/bin/mcs"},
        {".:bin:", "mcs", "mcs"},
        {"/usr/bin", "javac", "/usr/bin/javac"},
        {"/usr/bin", "./mcs", "./mcs"},
        {"/usr/bin", "/opt/mono/bin/mcs", "/opt/mono/bin/mcs"},
        {"/usr/bin", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.searchPath + " " + c.program);
        system.searchPath = c.searchPath;
        EXPECT_EQ(resolveCompilerProgram(c.program, system), c.resolved);
    }
}

// The compiler writes its messages in English, which the diagnostics are read in, whatever the
// user's language; the character type, and with it how file names are read, stays the user's.
TEST(CompileRun, CompilerMessagesAreInEnglish)
{
    using Env = std::vector<std::string>;
    struct Row {
        Env given;
        Env passed;
    };
    const Row rows[] = {
        {{"PATH=/usr/bin", "LANG=de_DE.UTF-8"}, {"PATH=/usr/bin", "LANG=de_DE.UTF-8", "LC_MESSAGES=C"}},
        {{"LC_ALL=de_DE.UTF-8", "HOME=/h"}, {"HOME=/h", "LC_CTYPE=de_DE.UTF-8", "LC_MESSAGES=C"}},
        {{"LC_CTYPE=de_DE.ISO-8859-1", "LC_ALL=de_DE.UTF-8"}, {"LC_CTYPE=de_DE.UTF-8", "LC_MESSAGES=C"}},
        {{"LC_ALL=", "LC_CTYPE=de_DE.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LANGUAGE=de:en"},
         {"LC_CTYPE=de_DE.UTF-8", "LC_MESSAGES=C"}},
        {{}, {"LC_MESSAGES=C"}},
        // Names that only begin like the ones replaced stay.
        {{"LC_ALLES=x", "LANGUAGES=y"}, {"LC_ALLES=x", "LANGUAGES=y", "LC_MESSAGES=C"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.given.empty() ? std::string("(empty)") : r.given.front());
        EXPECT_EQ(compilerEnvironment(r.given), r.passed);
    }

    TempFolder dir;
    ::setenv("LANGUAGE", "de", 1);
    const TCompilePlan plan = planFor(dir.path(), standIn(dir.path(), "env > \"$out\"\n"));
    const TCompileVerdict verdict = runCompile(plan, 60);
    ::unsetenv("LANGUAGE");
    EXPECT_TRUE(verdict.success) << verdict.details;
    const std::vector<std::string> seen = linesOf(readFile(plan.outputFile));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "LC_MESSAGES=C"), seen.end());
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const std::string& e) { return e.starts_with("LANGUAGE="); }),
              0);
}

#pragma once

// Runs an external program to its end, POSIX only, without a shell and without Qt.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zentaric {

// Of a program's output only the end is kept: one that prints without end cannot fill the memory.
inline constexpr std::size_t kKeptCompilerOutputBytes = 1024 * 1024;

// The memory a compiler may take (RLIMIT_DATA: what it writes to, heap and private mappings): a
// document that makes it allocate without end (an include of "/dev/zero") stops at this instead of
// taking the machine's memory. Not the address space (RLIMIT_AS): a Java VM reserves more than 3 GiB
// of it at its start, untouched, and does not start under such a limit.
inline constexpr std::uint64_t kCompilerMemoryBytes = std::uint64_t{2} << 30;

// How the program's run ended.
struct TProcessOutcome {
    bool started = false;
    std::string startError; // the system's reason when it could not be started
    bool timedOut = false;  // stopped after the time limit
    bool crashed = false;
    int exitCode = -1;
    std::string output;     // standard output and error, interleaved: the last kKeptCompilerOutputBytes
    std::size_t droppedOutputBytes = 0; // the bytes of output before those kept
};

struct TProcessLimits {
    std::chrono::milliseconds time{120000};
    std::uint64_t memoryBytes = kCompilerMemoryBytes; // 0: no limit
    // The program's environment, "NAME=value" each; empty: this process's own.
    std::vector<std::string> environment;
};

// Lets another thread end a run early, as the time limit would (a window that closes while its
// compiler runs). One stop serves one run.
class TProcessStop {
public:
    TProcessStop();
    ~TProcessStop();
    TProcessStop(const TProcessStop&) = delete;
    TProcessStop& operator=(const TProcessStop&) = delete;

    void stop();
    int waitHandle() const { return pipe_[0]; } // readable once stopped

private:
    int pipe_[2] = {-1, -1};
};

// Starts PROGRAM, a path (a name without a folder is never looked up: the caller resolves it), with
// the arguments as they are, standard input empty and standard output and error in one pipe. The
// program leads a process group of its own, under the memory limit. At the time limit, or when
// stopped, every process it started ends with it, also one that left its group or session: they
// run below a keeper process that adopts whatever they leave behind. When the program ends by
// itself, what it left running in the background is left alone.
TProcessOutcome runProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const TProcessLimits& limits, const TProcessStop* stop = nullptr);

} // namespace zentaric

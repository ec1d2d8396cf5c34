#include "compilers/ProcessRunner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <initializer_list>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#ifdef __linux__
#include <dirent.h>
#include <sys/prctl.h>
#endif

namespace zentaric {

TProcessStop::TProcessStop()
{
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        pipe_[0] = pipe_[1] = -1;
}

TProcessStop::~TProcessStop()
{
    for (const int fd : pipe_)
        if (fd >= 0)
            ::close(fd);
}

void TProcessStop::stop()
{
    const char byte = 1;
    if (pipe_[1] >= 0)
        (void)!::write(pipe_[1], &byte, 1); // a full pipe is stopped already
}

namespace {

// What the keeper tells the caller, one record a write (whole on a pipe).
struct TReport {
    enum Kind : int { Started, StartFailed, Ended };
    Kind kind;
    int value; // the program's process id, the reason it did not start, or its wait status
};

// The keeper runs in a copy of a process that may have other threads, one of which may have held a
// lock (the allocator's, say) at the fork: from the fork on, nothing is allocated and only
// async-signal-safe calls are made.

void report(int fd, TReport::Kind kind, int value)
{
    const TReport record{kind, value};
    while (::write(fd, &record, sizeof record) < 0 && errno == EINTR) {
    }
}

// What the keeper waits for: its program's end (or an adopted process's), and the request to end
// everything: the caller at the time limit, a terminal's interrupt, the death of the caller.
sigset_t keeperSignals()
{
    sigset_t set;
    ::sigemptyset(&set);
    for (const int s : {SIGCHLD, SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        ::sigaddset(&set, s);
    return set;
}

void setDefault(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigaction(signal, &action, nullptr);
}

#ifdef __linux__

// The parent process named in a /proc/PID/stat text: "PID (NAME) STATE PPID ...", where NAME may
// hold anything, ")" and blanks too.
long parentIn(const char* stat, ssize_t size)
{
    ssize_t at = size;
    while (at > 0 && stat[at - 1] != ')')
        --at;
    if (at == 0 || at + 3 >= size)
        return -1;
    at += 3; // ") S "
    long parent = 0;
    while (at < size && stat[at] >= '0' && stat[at] <= '9')
        parent = parent * 10 + (stat[at++] - '0');
    return parent;
}

// SIGKILL to every child of this process: adopted ones included, since it is a subreaper.
void killChildren()
{
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0)
        return;
    const long self = ::getpid();
    alignas(dirent64) char entries[8192];
    ssize_t got;
    while ((got = ::getdents64(proc, entries, sizeof entries)) > 0) {
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            long pid = 0;
            for (const char* c = name; *c; ++c)
                pid = *c >= '0' && *c <= '9' ? pid * 10 + (*c - '0') : -1;
            if (pid <= 0 || pid == self)
                continue;
            char path[64] = "";
            const std::size_t length = std::strlen(name);
            if (length > 32)
                continue;
            std::memcpy(path, name, length);
            std::memcpy(path + length, "/stat", 6);
            const int fd = ::openat(proc, path, O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            char stat[512];
            const ssize_t size = ::read(fd, stat, sizeof stat);
            ::close(fd);
            if (size > 0 && parentIn(stat, size) == self)
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
    }
    ::close(proc);
}

#else

void killChildren() {}

#endif

// Ends the program's group and every process adopted from it, over and over until this process has
// no child left: a process killed leaves its children to the keeper, which kills them next.
int endEverything(pid_t program)
{
    int programStatus = 0;
    ::kill(-program, SIGKILL); // not reaped yet, so the group cannot be another's
    for (;;) {
        killChildren();
        for (;;) {
            int status = 0;
            const pid_t pid = ::waitpid(-1, &status, WNOHANG);
            if (pid == program)
                programStatus = status;
            if (pid > 0)
                continue;
            if (pid < 0 && errno == ECHILD)
                return programStatus;
            break;
        }
        const timespec pause{0, 5'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

struct TKeeperStart {
    const char* program;
    char* const* argv;
    char* const* envp;
    int output;
    int report;
    std::uint64_t memoryBytes;
    sigset_t callerMask;
    pid_t caller;
};

[[noreturn]] void runKeeper(const TKeeperStart& start)
{
#ifdef __linux__
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != start.caller)
        ::_exit(0); // the caller is gone already
    // Whatever the program leaves behind, in any group or session, becomes this process's child.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
    // The caller's handlers mean nothing in this copy; an ignored SIGCHLD would reap behind its back.
    for (int s = 1; s < NSIG; ++s) {
        struct sigaction old {};
        if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN)
            setDefault(s);
    }
    setDefault(SIGCHLD);
    // A caller gone while the end is reported must not take the keeper with it before that.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    const sigset_t waited = keeperSignals();
    ::sigprocmask(SIG_SETMASK, &waited, nullptr);

    int execFailed[2];
    if (::pipe2(execFailed, O_CLOEXEC) != 0) {
        report(start.report, TReport::StartFailed, errno);
        ::_exit(0);
    }
    const pid_t program = ::fork();
    if (program < 0) {
        report(start.report, TReport::StartFailed, errno);
        ::_exit(0);
    }
    if (program == 0) {
        ::setpgid(0, 0);
        const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (nothing < 0 || ::dup2(nothing, STDIN_FILENO) < 0 || ::dup2(start.output, STDOUT_FILENO) < 0 ||
            ::dup2(start.output, STDERR_FILENO) < 0) {
            const int error = errno;
            (void)!::write(execFailed[1], &error, sizeof error);
            ::_exit(127);
        }
        if (start.memoryBytes > 0) {
            struct rlimit limit {};
            ::getrlimit(RLIMIT_DATA, &limit);
            limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, start.memoryBytes);
            limit.rlim_max = std::min<rlim_t>(limit.rlim_max, start.memoryBytes);
            ::setrlimit(RLIMIT_DATA, &limit);
        }
        // The command line ignores these for itself; the compiler gets them as programs expect.
        setDefault(SIGPIPE);
        setDefault(SIGXFSZ);
        ::sigprocmask(SIG_SETMASK, &start.callerMask, nullptr);
        ::execve(start.program, start.argv, start.envp);
        const int error = errno;
        (void)!::write(execFailed[1], &error, sizeof error);
        ::_exit(127);
    }
    ::setpgid(program, program); // here too, so that no kill can come before the group exists
    ::close(execFailed[1]);
    ::close(start.output);
    int error = 0;
    ssize_t got;
    while ((got = ::read(execFailed[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    if (got == static_cast<ssize_t>(sizeof error)) {
        ::waitpid(program, nullptr, 0);
        report(start.report, TReport::StartFailed, error);
        ::_exit(0);
    }
    report(start.report, TReport::Started, program);

    for (;;) {
        siginfo_t info;
        const int signal = ::sigwaitinfo(&waited, &info);
        if (signal < 0)
            continue;
        if (signal != SIGCHLD) {
            report(start.report, TReport::Ended, endEverything(program));
            ::_exit(0);
        }
        int status = 0;
        pid_t pid;
        while ((pid = ::waitpid(-1, &status, WNOHANG)) > 0) {
            if (pid == program) {
                // What the program left running by itself is left alone: it goes to the next
                // subreaper or to init when the keeper ends.
                report(start.report, TReport::Ended, status);
                ::_exit(0);
            }
        }
    }
}

// The end of the output, cut in large steps so that a steady stream costs no more than copying it once.
class TOutputTail {
public:
    void keep(const char* bytes, std::size_t count)
    {
        text_.append(bytes, count);
        if (text_.size() > 2 * kKeptCompilerOutputBytes)
            dropFront(text_.size() - kKeptCompilerOutputBytes);
    }
    void finish(TProcessOutcome& outcome)
    {
        if (text_.size() > kKeptCompilerOutputBytes)
            dropFront(text_.size() - kKeptCompilerOutputBytes);
        outcome.output = std::move(text_);
        outcome.droppedOutputBytes = dropped_;
    }

private:
    void dropFront(std::size_t count)
    {
        // Never half a UTF-8 character at the start.
        while (count < text_.size() && (static_cast<unsigned char>(text_[count]) & 0xC0) == 0x80)
            ++count;
        text_.erase(0, count);
        dropped_ += count;
    }

    std::string text_;
    std::size_t dropped_ = 0;
};

// False at the end of the output or when nothing more is there for now.
bool readSome(int fd, TOutputTail& tail, bool& atEnd)
{
    char chunk[64 * 1024];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) {
        tail.keep(chunk, static_cast<std::size_t>(n));
        return true;
    }
    if (n == 0 || (errno != EINTR && errno != EAGAIN))
        atEnd = true;
    return n < 0 && errno == EINTR;
}

void closeAll(std::initializer_list<int> fds)
{
    for (const int fd : fds)
        if (fd >= 0)
            ::close(fd);
}

} // namespace

TProcessOutcome runProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const TProcessLimits& limits, const TProcessStop* stop)
{
    TProcessOutcome outcome;
    // execv would take a bare name as a file in the current folder; a NUL would cut a name short.
    const bool nul = program.find('\0') != std::string::npos ||
                     std::any_of(arguments.begin(), arguments.end(),
                                 [](const std::string& a) { return a.find('\0') != std::string::npos; });
    if (program.find('/') == std::string::npos || nul) {
        outcome.startError = std::strerror(nul ? EINVAL : ENOENT);
        return outcome;
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Built before the fork: the copy of a process with threads may only call what is safe in a
    // signal handler.
    std::vector<char*> envp;
    for (const std::string& entry : limits.environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    int output[2] = {-1, -1};
    int reports[2] = {-1, -1};
    if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(reports, O_CLOEXEC) != 0) {
        outcome.startError = std::strerror(errno);
        closeAll({output[0], output[1], reports[0], reports[1]});
        return outcome;
    }
    TKeeperStart start{program.c_str(), argv.data(), limits.environment.empty() ? environ : envp.data(),
                       output[1],       reports[1],   limits.memoryBytes,
                       {},              ::getpid()};
    // No handler of this process may run in the copy before the keeper has set its own.
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &start.callerMask);
    const pid_t keeper = ::fork();
    if (keeper == 0) {
        ::close(output[0]);
        ::close(reports[0]);
        runKeeper(start);
    }
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &start.callerMask, nullptr);
    closeAll({output[1], reports[1]});
    if (keeper < 0) {
        outcome.startError = std::strerror(forkError);
        closeAll({output[0], reports[0]});
        return outcome;
    }
    ::fcntl(output[0], F_SETFL, ::fcntl(output[0], F_GETFL) | O_NONBLOCK);

    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    TOutputTail tail;
    bool outputEnded = false;
    bool ended = false;
    bool stopping = false;
    int status = 0;
    while (!ended) {
        int wait = -1;
        if (!stopping) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            wait = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 60'000));
        }
        pollfd fds[3] = {{outputEnded ? -1 : output[0], POLLIN, 0},
                         {reports[0], POLLIN, 0},
                         {stop && !stopping ? stop->waitHandle() : -1, POLLIN, 0}};
        if (::poll(fds, 3, wait) < 0 && errno != EINTR)
            break; // the keeper is stopped below
        const bool timeUp = !stopping && std::chrono::steady_clock::now() >= deadline;
        if (timeUp || (fds[2].revents & POLLIN)) {
            outcome.timedOut = timeUp;
            stopping = true;
            ::kill(keeper, SIGTERM);
        }
        if (fds[0].revents & (POLLIN | POLLHUP))
            readSome(output[0], tail, outputEnded);
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            TReport record{};
            const ssize_t n = ::read(reports[0], &record, sizeof record);
            if (n < 0 && errno == EINTR)
                continue;
            if (n != static_cast<ssize_t>(sizeof record)) {
                ended = true; // the keeper itself died: nothing more will come
                outcome.crashed = outcome.started && !stopping;
            } else if (record.kind == TReport::Started) {
                outcome.started = true;
            } else if (record.kind == TReport::StartFailed) {
                outcome.startError = std::strerror(record.value);
                ended = true;
            } else {
                status = record.value;
                ended = true;
                if (WIFEXITED(status))
                    outcome.exitCode = WEXITSTATUS(status);
                else
                    outcome.crashed = !stopping;
            }
        }
    }
    // What the program wrote before it ended is in the pipe; a process it left behind may go on
    // writing, so only what is there now is read.
    for (int reads = 0; !outputEnded && reads < 64 && readSome(output[0], tail, outputEnded); ++reads) {
    }
    tail.finish(outcome);
    if (!ended)
        ::kill(keeper, SIGTERM);
    closeAll({output[0], reports[0]});
    while (::waitpid(keeper, nullptr, 0) < 0 && errno == EINTR) {
    }
    return outcome;
}

} // namespace zentaric

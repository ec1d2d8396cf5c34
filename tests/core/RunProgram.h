/*
 * A child gets both its output streams tied to one pipe; the caller drains that pipe to its end
 * and only then collects the exit status, since a child blocked on a full pipe would never exit.
 * The lookup beside it walks the folders of PATH for an executable file, without starting
 * anything.
 */
#pragma once

// Runs a program as a test calls a compiler: without a shell, its standard output and error read
// together.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace zentaric_test {

struct RunResult {
    bool started = false;
    int exitCode = -1;
    std::string output; // standard output and error together, as the compile command reads them
};

inline RunResult run(const std::string& program, const std::vector<std::string>& arguments)
{
    RunResult result;
    int fds[2];
    if (::pipe(fds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    result.started = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    char buffer[4096];
    ssize_t n = 0;
    // read reports the end only when no write end is left open, so the parent's own copy of fds[1]
    // has to be closed before this loop.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    // A child ended by a signal keeps exitCode at -1 although started is true.
    if (result.started && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

inline bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    // An unset PATH reads as empty: no folder, so false.
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

} // namespace zentaric_test

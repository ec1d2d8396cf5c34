// zentaric-cli hands the compile command over to its companion zentaric-cli-compile, which lives
// beside it and alone loads Qt: every other command starts without it.

#include "cli/Commands.h"
#include "cli/Designer.h"
#include "model/MessageFormat.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace zentaric::cli {
namespace {

constexpr const char* kCompanion = "zentaric-cli-compile";

// The companion in the folder of this program's own file, wherever it was started from.
std::string companionPath()
{
    std::string self(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= self.size())
        return kCompanion;
    self.resize(static_cast<std::size_t>(n));
    return self.substr(0, self.rfind('/') + 1) + kCompanion;
}

} // namespace

int runCompile(const TArguments& args, TCliIo& io)
{
    std::vector<std::string> given{"zentaric-cli", "compile"};
    given.insert(given.end(), args.given().begin(), args.given().end());
    std::vector<char*> argv;
    for (std::string& arg : given)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string companion = companionPath();
    io.out.flush();
    io.err.flush();
    ::execv(companion.c_str(), argv.data());
    showMessage(io, formatMessage(kCompanionMissing, {companion, std::strerror(errno)}));
    return kExitFailed;
}

} // namespace zentaric::cli

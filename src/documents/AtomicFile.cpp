#include "documents/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentaric {
namespace {

std::string reasonOf(int err) { return std::generic_category().message(err); }

std::filesystem::path temporaryBeside(const std::filesystem::path& target)
{
    std::random_device rd;
    const auto tag = std::to_string(rd()) + std::to_string(rd());
    // Short enough to be a valid name wherever the target's name is.
    const std::string name = target.filename().string().substr(0, 200);
    return target.parent_path() / ("." + name + "." + tag + ".tmp");
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    fs::path target(path);
    std::error_code ec;
    // A link stays a link: the file it points to is replaced.
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return reasonOf(EISDIR);
    // The rename would replace a file its owner protected against writing; refuse as a write would.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return reasonOf(errno);
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;

    const fs::path temp = temporaryBeside(target);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return reasonOf(errno);
    const auto discard = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return reasonOf(err);
    };
    if (exists && ::fchmod(fd, mode) != 0) // the umask must not loosen or tighten the old mode
        return discard(errno);
    // On disk before the rename, so that a crash leaves the old file or the whole new one.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return discard(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return reasonOf(err);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return reasonOf(err);
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

} // namespace zentaric

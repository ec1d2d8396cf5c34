#include "documents/AtomicFile.h"

#include "model/MessageFormat.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace zentaric {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows before it reports a loop.
constexpr int kMaxLinks = 40;

std::string reasonOf(int err) { return std::generic_category().message(err); }

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

std::optional<std::string> readLink(const fs::path& link, std::size_t sizeHint)
{
    std::string text(sizeHint + 1, '\0');
    while (true) {
        const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
        if (n < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

const char* kindOf(mode_t mode)
{
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return kTargetDevice;
    if (S_ISFIFO(mode))
        return kTargetPipe;
    if (S_ISSOCK(mode))
        return kTargetSocket;
    return kTargetOther;
}

// ".Kunde.cs." as the start of this target's temporary files; short enough to be a valid name
// wherever the target's name is.
std::string temporaryPrefix(const fs::path& target)
{
    return "." + target.filename().string().substr(0, 200) + ".";
}

// The process id in a temporary file's name, "PID-TAG.tmp" after the prefix.
std::optional<pid_t> writerOf(std::string_view rest)
{
    constexpr std::string_view suffix = ".tmp";
    if (rest.size() <= suffix.size() || rest.substr(rest.size() - suffix.size()) != suffix)
        return std::nullopt;
    rest.remove_suffix(suffix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size())
        return std::nullopt;
    for (const char c : rest.substr(dash + 1))
        if (c < '0' || c > '9')
            return std::nullopt;
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (ec != std::errc{} || end != rest.data() + dash || pid <= 0)
        return std::nullopt;
    return pid;
}

// A write killed midway leaves its temporary file: removed once its process is gone. Only files of
// this user count, so that nothing of anybody else is ever removed.
void removeStaleTemporaries(const fs::path& target)
{
    const fs::path folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
            continue;
        const auto pid = writerOf(name.substr(prefix.size()));
        if (!pid || ::kill(*pid, 0) == 0 || errno != ESRCH)
            continue;
        const fs::path stale = folder / fs::path(std::string(name));
        struct stat st {};
        if (::lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(stale.c_str());
    }
    ::closedir(dir);
}

std::string temporaryBeside(const fs::path& target)
{
    std::random_device rd;
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(rd()) + std::to_string(rd());
    return (folderOf(target) / (temporaryPrefix(target) + tag + ".tmp")).string();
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

// The kernel's protected-symlinks rule: in a sticky folder that everybody may write to, a link is
// followed only when it belongs to the follower or to the folder's owner.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    const bool sharedSticky = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !sharedSticky || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The same rule for every link on the way to FOLDER, not only for the last part of a path: the
// folders are walked part by part from the root, each link read and its target walked in its place.
// A part that does not exist ends the walk; the write reports it.
TResult<void> checkLinksOnTheWay(const fs::path& folder)
{
    std::vector<fs::path> parts; // the parts still to walk, the next one last
    const auto walkNext = [&parts](const fs::path& path) {
        const fs::path relative = path.relative_path();
        const std::vector<fs::path> ahead(relative.begin(), relative.end());
        parts.insert(parts.end(), ahead.rbegin(), ahead.rend());
    };
    walkNext(folder);
    std::error_code error;
    fs::path walked = folder.is_absolute() ? fs::path("/") : fs::current_path(error);
    if (error)
        return {};
    for (int hops = 0; !parts.empty();) {
        const fs::path part = parts.back();
        parts.pop_back();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            walked = walked.parent_path();
            continue;
        }
        const fs::path next = walked / part;
        struct stat link {};
        if (::lstat(next.c_str(), &link) != 0)
            return {};
        if (!S_ISLNK(link.st_mode)) {
            walked = next;
            continue;
        }
        struct stat dir {};
        if (++hops > kMaxLinks || ::stat(walked.c_str(), &dir) != 0)
            return {}; // the write itself reports the loop or the missing folder
        if (!mayFollow(link, dir))
            return TOutcome::error(formatMessage(kForeignLink, {next.string()}));
        const auto target = readLink(next, static_cast<std::size_t>(link.st_size));
        if (!target)
            return TOutcome::error(reasonOf(errno));
        const fs::path to(*target);
        walkNext(to);
        if (to.is_absolute())
            walked = "/";
    }
    return {};
}

} // namespace

TResult<TWriteTarget> resolveWriteTarget(const std::string& path)
{
    TWriteTarget result;
    fs::path current(path);
    if (path.empty() || !current.has_filename())
        return TOutcome::error(kNoFileName);
    bool viaLink = false;
    for (int hops = 0;; ++hops) {
        if (TResult<void> links = checkLinksOnTheWay(folderOf(current)); !links)
            return links.failure();
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0) {
            // A new file; a folder that is missing is reported by the write, unless a link led here.
            const int err = errno;
            struct stat folder {};
            if (viaLink && err == ENOENT && (::stat(folderOf(current).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)))
                return TOutcome::error(formatMessage(kLinkIntoNowhere, {path, current.string()}));
            result.path = current.string();
            return result;
        }
        if (!S_ISLNK(link.st_mode))
            break;
        if (hops == kMaxLinks)
            return TOutcome::error(formatMessage(kLinkLoop, {path}));
        const fs::path folder = folderOf(current);
        struct stat dir {};
        if (::stat(folder.c_str(), &dir) != 0)
            return TOutcome::error(reasonOf(errno));
        if (!mayFollow(link, dir))
            return TOutcome::error(formatMessage(kForeignLink, {current.string()}));
        const auto next = readLink(current, static_cast<std::size_t>(link.st_size));
        if (!next)
            return TOutcome::error(reasonOf(errno));
        current = fs::path(*next).is_absolute() ? fs::path(*next) : folder / *next;
        viaLink = true;
    }
    result.path = current.string();
    result.exists = ::stat(current.c_str(), &result.existing) == 0;
    if (!result.exists)
        return result;
    if (S_ISDIR(result.existing.st_mode))
        return TOutcome::error(reasonOf(EISDIR));
    if (!S_ISREG(result.existing.st_mode))
        return TOutcome::error(formatMessage(kNoRegularTarget, {kindOf(result.existing.st_mode)}));
    // The rename would replace a file its owner protected against writing; refuse as a write would.
    if (::access(current.c_str(), W_OK) != 0)
        return TOutcome::error(reasonOf(errno));
    return result;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path)
{
    TResult<TWriteTarget> target = resolveWriteTarget(path);
    if (!target) {
        failure_ = target.failure().text;
        return;
    }
    target_ = std::move(target).value();
    removeStaleTemporaries(target_.path);
    temp_ = temporaryBeside(target_.path);
    const mode_t mode = target_.exists ? (target_.existing.st_mode & 07777) : 0666;
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ < 0) {
        failure_ = reasonOf(errno);
        temp_.clear();
        return;
    }
    if (!target_.exists)
        return;
    // Root replacing a file of another user leaves it theirs; changing the owner drops set-id bits,
    // so the mode comes after. The umask must not loosen or tighten the old mode either.
    const bool otherOwner = target_.existing.st_uid != ::geteuid() || target_.existing.st_gid != ::getegid();
    if (::geteuid() == 0 && otherOwner && ::fchown(fd_, target_.existing.st_uid, target_.existing.st_gid) != 0)
        fail(errno);
    else if (::fchmod(fd_, mode) != 0)
        fail(errno);
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::fail(int err)
{
    if (!failure_)
        failure_ = reasonOf(err);
    discard();
}

void AtomicFileWriter::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
}

void AtomicFileWriter::write(std::string_view bytes)
{
    if (fd_ >= 0 && !writeAll(fd_, bytes))
        fail(errno);
}

namespace {
TAtomicWriteFault writeFault = nullptr;

bool faultAt(TAtomicWriteStep step, const std::string& target) { return writeFault && writeFault(step, target); }
} // namespace

TAtomicWriteFault setAtomicWriteFault(TAtomicWriteFault fault) { return std::exchange(writeFault, fault); }

TResult<void> AtomicFileWriter::commit()
{
    if (failure_ || fd_ < 0)
        return TOutcome::error(failure_.value_or(reasonOf(EBADF)));
    if (faultAt(TAtomicWriteStep::Written, target_.path)) {
        fail(EIO);
        return TOutcome::error(*failure_);
    }
    // On disk before the rename, so that a crash leaves the old file or the whole new one.
    if (::fsync(fd_) != 0) {
        fail(errno);
        return TOutcome::error(*failure_);
    }
    if (faultAt(TAtomicWriteStep::Synced, target_.path)) {
        fail(EIO);
        return TOutcome::error(*failure_);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temp_.c_str(), target_.path.c_str()) != 0) {
        fail(errno);
        return TOutcome::error(*failure_);
    }
    temp_.clear();
    if (const int dir = ::open(folderOf(target_.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

TResult<void> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    AtomicFileWriter writer(path);
    writer.write(bytes);
    return writer.commit();
}

} // namespace zentaric

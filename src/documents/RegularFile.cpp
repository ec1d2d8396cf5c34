/*
 * Reads a regular file whole, or compares one with bytes in memory, without relying on what was
 * learnt about the path before it was opened. Both functions open through openRegular, which
 * checks the type on the descriptor itself, and then call readSome until the end of the file, an
 * error or a surplus byte settles the matter. They close the descriptor before judging the
 * outcome, and failures come back as a bare reason.
 */
#include "documents/RegularFile.h"

#include "base/HugePages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentaric {
namespace {

TOutcome reason(std::string text) { return TOutcome::error(std::move(text)); }
TOutcome systemReason(int err) { return reason(std::generic_category().message(err)); }

// Nothing here closes fd by itself: whoever receives a successful result has to.
struct TOpenFile {
    int fd = -1;
    std::size_t size = 0; // when it was opened
};

// Not blocking: a pipe put in the file's place after a check must not hang the read.
TResult<TOpenFile> openRegular(const std::string& path)
{
    errno = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return systemReason(errno ? errno : ENOENT);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return reason(kNotARegularFile);
    }
    return TOpenFile{fd, static_cast<std::size_t>(st.st_size)};
}

// Reads what comes, as read(2) does, but not cut short by a signal: the bytes read, 0 at the end,
// or -1 with the error in err.
ssize_t readSome(int fd, char* into, std::size_t size, int& err)
{
    for (;;) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            err = errno ? errno : EIO;
            return -1;
        }
    }
}

} // namespace

TResult<std::string> readRegularFile(const std::string& path, std::size_t maxBytes, std::string_view tooLarge)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::directory)
        return systemReason(EISDIR);
    if (fs::exists(status) && status.type() != fs::file_type::regular)
        return reason(kNotARegularFile);
    // On failure file_size returns the largest value, which would pass for too large, so ec is
    // looked at after the comparison. Such a file goes on to openRegular.
    if (fs::exists(status) && fs::file_size(path, ec) > maxBytes && !ec)
        return reason(std::string(tooLarge));

    const TResult<TOpenFile> file = openRegular(path);
    if (!file)
        return file.failure();
    const int fd = file->fd;
    const std::size_t expected = std::min(file->size, maxBytes);
    // One byte more than expected shows a file that grew meanwhile.
    std::string bytes;
    bytes.reserve(expected + 1);
    adviseHugePages(bytes.data(), expected + 1);
    prefaultForWriting(bytes.data(), expected + 1);
    bytes.resize(expected + 1);
    std::size_t used = 0;
    int err = 0;
    while (used <= maxBytes) {
        // The loop runs only while used <= maxBytes, so a full buffer can still grow. With
        // maxBytes 10 and 4 bytes expected the sizes are 5, 10 and 11, and an eleventh byte proves
        // the file too large.
        if (used == bytes.size())
            bytes.resize(std::min(2 * bytes.size(), maxBytes + 1));
        const ssize_t n = readSome(fd, bytes.data() + used, bytes.size() - used, err);
        if (n <= 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (err)
        return systemReason(err);
    if (used > maxBytes)
        return reason(std::string(tooLarge));
    bytes.resize(used);
    return bytes;
}

TResult<bool> regularFileHolds(const std::string& path, std::string_view bytes)
{
    const TResult<TOpenFile> file = openRegular(path);
    if (!file)
        return file.failure();
    const int fd = file->fd;
    bool same = file->size == bytes.size();
    // One spare byte shows a file that grew: for 3 bytes the chunk holds 4, and if 4 arrive the
    // length test fails before memcmp could run past the end. Empty BYTES still get a chunk of 1,
    // since a read of size 0 would tell nothing.
    std::vector<char> chunk(same ? std::min<std::size_t>(bytes.size() + 1, 256 * 1024) : 0);
    std::size_t compared = 0;
    int err = 0;
    while (same) {
        const ssize_t n = readSome(fd, chunk.data(), chunk.size(), err);
        if (n <= 0)
            break;
        const auto got = static_cast<std::size_t>(n);
        same = got <= bytes.size() - compared && std::memcmp(chunk.data(), bytes.data() + compared, got) == 0;
        compared += got;
    }
    ::close(fd);
    if (err)
        return systemReason(err);
    // A file that shrank after it was opened ends the loop with same still true; the count tells
    // it apart.
    return same && compared == bytes.size();
}

} // namespace zentaric

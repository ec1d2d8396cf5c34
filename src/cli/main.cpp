#include "cli/Cli.h"
#include "languages/Languages.h"
#include "model/MessageFormat.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <streambuf>

#include <unistd.h>

namespace {

// Standard output that remembers why a write failed: a full disk or a closed pipe must not pass
// for success, and the reason is lost once later calls have changed errno.
class CheckedOutput : public std::streambuf {
public:
    explicit CheckedOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override
    {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }
    // A generated pane comes in large chunks: they go out as they are, not copied through the buffer.
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        if (count < static_cast<std::streamsize>(sizeof buffer_))
            return std::streambuf::xsputn(text, count);
        if (!drain() || !writeAll(text, text + count))
            return 0;
        return count;
    }

private:
    bool writeAll(const char* at, const char* end)
    {
        while (at < end && error_ == 0) {
            const ssize_t n = ::write(fd_, at, static_cast<std::size_t>(end - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                error_ = n < 0 ? errno : EIO;
            else
                at += n;
        }
        return error_ == 0;
    }

    bool drain()
    {
        const bool written = writeAll(pbase(), pptr());
        setp(buffer_, buffer_ + sizeof buffer_);
        return written;
    }

    int fd_;
    int error_ = 0;
    char buffer_[64 * 1024];
};

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit ends a write with its reason (EFBIG) instead of the process, so that the
    // command says why, fails, and removes its temporary file. Compilers get the signal back.
    std::signal(SIGXFSZ, SIG_IGN);
    zentaric::languages(); // a broken language table stops here, before a command runs
    std::ios::sync_with_stdio(false);
    static CheckedOutput stdoutBuffer(STDOUT_FILENO);
    std::ostream out(&stdoutBuffer);
    zentaric::cli::TCliIo io{out, std::cerr};
    int code = zentaric::cli::runCli({argv + 1, argv + argc}, io);
    out.flush();
    if (stdoutBuffer.error() != 0 || !out) {
        const int error = stdoutBuffer.error() != 0 ? stdoutBuffer.error() : EIO;
        std::cerr << zentaric::formatMessage(zentaric::kOutputNotWritten, {std::strerror(error)}) << '\n';
        code = zentaric::cli::kExitFailed;
    }
    return code;
}

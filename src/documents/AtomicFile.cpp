#include "documents/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace zentaric {
namespace {

std::string reasonOf(int err) { return std::generic_category().message(err); }

std::filesystem::path temporaryBeside(const std::filesystem::path& target)
{
    std::random_device rd;
    const auto tag = std::to_string(rd()) + std::to_string(rd());
    return target.parent_path() / ("." + target.filename().string() + "." + tag + ".tmp");
}

} // namespace

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (fs::is_directory(target, ec))
        return reasonOf(EISDIR);

    const fs::path temp = temporaryBeside(target);
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return reasonOf(errno ? errno : EACCES);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const int err = errno ? errno : EIO;
            out.close();
            fs::remove(temp, ec);
            return reasonOf(err);
        }
        out.close();
        if (out.fail()) {
            const int err = errno ? errno : EIO;
            fs::remove(temp, ec);
            return reasonOf(err);
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return ec.message();
    }
    return std::nullopt;
}

} // namespace zentaric

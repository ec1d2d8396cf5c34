#pragma once

// The per-user settings file outside Windows, read without Qt: the INI form that QSettings writes,
// read by the rules QSettings reads it with, so that the command line sees what the designer stored.

#include "compilers/CompilerSettings.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zentaric {

inline constexpr long long kMaxSettingsBytes = 1024 * 1024;

// $XDG_CONFIG_HOME/Zentaric/Zentaric.conf, or ~/.config/Zentaric/Zentaric.conf when that is not set
// or not an absolute path (a relative one would name a folder below wherever the program started).
std::string userSettingsFile();

// Fails, saying why the file is not used, for no regular file (a pipe would block reading) or one
// larger than kMaxSettingsBytes; a usable file and one that is not there yet pass.
TResult<void> checkSettingsFile(const std::string& path);

// The file's bytes, by the same refusals; none when it is not there or cannot be read.
TResult<std::string> readSettingsFileBytes(const std::string& path);

// The values of the file's general section, by key: text, or a value QSettings reads as another
// type (a list, a byte array, a serialised variant).
std::map<std::string, ISettingsReader::ReadResult> parseSettingsIni(std::string_view bytes);

class TSettingsFile final : public ISettingsReader {
public:
    explicit TSettingsFile(std::string path = userSettingsFile()) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    TResult<void> usable() const override { return checkSettingsFile(path_); }
    // The file is read once, at the first value asked for.
    ReadResult readText(const std::string& name) override;

private:
    std::string path_;
    std::optional<std::map<std::string, ReadResult>> values_;
};

} // namespace zentaric

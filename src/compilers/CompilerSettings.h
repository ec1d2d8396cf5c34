#pragma once

// The compiler paths and the compile time limit, kept per user.

#include "compilers/CompilerFacts.h"
#include "model/ClassModel.h"
#include "model/Outcome.h"
#include "model/Texts.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zentaric {

// The per-user key under HKEY_CURRENT_USER that holds the values on Windows.
inline constexpr const char* kSettingsKey = "Software\\Zentaric\\";

// How long a compiler may run before it is stopped, in seconds.
inline constexpr const char* kTimeLimitValue = "Compile_TimeLimit";
inline constexpr int kDefaultTimeLimitSeconds = 120;
inline constexpr int kMaxTimeLimitSeconds = 86400; // a day; the process timer counts milliseconds in an int

// Per-user named text values as they are read: the registry on Windows, a settings file elsewhere.
class ISettingsReader {
public:
    virtual ~ISettingsReader() = default;

    // The text, nullopt for a value that does not exist, or the failure naming a value that exists
    // but is not text.
    using ReadResult = TResult<std::optional<std::string>>;
    static TOutcome notText(const std::string& name);
    // Fails, saying why, when the store cannot be used at all; its values then read as missing and
    // are not written.
    virtual TResult<void> usable() const { return {}; }
    virtual ReadResult readText(const std::string& name) = 0;
};

// The store the designer also writes to.
class ISettingsStore : public ISettingsReader {
public:
    // Fails with the system's reason when the value could not be written.
    virtual TResult<void> writeText(const std::string& name, const std::string& value) = 0;
};

// The compiler dialog's fields, by language index; a language without a compiler keeps its path empty,
// since neither the dialog nor the settings have one for it.
struct TCompilerPaths {
    std::array<std::string, kLanguageCount> byLanguage;
    bool operator==(const TCompilerPaths&) const = default;
};

// Paths given by language; languages left out keep the empty path.
TCompilerPaths compilerPaths(std::initializer_list<std::pair<TTargetLanguage, std::string>> paths);

// The field of a language; nullptr for no language.
std::string* compilerPathField(TCompilerPaths& paths, TTargetLanguage language);
std::string compilerPathFor(const TCompilerPaths& paths, TTargetLanguage language);

struct TReadPathsResult {
    TCompilerPaths paths;              // missing values read as the empty text
    std::optional<std::string> error; // a value that is not text; reading stopped there
};
// The values of the known compilers, in their order.
TReadPathsResult readCompilerPaths(ISettingsReader& store, TKnownCompilers compilers);

// Writes the values of the known compilers in their order; the first failure stops, and its message
// names the value.
TResult<void> writeCompilerPaths(ISettingsStore& store, const TCompilerPaths& paths, TKnownCompilers compilers);

struct TTimeLimitResult {
    int seconds = kDefaultTimeLimitSeconds;
    std::optional<std::string> error; // a stored value that is no positive whole number; the default applies
};
TTimeLimitResult readTimeLimit(ISettingsReader& store);

} // namespace zentaric

/*
 * Moves the compiler paths and the compile time limit between the settings store and plain
 * structs. Paths live in an array indexed by language, and one accessor does the bounds check for
 * both reading and writing. Several languages may share a stored setting, so loading copies the
 * value to each of them while saving takes it from the first. Both loaders ask whether the store
 * is usable before reading and report errors as text beside the result.
 */
#include "compilers/CompilerSettings.h"

#include "model/MessageFormat.h"

#include <algorithm>
#include <charconv>

namespace zentaric {

std::string* compilerPathField(TCompilerPaths& paths, TTargetLanguage language)
{
    const int index = static_cast<int>(language);
    return isLanguageIndex(index) ? &paths.byLanguage[static_cast<std::size_t>(index)] : nullptr;
}

TCompilerPaths compilerPaths(std::initializer_list<std::pair<TTargetLanguage, std::string>> paths)
{
    TCompilerPaths out;
    for (const auto& [language, path] : paths) {
        if (std::string* field = compilerPathField(out, language))
            *field = path;
    }
    return out;
}

std::string compilerPathFor(const TCompilerPaths& paths, TTargetLanguage language)
{
    // The cast lets this lookup share the accessor's index check; the field is only read through
    // it.
    const std::string* field = compilerPathField(const_cast<TCompilerPaths&>(paths), language);
    return field ? *field : std::string{};
}

TOutcome ISettingsReader::notText(const std::string& name) { return TOutcome::error(formatMessage(kWrongValueType, {name})); }

// Needs compilers whose facts are set and whose language has a field, since both are dereferenced.
// After an error the paths read so far stay in the result.
TReadPathsResult readCompilerPaths(ISettingsReader& store, TKnownCompilers compilers)
{
    TReadPathsResult result;
    if (const TResult<void> usable = store.usable(); !usable) {
        result.error = usable.failure().text;
        return result;
    }
    for (std::size_t i = 0; i < compilers.size(); ++i) {
        // The search covers only the compilers before this one, so reaching position i means the
        // setting is new. Of three languages sharing a setting, the first reads the store and the
        // other two copy its field.
        const TKnownCompiler& compiler = compilers[i];
        // Languages that share a setting (the three Delphi variants) read it once.
        const auto first = std::find_if(compilers.begin(), compilers.begin() + static_cast<std::ptrdiff_t>(i),
                                        [&compiler](const TKnownCompiler& earlier) {
                                            return earlier.facts->settingName == compiler.facts->settingName;
                                        });
        if (first != compilers.begin() + static_cast<std::ptrdiff_t>(i)) {
            *compilerPathField(result.paths, compiler.language) = compilerPathFor(result.paths, first->language);
            continue;
        }
        const std::string name(compiler.facts->settingName);
        const ISettingsReader::ReadResult read = store.readText(name);
        if (!read) {
            result.error = read.failure().text;
            return result;
        }
        *compilerPathField(result.paths, compiler.language) = read->value_or(std::string{});
    }
    return result;
}

TResult<void> writeCompilerPaths(ISettingsStore& store, const TCompilerPaths& paths, TKnownCompilers compilers)
{
    std::vector<std::string_view> written;
    for (const TKnownCompiler& compiler : compilers) {
        // Languages that share a setting write it once, from the first of them.
        if (std::find(written.begin(), written.end(), compiler.facts->settingName) != written.end())
            continue;
        written.push_back(compiler.facts->settingName);
        const std::string name(compiler.facts->settingName);
        // Values written before a failure stay written; nothing is rolled back.
        if (!store.writeText(name, compilerPathFor(paths, compiler.language)))
            return TOutcome::error(formatMessage(kSetValueFailed, {name}));
    }
    return {};
}

TTimeLimitResult readTimeLimit(ISettingsReader& store)
{
    TTimeLimitResult result;
    if (const TResult<void> usable = store.usable(); !usable) {
        result.error = usable.failure().text;
        return result;
    }
    const ISettingsReader::ReadResult read = store.readText(kTimeLimitValue);
    // A value that was never stored is no error: the default stands. A failed read goes on to the
    // error below with an empty text.
    if (read && !read.value())
        return result;
    const std::string text = read ? read->value_or(std::string{}) : std::string{};
    int seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars skips no blanks and stops at the first character that is no digit, so the end
    // must be reached: "90" passes, while "90s", " 90", "" and "0" are refused. A number too large
    // for int shows in ec.
    if (!read || ec != std::errc{} || end != text.data() + text.size() || seconds <= 0 ||
        seconds > kMaxTimeLimitSeconds) {
        // Only the error is set here, so seconds keeps the default and the caller can still
        // compile.
        result.error = formatMessage(kBadTimeLimit, {kTimeLimitValue, text, std::to_string(kMaxTimeLimitSeconds),
                                                     std::to_string(kDefaultTimeLimitSeconds)});
        return result;
    }
    result.seconds = seconds;
    return result;
}

} // namespace zentaric

/*
 * Finds a compiler's program file, either from the Windows folder's known places or by walking the
 * search path. What it needs to know of the system comes in through TDetectionSystem, whose
 * windowsDirectory decides which path syntax, extension and strategy apply. The search path walk
 * is shared: detection feeds it the compiler's candidate names, and name resolution feeds it a
 * name the user gave. Conversions to and from UTF-8 happen only at the Windows calls, so paths are
 * plain strings elsewhere.
 */
#include "compilers/CompilerDetection.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zentaric {

namespace {

// A drive ("C:\\", "C:/") or a network share on Windows, a root-based path elsewhere.
bool isAbsoluteFolder(std::string_view folder, bool windows)
{
    const auto isSlash = [](char c) { return c == '\\' || c == '/'; };
    if (!windows)
        return !folder.empty() && folder.front() == '/';
    // Setting bit 0x20 folds upper case to lower: 'C' (0x43) becomes 'c' (0x63). An empty folder
    // gives 0, which fails the letter test.
    const char drive = static_cast<char>(folder.empty() ? 0 : folder[0] | 0x20);
    // The slash is required because "C:tools" is relative to the current folder of drive C.
    if (folder.size() >= 3 && drive >= 'a' && drive <= 'z' && folder[1] == ':' && isSlash(folder[2]))
        return true;
    // Two slashes start a network share; a single one depends on the current drive and is refused.
    return folder.size() >= 2 && isSlash(folder[0]) && isSlash(folder[1]);
}

// Needs system.windowsDirectory to be set, which DetectCompilerPath checks before coming here. A
// fixed path wins over the framework folder and is returned without looking at the disk.
std::string detectOnWindows(const TCompilerFacts& compiler, const TDetectionSystem& system)
{
    const std::string& windows = *system.windowsDirectory;
    if (!compiler.windowsFixedPath.empty())
        return std::string(compiler.windowsFixedPath);
    if (compiler.windowsFrameworkProgram.empty())
        return {};
    // With "C:\Windows", a matching entry "v2x" and the program csc.exe this gives
    // C:\Windows\Microsoft.NET\Framework\v2x\csc.exe. The match is a bare entry name, so the
    // folder is put before it again.
    const std::string entry = system.firstMatch ? system.firstMatch(windows + kFrameworkPattern) : std::string{};
    return windows + kFrameworkFolder + entry + "\\" + std::string(compiler.windowsFrameworkProgram);
}

std::string detectOnSearchPath(const TCompilerFacts& compiler, const TDetectionSystem& system)
{
    // Windows programs are found by their file name, extension included.
    const std::string_view extension = system.windowsDirectory ? ".exe" : "";
    // The whole search path is walked for one name before the next is tried, so a preferred name
    // in the last folder beats a lesser one in the first.
    const auto firstOf = [&](const std::vector<std::string_view>& names) {
        for (std::string_view name : names) {
            if (std::string found = findOnSearchPath(std::string(name) + std::string(extension), system); !found.empty())
                return found;
        }
        return std::string();
    };
    std::string found = firstOf(compiler.searchPathNames);
    if (found.empty() && system.windowsDirectory)
        found = firstOf(compiler.windowsSearchPathNames);
    return found;
}

#ifdef _WIN32
std::string toUtf8(const wchar_t* text)
{
    // Length -1 means the text ends at its null, which the returned size includes: 0 is a failure,
    // 1 an empty text.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    // Drops the terminating null that the conversion wrote into the string.
    out.resize(static_cast<std::size_t>(size - 1));
    return out;
}

std::wstring toWide(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 1)
        return {};
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), size);
    out.resize(static_cast<std::size_t>(size - 1));
    return out;
}

std::string firstWindowsMatch(const std::string& pattern)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(toWide(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    std::string name;
    // The first entry is already in "found" when the loop starts, hence the test at the end.
    // Leaving by break or by running out both reach FindClose.
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))) {
            name = toUtf8(found.cFileName);
            break;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return name;
}
#endif

} // namespace

std::string findOnSearchPath(std::string_view name, const TDetectionSystem& system)
{
    std::string_view rest = system.searchPath;
    while (true) {
        // At the last entry cut is npos, and substr then takes all that remains.
        const std::size_t cut = rest.find(system.searchPathSeparator);
        const std::string_view folder = rest.substr(0, cut);
        // An empty or relative entry means a folder below the current one, which is no place to
        // pick a compiler from.
        if (isAbsoluteFolder(folder, system.windowsDirectory.has_value())) {
            std::string candidate(folder);
            // An absolute folder has at least one character, so back() is valid. "/" stays "/" and
            // "/usr/bin" becomes "/usr/bin/".
            if (candidate.back() != '/' && candidate.back() != '\\')
                candidate += system.windowsDirectory ? '\\' : '/';
            candidate += name;
            if (system.isExecutable && system.isExecutable(candidate))
                return candidate;
        }
        if (cut == std::string_view::npos)
            return {};
        // After a trailing separator the rest is empty; it makes one more round as an empty entry,
        // and the walk ends.
        rest.remove_prefix(cut + 1);
    }
}

std::string resolveCompilerProgram(const std::string& program, const TDetectionSystem& system)
{
    // On Windows a colon also counts as naming a place, so "C:javac" is not searched for.
    const bool bare = !program.empty() && program.find_first_of(system.windowsDirectory ? "/\\:" : "/") == std::string::npos;
    if (!bare)
        return program;
    std::string found = findOnSearchPath(program, system);
    return found.empty() ? program : found;
}

TDetectionSystem currentDetectionSystem()
{
    TDetectionSystem system;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    // The call returns 0 on failure and the needed size when the buffer is too small; in both
    // cases the buffer holds no usable path.
    if (length > 0 && length <= MAX_PATH) {
        system.windowsDirectory = toUtf8(buffer);
        system.firstMatch = &firstWindowsMatch;
    }
    system.searchPathSeparator = ';';
    system.isExecutable = [](const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_regular_file(toWide(path), ec);
    };
#else
    system.isExecutable = [](const std::string& path) {
        std::error_code ec;
        // The file test comes first because execute permission on a folder means it may be
        // entered, so access alone would accept folders.
        return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
    };
#endif
    // getenv gives null for an unset variable, which must not be assigned to a string. The search
    // path then stays empty and nothing is found on it.
    if (const char* path = std::getenv("PATH"))
        system.searchPath = path;
    return system;
}

std::string DetectCompilerPath(const TCompilerFacts& compiler, const TDetectionSystem& system)
{
    // A compiler that does not come with Windows is looked for on the search path there too.
    const bool comesWithWindows = !compiler.windowsFrameworkProgram.empty() || !compiler.windowsFixedPath.empty();
    // The two ways do not back each other up: a compiler that comes with Windows is not looked for
    // on the search path there.
    return system.windowsDirectory && comesWithWindows ? detectOnWindows(compiler, system)
                                                       : detectOnSearchPath(compiler, system);
}

} // namespace zentaric

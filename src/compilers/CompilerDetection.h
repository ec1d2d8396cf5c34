#pragma once

// Finding the compiler of a language without asking the user.

#include "compilers/CompilerFacts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

inline constexpr const char* kFrameworkPattern = "\\Microsoft.NET\\Framework\\v2*";
inline constexpr const char* kFrameworkFolder = "\\Microsoft.NET\\Framework\\";

// What detection asks of the system; tests give their own.
struct TDetectionSystem {
    // The Windows directory; nullopt on a system that has none.
    std::optional<std::string> windowsDirectory;
    // Name of the first entry matching a wildcard path, hidden and system entries skipped; empty when none.
    std::function<std::string(const std::string& pattern)> firstMatch;
    // Where no Windows directory exists: the search path and a test for an executable file.
    std::string searchPath;
    char searchPathSeparator = ':';
    std::function<bool(const std::string& path)> isExecutable;
};

// The system this program runs on.
TDetectionSystem currentDetectionSystem();

// The first executable file of that name in an absolute folder of the search path; empty when none.
// Empty and relative entries are passed over: they name folders below the current one.
std::string findOnSearchPath(std::string_view name, const TDetectionSystem& system);

// A compiler named without a folder ("mcs" in the settings, "--compiler javac") is looked for as
// detection looks for one; a name with a folder, and one found nowhere, stay as they are.
std::string resolveCompilerProgram(const std::string& program, const TDetectionSystem& system);

// With a Windows directory: the .NET framework folder's vbc.exe or csc.exe, or the fixed Java path.
// Without one, and for C++ everywhere: the first of the compiler's names found on the search path
// (C++: g++, clang++, c++). Empty when there is none.
std::string DetectCompilerPath(const TCompilerFacts& compiler, const TDetectionSystem& system);

} // namespace zentaric

#pragma once

// How the compiler of a language is found, kept and called. The language table names the facts of
// every language that has a compiler.

#include "model/ClassModel.h"

#include <span>
#include <string_view>
#include <vector>

namespace zentaric {

// In the texts "{file}" stands for the exported class file, "{stem}" for that file without the
// ending of its class file, and "{name}" for the stem without its folder.

// Another program that compiles the language and takes arguments of its own (Delphi's dcc32 beside
// Free Pascal), told by its name as the search path knows it, without ".exe".
struct TCompilerVariant {
    std::string_view programName{};
    std::vector<std::string_view> arguments{};
    std::string_view outputFile{};
};

struct TCompilerFacts {
    std::string_view settingName{};  // the per-user value, e.g. "VB_Compiler"
    std::string_view label{};
    std::string_view languageName{}; // in messages about the compiler: "ein C#-Compiler"
    int autoDetectRank = 0; // "Automatisch ermitteln" fills the fields from the lowest rank up
    std::vector<std::string_view> searchPathNames{};  // looked up on the search path, in order of preference
    std::vector<std::string_view> windowsSearchPathNames{}; // on Windows looked up after those
    std::string_view windowsFrameworkProgram{};       // on Windows: below the .NET framework folder
    std::string_view windowsFixedPath{};              // on Windows: always this path
    std::vector<std::string_view> encodingArguments{}; // outside Windows: the class file is code page 1252
    std::vector<std::string_view> arguments{};        // the words of the parameter text
    std::vector<std::string_view> gccArguments{};     // given to GCC only, where arguments hold kGccArgumentsWord
    std::string_view parameterText{};                 // the parameters as the Windows shell passes them
    bool parameterTextInExample = false;            // compiling appends the parameter text to the example pane
    std::string_view outputFile{};                    // whose fresh appearance shows that compiling worked
    std::string_view outputFolder{};                  // made before the compiler starts; empty: none
    std::vector<TCompilerVariant> variants{};
    std::string_view classFileEnding{};               // what "{stem}" leaves off the file: the export's tested ending
};

// Stands among a compiler's arguments for its gccArguments, which other compilers do not get.
inline constexpr std::string_view kGccArgumentsWord = "{gcc}";

// A compiler the program knows, with the language it compiles.
struct TKnownCompiler {
    TTargetLanguage language = TTargetLanguage::None;
    const TCompilerFacts* facts = nullptr;
};
// All of them, in the order of the language table.
using TKnownCompilers = std::span<const TKnownCompiler>;

} // namespace zentaric

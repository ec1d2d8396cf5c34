#pragma once

// The compile command: its checks, the compiler call and the verdict on the result.

#include "compilers/CompilerFacts.h"
#include "compilers/CompilerSettings.h"
#include "compilers/Diagnostics.h"
#include "compilers/ProcessRunner.h"
#include "model/ClassModel.h"
#include "model/Texts.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zentaric {

// The two controls that start compiling.
enum class TCompileControl {
    ToolButton, // tbtn_Compile: takes the path from the compiler settings
    Button,     // Button3 "Klasse Kompilieren": detects the path each time
};

// What a compile control does after its checks.
struct TCompileStep {
    enum class Kind {
        Message,      // show text with caption and stop
        ExportFirst,  // nothing exported yet: offer the export (text, caption), then start again
        OpenSettings, // no compiler set or detected: open the compiler dialog, compile after its OK
        CompileDetected, // keep compilerPath as the language's setting, then compile with it
        AskForPath,   // ask with caption and text (prompt); the answer, empty on cancel, is the path
        Compile,      // compile with compilerPath, also when it is empty
    };
    Kind kind = Kind::Message;
    std::string text;
    std::string caption;
    std::string compilerPath;
    bool operator==(const TCompileStep&) const = default;
};

// The checks of a compile control, in order; the first that fails decides. `settings` are the
// compiler dialog's fields, `detect` the detection the button uses, and the tool button where its
// setting is empty.
TCompileStep compileCommandStep(TCompileControl control, TTargetLanguage language, const std::string& exportedFile,
                                const TCompilerPaths& settings,
                                const std::function<std::string(TTargetLanguage)>& detect);

// The languages that have a compiler, named for a message: "Visual Basic .NET, C# und Java".
std::string compilableLanguagesText(TKnownCompilers compilers);

// The compiler's parameters as one text, the way the Windows shell would pass them.
std::string compileParameterText(const TCompilerFacts& compiler, const std::string& file);
// The file whose appearance shows that compiling worked.
std::string compileOutputFile(const TCompilerFacts& compiler, const std::string& file);

enum class TPlatform { Windows, Other };
TPlatform currentPlatform();

// What a program prints for --version; empty when it cannot be asked.
using TVersionProbe = std::function<std::string(const std::string& program)>;

// Whether a C++ compiler is GCC: by the program's name, then by the name its links lead to, and only
// when neither tells, by what it prints for --version. Anything not recognised counts as not GCC.
bool isGccCompiler(const std::string& program, const TVersionProbe& versionOf);

struct TCompilePlan {
    TTargetLanguage language = TTargetLanguage::None;
    std::string program;
    std::vector<std::string> arguments;     // given to the program as they are, no shell between
    std::string outputFile;
    std::string outputFolder;               // made before the compiler starts; empty: none
    std::optional<std::string> exampleLine; // Visual Basic .NET: appended to the example pane
    TResult<void> ownCompiler{};            // fails for the compiler of another language: why it may not start
};

// The call of OWN's compiler; KNOWN are all the compilers, to tell when the program is another
// language's. On the platform this program runs on, the file is given to the compiler as a
// full path. versionOf is asked only about a C++ compiler whose name does not tell whether it is GCC.
TCompilePlan planCompile(const TKnownCompiler& own, TKnownCompilers known, const std::string& compilerPath,
                         const std::string& file, TPlatform platform, const TVersionProbe& versionOf = {});

struct TCompileVerdict {
    bool success = false;
    std::string message; // the result for the message box
    std::string caption;
    std::string details; // the compiler's output and, on failure, why
    std::string hint;    // what the machine lacks, when the compiler's output tells
    std::vector<TDiagnostic> diagnostics; // the compiler's messages read from its output
};

// Removes an output file left from an earlier run so that only a fresh one counts; gives the
// verdict to show when it cannot be removed.
std::optional<TCompileVerdict> removeStaleOutput(const TCompilePlan& plan);

// Everything to settle before the compiler starts: no compiler given, a program that is the compiler
// of another language, an output file left from an earlier run, the output folder made. nullopt when
// it may start.
std::optional<TCompileVerdict> refuseBeforeStart(const TCompilePlan& plan);

// Success: the compiler ran to its end with exit code 0 and the output file exists.
TCompileVerdict judgeCompile(const TCompilePlan& plan, const TProcessOutcome& outcome, bool outputExists,
                             int timeLimitSeconds);

} // namespace zentaric

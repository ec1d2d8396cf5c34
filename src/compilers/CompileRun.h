#pragma once

// Compiling as planned: the compiler runs to its end under the time and memory limits, without Qt.
// The command line calls these directly; the designer calls them on a thread of its own.

#include "compilers/CompileCommand.h"
#include "compilers/ProcessRunner.h"

#include <string>
#include <vector>

namespace zentaric {

// The environment a compiler gets: this process's (ENVIRONMENT, "NAME=value" each) with its messages
// in English, which the diagnostics are read in; the character type, and with it how file names are
// read, stays the user's.
std::vector<std::string> compilerEnvironment(const std::vector<std::string>& environment);
// This process's environment.
std::vector<std::string> processEnvironment();

// What a compiler prints for --version; empty when it cannot be run, crashes or does not end within
// the time limit. A name without a folder is looked for as detection looks.
std::string compilerVersionText(const std::string& program, int timeLimitSeconds);

// Removes an output file left from an earlier run, runs the compiler (a name without a folder looked
// for as detection looks), and judges the result. STOP ends the run early, as the time limit would.
TCompileVerdict runCompile(const TCompilePlan& plan, int timeLimitSeconds, const TProcessStop* stop = nullptr);

} // namespace zentaric

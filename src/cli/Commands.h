#pragma once

// One function per command; each returns its row of the command table in Cli.cpp.

#include "cli/Cli.h"

namespace zentaric::cli {

TCommand generateCommand();
TCommand resaveCommand();
TCommand enumCommand();
TCommand structCommand();
TCommand exportCommand();
TCommand compileCommand();
TCommand checkCommand();

// The compile command's work. Only it runs processes and reads the per-user settings through Qt
// Core: it lives in the companion program zentaric-cli-compile, to which zentaric-cli hands the
// command over, so that every other command starts without loading Qt.
int runCompile(const TArguments& args, TCliIo& io);

} // namespace zentaric::cli

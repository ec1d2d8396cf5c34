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
TCommand updateCommand();

// The options export, compile and update share.
extern const TOption kEnumOption;
extern const TOption kStructOption;

// The compile command's work (CompileCommand.cpp): it shares the export's options.
int runCompileCommand(const TArguments& args, TCliIo& io);

} // namespace zentaric::cli

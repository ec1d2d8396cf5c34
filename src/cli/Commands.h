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

} // namespace zentaric::cli

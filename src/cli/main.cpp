#include "cli/Cli.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    zentaric::cli::TCliIo io{std::cout, std::cerr};
    const int code = zentaric::cli::runCli({argv + 1, argv + argc}, io);
    std::cout.flush();
    return code;
}

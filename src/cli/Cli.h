#pragma once

// The headless designer's command line: a table of commands, each with its options and operands.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric::cli {

enum TExitCode : int {
    kExitDone = 0,
    kExitFailed = 1, // the job failed; stdout stays empty
    kExitUsage = 2,  // the usage goes to stderr
};

struct TCliIo {
    std::ostream& out;
    std::ostream& err;
};

struct TOption {
    std::string_view name;                 // with its dashes: "--unit"
    std::string_view valueName;            // empty for a switch
    std::vector<std::string_view> choices; // the values allowed; empty allows any
};

struct TCommand;

// Arguments as the command's table row accepted them.
class TArguments {
public:
    bool has(std::string_view option) const;
    // The value of the last occurrence of an option that takes one.
    std::optional<std::string> value(std::string_view option) const;
    const std::string& operand(std::size_t index) const { return operands_.at(index); }
    // Everything after the command name, as given.
    const std::vector<std::string>& given() const { return given_; }

private:
    friend std::optional<TArguments> parseArguments(const TCommand&, const std::vector<std::string>&);
    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> operands_;
    std::vector<std::string> given_;
};

struct TCommand {
    std::string_view name;
    std::vector<TOption> options;
    std::vector<std::string_view> operands; // all required, in order
    int (*run)(const TArguments&, TCliIo&);
};

// Options after the command name in any order, mixed with its operands; "--" ends the options.
// nullopt for anything the command does not accept.
std::optional<TArguments> parseArguments(const TCommand& command, const std::vector<std::string>& args);

const std::vector<TCommand>& commands();
std::string usage();

// args without the program name; returns the exit code.
int runCli(const std::vector<std::string>& args, TCliIo& io);

} // namespace zentaric::cli

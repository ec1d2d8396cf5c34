/*
 * Turns the command line into a call of one command. runCli answers a lone version or help option
 * itself, otherwise looks up the first argument in the command table and has parseArguments check
 * the rest against that row. The row's run function is called only with arguments that passed, and
 * its result becomes the exit code. The usage text is built from the same table, so a new row
 * shows up there too.
 */
#include "cli/Cli.h"

#include "cli/Commands.h"
#include "model/Texts.h"

#include <algorithm>
#include <cstring>

#ifndef ZENTARIC_VERSION
#error "ZENTARIC_VERSION must be defined by the build"
#endif

namespace zentaric::cli {

bool TArguments::has(std::string_view option) const
{
    return std::any_of(options_.begin(), options_.end(), [&](const auto& o) { return o.first == option; });
}

// Searched from the back, so a repeated option's last value wins. A switch is stored with an empty
// value and yields an empty string here, not nullopt.
std::optional<std::string> TArguments::value(std::string_view option) const
{
    for (auto it = options_.rbegin(); it != options_.rend(); ++it) {
        if (it->first == option)
            return it->second;
    }
    return std::nullopt;
}

std::optional<TArguments> parseArguments(const TCommand& command, const std::vector<std::string>& args)
{
    TArguments parsed;
    parsed.given_ = args;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only a leading "--" makes an option, so "-" and "-x" count as operands. After a bare
        // "--" even "--unit" is an operand.
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            parsed.operands_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const auto option = std::find_if(command.options.begin(), command.options.end(),
                                         [&](const TOption& o) { return o.name == arg; });
        if (option == command.options.end())
            return std::nullopt;
        std::string value;
        if (!option->valueName.empty()) {
            // The next argument is taken as the value whatever it looks like, even "--"; an option
            // at the very end with its value missing is refused.
            if (++i == args.size())
                return std::nullopt;
            value = args[i];
            if (!option->choices.empty() &&
                std::find(option->choices.begin(), option->choices.end(), value) == option->choices.end())
                return std::nullopt;
        }
        parsed.options_.emplace_back(arg, std::move(value));
    }
    // Too many operands are refused just like too few, so a command can read each operand its row
    // names without checking.
    if (parsed.operands_.size() != command.operands.size())
        return std::nullopt;
    return parsed;
}

const std::vector<TCommand>& commands()
{
    // Built once, on the first call. runCli takes begin() and end() from separate calls, which
    // works only because both return this same vector.
    static const std::vector<TCommand> table{
        generateCommand(),
        resaveCommand(),
        enumCommand(),
        structCommand(),
        exportCommand(),
        compileCommand(),
        checkCommand(),
        updateCommand(),
    };
    return table;
}

std::string usage()
{
    std::string text;
    for (const TCommand& command : commands()) {
        // Later rows start with as many spaces as kUsageStart has bytes, which lines the commands
        // up under the first.
        text += text.empty() ? std::string(kUsageStart) : std::string(std::strlen(kUsageStart), ' ');
        text += "zentaric-cli ";
        text += command.name;
        for (const TOption& option : command.options) {
            text += " [";
            text += option.name;
            if (!option.valueName.empty()) {
                text += ' ';
                text += option.valueName;
            }
            text += ']';
        }
        for (std::string_view operand : command.operands) {
            text += ' ';
            text += operand;
        }
        text += '\n';
    }
    return text;
}

int runCli(const std::vector<std::string>& args, TCliIo& io)
{
    // Holds only when the option stands alone; with anything after it, it is looked up as a
    // command name.
    if (args.size() == 1 && (args.front() == "--version" || args.front() == "-v")) {
        io.out << "zentaric-cli " ZENTARIC_VERSION "\n";
        return 0;
    }
    if (args.size() == 1 && (args.front() == "--help" || args.front() == "-h")) {
        io.out << usage();
        return 0;
    }
    if (!args.empty()) {
        const auto command = std::find_if(commands().begin(), commands().end(),
                                          [&](const TCommand& c) { return c.name == args.front(); });
        if (command != commands().end()) {
            if (auto parsed = parseArguments(*command, {args.begin() + 1, args.end()}))
                return command->run(*parsed, io);
        }
    }
    // Reached with no arguments, an unknown command or arguments its row does not accept.
    io.err << usage();
    return kExitUsage;
}

} // namespace zentaric::cli

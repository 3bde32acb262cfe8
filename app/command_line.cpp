#include "app/command_line.h"

namespace app {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '\'').append(text).append(1, '\'');
    return quoted;
}

CommandLine Only(CommandLine::Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

CommandLine Usage(std::string problem) {
    CommandLine line = Only(CommandLine::Action::Usage);
    line.problem = std::move(problem);
    return line;
}

}  // namespace

std::string_view UsageText() {
    return R"(Usage: chokedesigner [FILE]

Opens the Choke Designer window: the storage choke of a boost (Up) and a buck
(Down) DC/DC converter, recalculated on every change of an input. With FILE, a
design file (.choke) opens at start.

Options:
  --help      show this help
  --version   show the version
  --          every argument after it is a file name

The language is kept in lang.ini in the working directory, or, where that
folder is not writable, in $XDG_CONFIG_HOME/chokedesigner/lang.ini.
chokecalc runs the same calculation from the command line.
)";
}

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    bool optionsEnd = false;
    for (const std::string_view arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return Only(CommandLine::Action::Help);
        if (arg == "--version") return Only(CommandLine::Action::Version);
    }
    for (const std::string_view arg : args) {
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && arg.size() > 1 && arg.front() == '-') {
            return Usage("unknown option " + Quoted(arg));
        } else if (!line.file.empty()) {
            return Usage("only one design file opens at start; " + Quoted(arg) +
                         " is a second one");
        } else if (arg.empty()) {
            return Usage("an empty file name");
        } else {
            line.file = std::string(arg);
        }
    }
    return line;
}

}  // namespace app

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

// The window toolkit's own options, which it takes out of the line when it
// starts; they are read past here so that the line can be judged before.
struct ToolkitOption {
    std::string_view name;  // with one dash; the toolkit takes two as well
    bool takesValue;        // the next argument, unless given as -name=value
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"-platform", true},        {"-platformpluginpath", true},
    {"-platformtheme", true},   {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true},
    {"-qwindowtitle", true},    {"-session", true},
    {"-display", true},         {"-geometry", true},
    {"-style", true},           {"-stylesheet", true},
    {"-qmljsdebugger", false},  {"-reverse", false},
    {"-widgetcount", false},    {"-nograb", false},
    {"-dograb", false},
};

// How many arguments a toolkit option at args[i] spans (0: none is there).
std::size_t ToolkitOptionLength(const std::vector<std::string_view>& args, std::size_t i) {
    std::string_view arg = args[i];
    if (arg.substr(0, 2) == "--") arg.remove_prefix(1);
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    for (const ToolkitOption& option : kToolkitOptions) {
        if (option.name != name) continue;
        return option.takesValue && equals == std::string_view::npos && i + 1 < args.size() ? 2 : 1;
    }
    return 0;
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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnd) {
            if (const std::size_t length = ToolkitOptionLength(args, i); length > 0) {
                i += length - 1;
                continue;
            }
        }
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

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// chokedesigner [FILE]: what the command line asks for. The window toolkit's
// own options (-platform, -style...) are passed over, so that the line is
// judged before the toolkit starts, with or without a display.
struct CommandLine {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Run;
    std::string file;     // Run: the design file to open at start, or empty
    std::string problem;  // Usage: one line naming the offending argument
};

// --help (-h) and --version win wherever they stand before "--"; after "--"
// every argument is a file name. At most one file; an unknown option or a
// second file is a usage problem.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// The text --help prints.
std::string_view UsageText();

}  // namespace app

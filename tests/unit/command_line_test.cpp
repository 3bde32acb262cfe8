#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Action = CommandLine::Action;

struct LineCase {
    const char* name;
    std::vector<std::string_view> args;
    Action action;
    const char* file;     // Run: the file
    const char* problem;  // Usage: a part of the line
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, ReadsWhatTheLineAsks) {
    const LineCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    EXPECT_NE(line.problem.find(c.problem), std::string::npos) << line.problem;
    EXPECT_EQ(line.problem.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        LineCase{"Nothing", {}, Action::Run, "", ""},
        LineCase{"OneFile", {"a.choke"}, Action::Run, "a.choke", ""},
        LineCase{"Help", {"--help"}, Action::Help, "", ""},
        LineCase{"ShortHelp", {"-h"}, Action::Help, "", ""},
        LineCase{"HelpAfterAFile", {"a.choke", "--help"}, Action::Help, "", ""},
        LineCase{"Version", {"--version"}, Action::Version, "", ""},
        LineCase{"FileNamedLikeAnOption", {"--", "--help"}, Action::Run, "--help", ""},
        LineCase{"SecondFile", {"a.choke", "b.choke"}, Action::Usage, "", "'b.choke' is a second"},
        LineCase{"UnknownOption", {"--frobnicate"}, Action::Usage, "", "'--frobnicate'"},
        LineCase{"DashIsAFile", {"-"}, Action::Run, "-", ""},
        // The toolkit's own options and their values are passed over.
        LineCase{"ToolkitOptionWithValue",
                 {"-platform", "offscreen", "a.choke"},
                 Action::Run,
                 "a.choke",
                 ""},
        LineCase{
            "ToolkitOptionWithEquals", {"--style=fusion", "a.choke"}, Action::Run, "a.choke", ""},
        LineCase{"ToolkitFlag", {"-reverse"}, Action::Run, "", ""},
        LineCase{"UnknownAfterToolkitOption",
                 {"-platform", "xcb", "--bogus"},
                 Action::Usage,
                 "",
                 "'--bogus'"},
        LineCase{"EmptyName", {""}, Action::Usage, "", "empty"},
        LineCase{"ToolkitNameAfterTheEnd", {"--", "-reverse"}, Action::Run, "-reverse", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTest, UsageNamesTheOptions) {
    for (const char* option : {"--help", "--version", "FILE"}) {
        EXPECT_NE(UsageText().find(option), std::string_view::npos) << option;
    }
}

}  // namespace
}  // namespace app

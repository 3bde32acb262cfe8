#include "design/design_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <string>

namespace design {
namespace {

using worksheet::Cell;
using worksheet::Tab;

Design Defaults() { return DesignOf(worksheet::NewWorkbook()); }

// Round trip: the texts come back exactly as they stood, whatever they are.
struct TextCase {
    const char* name;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RoundTripTest, TextsComeBackAsTheyStood) {
    Design design = Defaults();
    design.inputs[0][1] = GetParam().text;                           // up C4
    design.inputs[1][worksheet::kInputCount - 1] = GetParam().text;  // down H17
    const auto read = Read(Write(design, "chokedesigner 1.0.15"));
    ASSERT_TRUE(std::holds_alternative<Design>(read));
    EXPECT_EQ(std::get<Design>(read).inputs, design.inputs);
}

INSTANTIATE_TEST_SUITE_P(Texts, RoundTripTest,
                         ::testing::Values(TextCase{"Empty", ""}, TextCase{"TwoCommas", "1,2,3"},
                                           TextCase{"FortyDigits", std::string(40, '7')},
                                           TextCase{"QuotesAndBackslash", "\"\\\""},
                                           TextCase{"ControlCharacters", "a\nb\tc"},
                                           TextCase{"Czech", "napětí"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFileTest, WrittenFileNamesItsFormatAndProgram) {
    const std::string file = Write(Defaults(), "chokedesigner 1.0.15");
    EXPECT_EQ(file.rfind("{\n  \"format\": 1,\n  \"program\": \"chokedesigner 1.0.15\",\n", 0), 0u)
        << file;
    EXPECT_NE(file.find("\"C7\": \"0,600\""), std::string::npos);
    EXPECT_EQ(file.back(), '\n');
}

struct BadCase {
    const char* name;
    std::string bytes;
    Problem problem;
    const char* detail;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadFileTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFileTest, RefusedWithItsProblem) {
    const auto read = Read(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<Error>(read));
    EXPECT_EQ(std::get<Error>(read).problem, GetParam().problem);
    EXPECT_EQ(std::get<Error>(read).detail, GetParam().detail);
}

// A valid file with one change.
std::string With(const std::string& from, const std::string& to) {
    std::string file = Write(Defaults(), "chokedesigner 1.0.15");
    file.replace(file.find(from), from.size(), to);
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadCase{"NotJson", "choke", Problem::NotJson, ""},
        BadCase{"Array", "[1, 2]", Problem::NotJson, ""},
        BadCase{"CutShort", Write(Defaults(), "x").substr(0, 40), Problem::NotJson, ""},
        BadCase{"NewerFormat", With("\"format\": 1", "\"format\": 2"), Problem::NewerFormat, ""},
        BadCase{"MissingTab", With("\"down\":", "\"dow\":"), Problem::ExtraKey, "dow"},
        BadCase{"MissingCell", With("\"C7\": \"0,600\",", ""), Problem::MissingKey, "up.C7"},
        BadCase{"ExtraCell", With("\"C7\": \"0,600\",", "\"C7\": \"0,600\", \"C14\": \"1\","),
                Problem::ExtraKey, "up.C14"},
        BadCase{"LowerCaseCell", With("\"C7\": \"0,600\",", "\"c7\": \"0,600\","),
                Problem::ExtraKey, "up.c7"},
        BadCase{"NumberForText", With("\"C7\": \"0,600\"", "\"C7\": 0.6"), Problem::NotText,
                "up.C7"},
        BadCase{"NewerFormatWithOtherKeys", "{\"format\": 2, \"cells\": []}", Problem::NewerFormat,
                ""},
        BadCase{"TooLarge", std::string(kMaxFileSize + 1, ' '), Problem::TooLarge, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving: atomic where the folder allows a new file, in place where only the
// file itself is writable (root ignores permissions, so the child takes the
// identity of nobody first).
TEST(DesignFileTest, SavesInPlaceWhereOnlyTheFileIsWritable) {
    char pattern[] = "/tmp/design-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string path = dir + "/a.choke";
    ASSERT_EQ(WriteFile(path, "old"), "");
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        _exit(WriteFile(path, "new text").empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(dir.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "new text");
    std::filesystem::remove_all(dir);
}

TEST(DesignFileTest, AtomicSaveReplacesTheFileAndLeavesNothingElse) {
    char pattern[] = "/tmp/design-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    ASSERT_EQ(WriteFile(dir + "/a.choke", "first"), "");
    ASSERT_EQ(WriteFile(dir + "/a.choke", "second"), "");
    std::ifstream file(dir + "/a.choke");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace design

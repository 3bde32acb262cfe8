#include "design/design_file.h"

#include <gtest/gtest.h>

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
                                           TextCase{"AsLongAsACellHolds", std::string(32767, '9')},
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
        BadCase{"NewerFormat", With("\"format\": 1", "\"format\": 2"), Problem::NewerFormat, "2"},
        BadCase{"NewestFormat", With("\"format\": 1", "\"format\": 18446744073709551615"),
                Problem::NewerFormat, "18446744073709551615"},
        BadCase{"FormatAsText", With("\"format\": 1", "\"format\": \"1\""), Problem::FormatNotWhole,
                ""},
        BadCase{"FormatWithFraction", With("\"format\": 1", "\"format\": 1.5"),
                Problem::FormatNotWhole, ""},
        BadCase{"FormatZero", With("\"format\": 1", "\"format\": 0"), Problem::FormatTooSmall, "0"},
        BadCase{"FormatNegative", With("\"format\": 1", "\"format\": -1"), Problem::FormatTooSmall,
                "-1"},
        BadCase{"DuplicateTopKey", With("\"format\": 1,", "\"format\": 1, \"format\": 1,"),
                Problem::DuplicateKey, "format"},
        BadCase{"DuplicateCell", With("\"C7\": \"0,600\",", "\"C7\": \"0,600\", \"C7\": \"1\","),
                Problem::DuplicateKey, "up.C7"},
        BadCase{"TextLongerThanACell",
                With("\"C7\": \"0,600\"", "\"C7\": \"" + std::string(32768, '1') + "\""),
                Problem::TextTooLong, "up.C7"},
        BadCase{"MissingTab", With("\"down\":", "\"dow\":"), Problem::ExtraKey, "dow"},
        BadCase{"MissingCell", With("\"C7\": \"0,600\",", ""), Problem::MissingKey, "up.C7"},
        BadCase{"ExtraCell", With("\"C7\": \"0,600\",", "\"C7\": \"0,600\", \"C14\": \"1\","),
                Problem::ExtraKey, "up.C14"},
        BadCase{"LowerCaseCell", With("\"C7\": \"0,600\",", "\"c7\": \"0,600\","),
                Problem::ExtraKey, "up.c7"},
        BadCase{"NumberForText", With("\"C7\": \"0,600\"", "\"C7\": 0.6"), Problem::NotText,
                "up.C7"},
        BadCase{"NewerFormatWithOtherKeys", "{\"format\": 2, \"cells\": []}", Problem::NewerFormat,
                "2"},
        BadCase{"TooLarge", std::string(kMaxFileSize + 1, ' '), Problem::TooLarge, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening gives the same workbook whatever was shown before: a text that
// cannot be read keeps the figures the default inputs give, never figures of
// an earlier design.
TEST(DesignFileTest, OpenedFromTheDefaultsWhateverCameBefore) {
    Design design = Defaults();
    design.inputs[0][8] = "";  // up C11, the frequency
    const worksheet::Workbook opened = Opened(design);
    EXPECT_EQ(opened[Tab::Up].Label(Cell::C16), "334,89");
    EXPECT_TRUE(opened[Tab::Up].Kept(Cell::C16));
    EXPECT_FALSE(opened[Tab::Up].Kept(Cell::C14));
    EXPECT_FALSE(opened[Tab::Down].kept.any());
}

TEST(DesignFileTest, CountsTextLengthAsTheWindowDoes) {
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("12,5"), 4u);
    EXPECT_EQ(Utf16Length("napětí"), 6u);
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);  // one character beyond 16 bits
    EXPECT_EQ(Utf16Length("\xFF"), 1u);              // an invalid byte: one U+FFFD
    EXPECT_EQ(Utf16Length("a\x80"), 2u);             // a stray continuation byte too
    EXPECT_EQ(Utf16Length("\xE2\x82"), 1u);          // a cut sequence: one U+FFFD
}

}  // namespace
}  // namespace design

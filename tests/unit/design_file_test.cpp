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
    design.core[1][static_cast<std::size_t>(worksheet::CoreField::Area)] = GetParam().text;
    const auto read = Read(Write(design, "chokedesigner 1.0.15"));
    ASSERT_TRUE(std::holds_alternative<Design>(read));
    EXPECT_EQ(std::get<Design>(read).inputs, design.inputs);
    EXPECT_EQ(std::get<Design>(read).core, design.core);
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
    EXPECT_EQ(file.rfind("{\n  \"format\": 4,\n  \"program\": \"chokedesigner 1.0.15\",\n", 0), 0u)
        << file;
    EXPECT_NE(
        file.find("\"core\": {\n      \"material\": \"\",\n      \"area\": \"\",\n"
                  "      \"surface\": \"\",\n      \"riseLimit\": \"\",\n      \"shape\": \"\",\n"),
        std::string::npos)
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

// A valid file whose up tab's core object is replaced by a text.
std::string WithCore(const std::string& core) {
    std::string file = Write(Defaults(), "chokedesigner 1.0.15");
    const auto from = file.find("\"core\":");
    return file.replace(from, file.find('}', from) + 1 - from, core);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadCase{"NotJson", "choke", Problem::NotJson, ""},
        BadCase{"Array", "[1, 2]", Problem::NotJson, ""},
        BadCase{"CutShort", Write(Defaults(), "x").substr(0, 40), Problem::NotJson, ""},
        BadCase{"NewerFormat", With("\"format\": 4", "\"format\": 5"), Problem::NewerFormat, "5"},
        BadCase{"NewestFormat", With("\"format\": 4", "\"format\": 18446744073709551615"),
                Problem::NewerFormat, "18446744073709551615"},
        // Too large for the reader's integers: still a newer format.
        BadCase{"FormatBeyondIntegers",
                With("\"format\": 4", "\"format\": 99999999999999999999999"), Problem::NewerFormat,
                "1e+23"},
        BadCase{"NulInACell", With("\"C7\": \"0,600\"", "\"C7\": \"0,6\\u00000\""),
                Problem::NulCharacter, "up.C7"},
        BadCase{"NulInACoreText", With("\"area\": \"\"", "\"area\": \"\\u0000\""),
                Problem::NulCharacter, "up.core.area"},
        BadCase{"FormatAsText", With("\"format\": 4", "\"format\": \"1\""), Problem::FormatNotWhole,
                ""},
        BadCase{"FormatWithFraction", With("\"format\": 4", "\"format\": 1.5"),
                Problem::FormatNotWhole, ""},
        BadCase{"FormatZero", With("\"format\": 4", "\"format\": 0"), Problem::FormatTooSmall, "0"},
        BadCase{"FormatNegative", With("\"format\": 4", "\"format\": -1"), Problem::FormatTooSmall,
                "-1"},
        BadCase{"DuplicateTopKey", With("\"format\": 4,", "\"format\": 4, \"format\": 4,"),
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
        BadCase{"NewerFormatWithOtherKeys", "{\"format\": 5, \"cells\": []}", Problem::NewerFormat,
                "5"},
        BadCase{"CoreMisspelt", With("\"core\":", "\"cores\":"), Problem::ExtraKey, "up.cores"},
        BadCase{"CoreAsText", WithCore("\"core\": \"iron-powder-26\""), Problem::NotText,
                "up.core"},
        BadCase{"CoreMissingKey", With("\"material\": \"\",", ""), Problem::MissingKey,
                "up.core.material"},
        BadCase{"CoreExtraKey", With("\"material\": \"\",", "\"material\": \"\", \"gap\": \"\","),
                Problem::ExtraKey, "up.core.gap"},
        BadCase{"CoreNumberForText", With("\"area\": \"\"", "\"area\": 23.1"), Problem::NotText,
                "up.core.area"},
        BadCase{"CoreTextLongerThanACell",
                With("\"area\": \"\"", "\"area\": \"" + std::string(32768, '1') + "\""),
                Problem::TextTooLong, "up.core.area"},
        BadCase{"CoreInFormatOne", With("\"format\": 4", "\"format\": 1"), Problem::ExtraKey,
                "up.core"},
        // A format-2 file holding the choke as built's keys was not written
        // by a program of that format: refused, not read as format 3.
        BadCase{"FormatTwoWithNewerKeys", With("\"format\": 4", "\"format\": 2"), Problem::ExtraKey,
                "up.core.al"},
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

// Files written before the core texts existed open with them empty; the core
// texts of a format-2 file reach the workbook without touching a cell.
TEST(DesignFileTest, FormatOneOpensWithTheCoreEmpty) {
    const std::string formatOne =
        "{\"format\": 1, \"program\": \"chokedesigner 1.0.14\", \"up\": {\"C3\": \"12\", "
        "\"C4\": \"8\", \"C5\": \"20\", \"C6\": \"24\", \"C7\": \"0,500\", \"C8\": \"0,300\", "
        "\"C9\": \"0,5\", \"C10\": \"0,5\", \"C11\": \"50\", \"H14\": \"60\", \"H15\": \"70\", "
        "\"H16\": \"60\", \"H17\": \"0,1\"}, \"down\": {\"C3\": \"24\", \"C4\": \"24\", "
        "\"C5\": \"24\", \"C6\": \"5\", \"C7\": \"6,000\", \"C8\": \"0,600\", \"C9\": \"1\", "
        "\"C10\": \"0,5\", \"C11\": \"100\", \"H14\": \"75\", \"H15\": \"88\", \"H16\": \"51,4\", "
        "\"H17\": \"0,29\"}}";
    const auto read = Read(formatOne);
    ASSERT_TRUE(std::holds_alternative<Design>(read));
    const Design& design = std::get<Design>(read);
    EXPECT_EQ(design.inputs[0][0], "12");
    EXPECT_EQ(design.core[0], worksheet::CoreTexts{});
    EXPECT_EQ(design.core[1], worksheet::CoreTexts{});

    Design withCore = Defaults();
    withCore.core[1] = {"iron-powder-26", "23,1", "16", ""};
    withCore.core[1][static_cast<std::size_t>(worksheet::CoreField::Shape)] = "T 25/15/10";
    const worksheet::Workbook opened = Opened(withCore);
    worksheet::Workbook plain = worksheet::NewWorkbook();
    worksheet::Recalculate(plain);
    EXPECT_EQ(opened[Tab::Down].core, withCore.core[1]);
    EXPECT_EQ(opened[Tab::Down].cells, plain[Tab::Down].cells);
    EXPECT_EQ(opened[Tab::Down].labels, plain[Tab::Down].labels);
}

// A format-2 file holds the core texts up to the temperature-rise limit: the
// fields of the choke as built open empty; in a format-3 file they are
// required.
TEST(DesignFileTest, FormatTwoOpensWithTheChokeEmpty) {
    std::string file = Write(Defaults(), "chokedesigner 1.0.15");
    // Every field after riseLimit out, in both tabs.
    for (std::size_t at; (at = file.find(",\n      \"shape\"")) != std::string::npos;) {
        file.erase(at, file.find('}', at) - at);
    }
    EXPECT_EQ(file.find("fillLimit"), std::string::npos) << file;
    const auto refused = Read(file);
    ASSERT_TRUE(std::holds_alternative<Error>(refused));
    EXPECT_EQ(std::get<Error>(refused).problem, Problem::MissingKey);
    EXPECT_EQ(std::get<Error>(refused).detail, "up.core.shape");
    file.replace(file.find("\"format\": 4"), 11, "\"format\": 2");
    const auto read = Read(file);
    ASSERT_TRUE(std::holds_alternative<Design>(read));
    EXPECT_EQ(std::get<Design>(read).core[1], worksheet::CoreTexts{});
}

// A format-3 file has no "alSource": it opens with A_L as a person's; one
// that holds it was not written by a program of that format.
TEST(DesignFileTest, FormatThreeOpensWithoutWhereALCameFrom) {
    Design design = Defaults();
    design.core[0][static_cast<std::size_t>(worksheet::CoreField::InductanceFactor)] = "62,4";
    design.core[0][static_cast<std::size_t>(worksheet::CoreField::InductanceFactorSource)] =
        std::string(worksheet::kCoatedEstimate);
    std::string file = Write(design, "chokedesigner 1.0.15");
    const auto saved = Read(file);
    ASSERT_TRUE(std::holds_alternative<Design>(saved));
    EXPECT_EQ(std::get<Design>(saved).core, design.core);  // the estimate survives saving
    file.replace(file.find("\"format\": 4"), 11, "\"format\": 3");
    const auto refused = Read(file);
    ASSERT_TRUE(std::holds_alternative<Error>(refused));
    EXPECT_EQ(std::get<Error>(refused).problem, Problem::ExtraKey);
    EXPECT_EQ(std::get<Error>(refused).detail, "up.core.alSource");
    for (std::size_t at; (at = file.find(",\n      \"alSource\"")) != std::string::npos;) {
        file.erase(at, file.find('}', at) - at);
    }
    const auto read = Read(file);
    ASSERT_TRUE(std::holds_alternative<Design>(read));
    EXPECT_EQ(std::get<Design>(read)
                  .core[0][static_cast<std::size_t>(worksheet::CoreField::InductanceFactorSource)],
              "");
    EXPECT_EQ(std::get<Design>(read)
                  .core[0][static_cast<std::size_t>(worksheet::CoreField::InductanceFactor)],
              "62,4");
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

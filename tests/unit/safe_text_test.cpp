#include "cli/safe_text.h"

#include <gtest/gtest.h>

namespace chokecalc {
namespace {

struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const std::string kFffd = "\xEF\xBF\xBD";

class ValidUtf8Test : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValidUtf8Test, InvalidSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(ValidUtf8(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ValidUtf8Test,
    ::testing::Values(TextCase{"AsciiAndCzechStay", "Doporučená 3-4", "Doporučená 3-4"},
                      TextCase{"FourByteSequenceStays", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                      TextCase{"LoneByteFF",
                               "a\xFF"
                               "b",
                               "a" + kFffd + "b"},
                      TextCase{"Surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
                      TextCase{"OverlongSlash", "\xC0\xAF", kFffd + kFffd},
                      TextCase{"CutThreeByteSequence", "\xE2\x82", kFffd},
                      TextCase{"CutBeforeAscii",
                               "\xE2\x82"
                               "A",
                               kFffd + "A"},
                      TextCase{"AboveU10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
                      TextCase{"LoneContinuation", "\x80", kFffd}),
    [](const auto& info) { return std::string(info.param.name); });

class PrintableTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PrintableTest, ControlCharactersAreShownEscaped) {
    EXPECT_EQ(Printable(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintableTest,
                         ::testing::Values(TextCase{"PlainStays", "up.C4=0,5 µH", "up.C4=0,5 µH"},
                                           TextCase{"LineEnds", "a\nb\r\tc", "a\\nb\\r\\tc"},
                                           TextCase{"EscapeAndBell", "\x1b]0;x\x07",
                                                    "\\x1b]0;x\\x07"},
                                           TextCase{"Delete", "\x7f", "\\x7f"},
                                           TextCase{"EightBitCsi",
                                                    "\xC2\x9B"
                                                    "2J",
                                                    "\\u009b2J"},
                                           TextCase{"NoBreakSpaceStays", "\xC2\xA0", "\xC2\xA0"},
                                           TextCase{"InvalidUtf8", "\xFF", kFffd}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chokecalc

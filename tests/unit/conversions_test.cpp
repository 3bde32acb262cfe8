#include "worksheet/conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace worksheet {
namespace {

struct ReadCase {
    const char* name;
    std::string text;
    std::optional<double> single;  // expected ReadSingle, widened
    std::optional<double> dbl;     // expected ReadDouble
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, ReadsAsTheRulesSay) {
    const ReadCase& c = GetParam();
    const auto single = ReadSingle(c.text);
    ASSERT_EQ(single.has_value(), c.single.has_value());
    if (single) {
        EXPECT_EQ(static_cast<double>(*single), *c.single);
    }
    const auto dbl = ReadDouble(c.text);
    ASSERT_EQ(dbl.has_value(), c.dbl.has_value());
    if (dbl) {
        EXPECT_EQ(*dbl, *c.dbl);
    }
}

const std::optional<double> kFails;

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTest,
    ::testing::Values(
        ReadCase{"Integer", "12", 12.0, 12.0},
        ReadCase{"DecimalComma", "0,600", static_cast<double>(0.6f), 0.6},
        ReadCase{"TrailingComma", "5,", 5.0, 5.0}, ReadCase{"LeadingComma", ",5", 0.5, 0.5},
        ReadCase{"Negative", "-2,5", -2.5, -2.5},
        ReadCase{"ExponentWritten", "1,5E+20", static_cast<double>(1.5e20f), 1.5e20},
        ReadCase{"NegativeExponent", "2,5E-07", static_cast<double>(2.5e-7f), 2.5e-7},
        // Rounded straight from the decimal text, not via a double: the double
        // nearest to this text rounds (ties-to-even) to 1, the text itself lies above the tie.
        ReadCase{"SingleRoundsStraight", "1,0000000596046447753906250001",
                 static_cast<double>(std::nextafter(1.0f, 2.0f)), 1.0000000596046448},
        // Exact midpoints between two floats round to the even one.
        ReadCase{"SingleTieToEvenDown", "16777217", 16777216.0, 16777217.0},
        ReadCase{"SingleTieToEvenUp", "16777219", 16777220.0, 16777219.0},
        ReadCase{"BeyondSingleRange", "1E+39", kFails, 1e39},
        ReadCase{"HugeTypedDigits", "1000000000000000000000000000000000000000", kFails, 1e39},
        ReadCase{"BeyondDoubleRange", "1E+309", kFails, kFails},
        // DBL_MAX is written with 15 digits that round above it; the text must
        // still read back, as the largest double.
        ReadCase{"LargestDoubleWritten", "1,79769313486232E+308", kFails, DBL_MAX},
        ReadCase{"LargestDoubleWrittenNegative", "-1,79769313486232E+308", kFails, -DBL_MAX},
        ReadCase{"LargestDoubleInDigits", "179769313486232" + std::string(294, '0'), kFails,
                 DBL_MAX},
        ReadCase{"AboveLargestWritten", "1,797693134862320001E+308", kFails, kFails},
        ReadCase{"AboveLargestWrittenInDigits", "179769313486232" + std::string(293, '0') + "1",
                 kFails, kFails},
        ReadCase{"TinyIsZeroForSingle", "1E-300", 0.0, 1e-300},
        ReadCase{"Empty", "", kFails, kFails}, ReadCase{"TwoCommas", "1,2,3", kFails, kFails},
        ReadCase{"CommaAlone", ",", kFails, kFails}, ReadCase{"Letters", "12a", kFails, kFails},
        ReadCase{"Point", "0.5", kFails, kFails}, ReadCase{"MinusAlone", "-", kFails, kFails},
        ReadCase{"ExponentWithoutDigits", "1E", kFails, kFails},
        ReadCase{"Infinity", "inf", kFails, kFails}, ReadCase{"Blank", " 1", kFails, kFails}),
    [](const auto& info) { return info.param.name; });

struct WriteCase {
    const char* name;
    double value;
    const char* single;  // nullptr: WriteSingle fails
    const char* dbl;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, WritesAsTheRulesSay) {
    const WriteCase& c = GetParam();
    const auto single = WriteSingle(c.value);
    if (c.single == nullptr) {
        EXPECT_FALSE(single.has_value());
    } else {
        ASSERT_TRUE(single.has_value());
        EXPECT_EQ(*single, c.single);
    }
    const auto dbl = WriteDouble(c.value);
    if (c.dbl == nullptr) {
        EXPECT_FALSE(dbl.has_value());
    } else {
        ASSERT_TRUE(dbl.has_value());
        EXPECT_EQ(*dbl, c.dbl);
    }
    // The text-reusing forms leave a text alone when they write nothing.
    std::string kept = "kept";
    EXPECT_EQ(WriteDoubleInto(c.value, kept), c.dbl != nullptr);
    EXPECT_EQ(kept, c.dbl ? c.dbl : "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Values, WriteTest,
    ::testing::Values(WriteCase{"DutyCycle", 1 - 11.0 / 30.5, "0,6393443", "0,639344262295082"},
                      WriteCase{"Half", 0.5, "0,5", "0,5"}, WriteCase{"Whole", 334.0, "334", "334"},
                      WriteCase{"Negative", -2.25, "-2,25", "-2,25"},
                      WriteCase{"Zero", 0.0, "0", "0"}, WriteCase{"NegativeZero", -0.0, "0", "0"},
                      WriteCase{"Large", 123456789.0, "1,234568E+08", "123456789"},
                      WriteCase{"VeryLarge", 1.5e20, "1,5E+20", "1,5E+20"},
                      WriteCase{"Small", 0.00001234, "1,234E-05", "1,234E-05"},
                      WriteCase{"BeyondSingle", 1e39, nullptr, "1E+39"},
                      WriteCase{"LargestDouble", -DBL_MAX, nullptr, "-1,79769313486232E+308"},
                      WriteCase{"FifteenDigits", 1.0 / 3.0, "0,3333333", "0,333333333333333"},
                      WriteCase{"Infinity", HUGE_VAL, nullptr, nullptr},
                      WriteCase{"NegativeInfinity", -HUGE_VAL, nullptr, nullptr},
                      WriteCase{"NotANumber", std::nan(""), nullptr, nullptr}),
    [](const auto& info) { return info.param.name; });

// Every text either write produces reads back with both reads, to the value
// written: the single text to the single value, the double text to a value
// whose 15-digit rendering is the same text.
TEST(ConversionsTest, EveryWrittenTextReadsBack) {
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int> exponent(-320, 308);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (!std::isfinite(value)) continue;
        const std::string d = WriteDouble(value).value();
        const auto back = ReadDouble(d);
        ASSERT_TRUE(back.has_value()) << d;
        EXPECT_EQ(WriteDouble(*back), d);
        ASSERT_TRUE(ReadSingle(d).has_value() || std::fabs(value) > FLT_MAX) << d;
        if (const auto s = WriteSingle(value)) {
            const auto single = ReadSingle(*s);
            ASSERT_TRUE(single.has_value()) << *s;
            ASSERT_TRUE(ReadDouble(*s).has_value()) << *s;
            EXPECT_EQ(*WriteSingle(*single), *s);
        }
    }
}

// The writes round the exact binary value as printf's "%.*g" does; only the
// separator and the exponent letter differ.
std::string PrintfReference(double value, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.') c = ',';
        if (c == 'e') c = 'E';
    }
    return text == "-0" ? "0" : text;
}

TEST(ConversionsTest, WritesRoundLikePrintf) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> exponent(-40, 40);
    std::uniform_int_distribution<long> digits(1, 99999999);
    for (int i = 0; i < 200000; ++i) {
        // Short decimals hit the rounding ties of 7 and 15 digits often.
        const double value = static_cast<double>(digits(random)) *
                             std::pow(10.0, exponent(random)) * (i % 2 ? 1 : -1);
        ASSERT_EQ(WriteDouble(value), PrintfReference(value, 15)) << value;
        const float single = static_cast<float>(value);
        if (std::isfinite(single)) {
            ASSERT_EQ(*WriteSingle(value), PrintfReference(single, 7)) << value;
        }
    }
    // Arbitrary bit patterns: every magnitude, with all 53 bits in play.
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(bits(random));
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(WriteDouble(value), PrintfReference(value, 15)) << value;
        if (std::fabs(value) <= FLT_MAX) {
            ASSERT_EQ(*WriteSingle(value), PrintfReference(static_cast<float>(value), 7)) << value;
        }
    }
}

}  // namespace
}  // namespace worksheet

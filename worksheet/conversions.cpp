#include "worksheet/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace worksheet {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the number syntax and reports whether the magnitude is below one, which
// tells an underflow from an overflow when the conversion reports "out of range".
struct Syntax {
    bool valid = false;
    bool belowOne = false;
};

Syntax CheckSyntax(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    long leadingExponent = 0;  // decimal position of the first non-zero digit
    bool seenNonZero = false;
    bool anyDigit = false;
    const std::size_t intStart = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    const std::size_t intDigits = i - intStart;
    for (std::size_t k = intStart; k < i; ++k) {
        if (!seenNonZero && t[k] != '0') {
            seenNonZero = true;
            leadingExponent = static_cast<long>(i - k) - 1;
        }
    }
    anyDigit = intDigits > 0;
    if (i < t.size() && t[i] == ',') {
        ++i;
        const std::size_t fracStart = i;
        while (i < t.size() && IsDigit(t[i])) {
            if (!seenNonZero && t[i] != '0') {
                seenNonZero = true;
                leadingExponent = -static_cast<long>(i - fracStart) - 1;
            }
            ++i;
        }
        anyDigit = anyDigit || i > fracStart;
    }
    if (!anyDigit) return {};
    long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        const std::size_t expStart = i;
        while (i < t.size() && IsDigit(t[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
            ++i;
        }
        if (i == expStart) return {};
        if (negative) exponent = -exponent;
    }
    if (i != t.size()) return {};
    return {true, !seenNonZero || leadingExponent + exponent < 0};
}

template <typename Float>
std::optional<Float> Read(std::string_view text) {
    const Syntax syntax = CheckSyntax(text);
    if (!syntax.valid) return std::nullopt;
    // from_chars wants the point; copy with the comma replaced.
    std::array<char, 64> small;
    std::string large;
    char* buffer = small.data();
    if (text.size() > small.size()) {
        large.assign(text);
        buffer = large.data();
    } else {
        text.copy(buffer, text.size());
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (buffer[i] == ',') buffer[i] = '.';
    }
    Float value{};
    const auto [end, ec] = std::from_chars(buffer, buffer + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (!syntax.belowOne) return std::nullopt;
        return text.front() == '-' ? -Float{0} : Float{0};
    }
    if (ec != std::errc{} || end != buffer + text.size()) return std::nullopt;
    return value;
}

// Turns to_chars' general notation ("1.5e-07") into the worksheet's ("1,5E-07").
std::string Finish(char* first, char* last) {
    std::string out(first, last);
    for (char& c : out) {
        if (c == '.') c = ',';
        if (c == 'e') c = 'E';
    }
    return out;
}

}  // namespace

std::optional<float> ReadSingle(std::string_view text) { return Read<float>(text); }

std::optional<double> ReadDouble(std::string_view text) { return Read<double>(text); }

std::optional<std::string> WriteSingle(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    const float single = static_cast<float>(value);
    if (single == 0.0f) return std::string("0");
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), single,
                                      std::chars_format::general, 7);
    return Finish(buffer.data(), result.ptr);
}

std::string WriteDouble(double value) {
    if (value == 0.0) return "0";
    std::array<char, 40> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    return Finish(buffer.data(), result.ptr);
}

}  // namespace worksheet

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace worksheet {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A cell number taken apart: an optional minus, digits with at most one decimal
// comma (at least one digit), then optionally "E" or "e", a sign and digits.
struct NumberText {
    bool negative = false;
    std::size_t significant = 0;  // digits from the first non-zero one on
    long fractionDigits = 0;      // digits after the comma
    bool hasExponent = false;
    long exponent = 0;  // stops growing past 100000, far beyond any double

    // The power of ten of the last digit.
    long Scale() const { return exponent - fractionDigits; }
    // Digits before the comma with the exponent applied; zero or less below one.
    long Magnitude() const { return static_cast<long>(significant) + Scale(); }
};

// Reads and display both take numbers apart here, so they agree on what a
// number is. onDigit(c) receives each significant digit in order; nullopt when
// the text is no number.
template <typename OnDigit>
std::optional<NumberText> ScanNumber(std::string_view text, OnDigit&& onDigit) {
    NumberText number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.negative = true;
        ++i;
    }
    bool comma = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (number.significant > 0 || c != '0') {
                ++number.significant;
                onDigit(c);
            }
            if (comma) ++number.fractionDigits;
        } else if (c == ',' && !comma) {
            comma = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i == text.size()) return number;

    if (text[i] != 'E' && text[i] != 'e') return std::nullopt;
    ++i;
    number.hasExponent = true;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        if (number.exponent < 100000) number.exponent = number.exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) number.exponent = -number.exponent;
    return number;
}

}  // namespace worksheet

#include "worksheet/display.h"

#include "worksheet/conversions.h"

#include <algorithm>

namespace worksheet {
namespace {

int DecimalsOf(Pattern pattern) {
    switch (pattern) {
        case Pattern::TwoDecimals: return 2;
        case Pattern::ThreeDecimals: return 3;
        case Pattern::Whole:
        case Pattern::WholeOrEmpty: return 0;
    }
    return 0;
}

// A readable number text as sign, significant digits and the power of ten of the
// last digit: "-12,5E+03" is negative, digits "125", scale 2.
struct Decimal {
    bool negative = false;
    std::string digits;
    long scale = 0;
};

Decimal Decompose(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    long fractionDigits = 0;
    bool inFraction = false;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == ',') {
            inFraction = true;
            continue;
        }
        d.digits.push_back(text[i]);
        if (inFraction) ++fractionDigits;
    }
    long exponent = 0;
    if (i < text.size()) {
        ++i;  // 'E'
        bool negative = false;
        if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
        for (; i < text.size(); ++i) {
            // The read already bounded the magnitude, so this stays small.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    d.scale = exponent - fractionDigits;
    return d;
}

}  // namespace

std::string ShowResult(std::string_view cellText, Pattern pattern) {
    if (!ReadDouble(cellText)) return std::string(cellText);
    const int decimals = DecimalsOf(pattern);
    const Decimal d = Decompose(cellText);

    // Integer count of units of 10^-decimals, as decimal digits, rounded half away
    // from zero on the first dropped digit.
    std::string units;
    const long shift = d.scale + decimals;  // power of ten of the last digit in units
    if (shift >= 0) {
        units = d.digits;
        units.append(static_cast<std::size_t>(shift), '0');
    } else {
        const auto dropped = static_cast<std::size_t>(-shift);
        if (dropped > d.digits.size()) {
            units = "0";
        } else {
            units = d.digits.substr(0, d.digits.size() - dropped);
            const char firstDropped = d.digits[d.digits.size() - dropped];
            if (firstDropped >= '5') {
                // Increment the kept digits.
                std::size_t k = units.size();
                while (k > 0 && units[k - 1] == '9') units[--k] = '0';
                if (k == 0) {
                    units.insert(units.begin(), '1');
                } else {
                    ++units[k - 1];
                }
            }
        }
    }
    // Strip leading zeros, then pad so there is at least one integer digit.
    const auto firstNonZero = units.find_first_not_of('0');
    const bool isZero = firstNonZero == std::string::npos;
    units = isZero ? std::string() : units.substr(firstNonZero);
    if (isZero && pattern == Pattern::WholeOrEmpty) return std::string();
    if (units.size() < static_cast<std::size_t>(decimals) + 1) {
        units.insert(0, static_cast<std::size_t>(decimals) + 1 - units.size(), '0');
    }
    std::string out;
    out.reserve(units.size() + 2);
    // A value that rounds to zero is shown without a minus sign.
    if (d.negative && !isZero) out.push_back('-');
    out.append(units, 0, units.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out.push_back(',');
        out.append(units, units.size() - static_cast<std::size_t>(decimals));
    }
    return out;
}

}  // namespace worksheet

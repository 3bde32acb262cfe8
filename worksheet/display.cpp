#include "worksheet/display.h"

#include "worksheet/conversions.h"
#include "worksheet/number_text.h"

#include <array>
#include <optional>
#include <string>

namespace worksheet {
namespace {

int DecimalsOf(Pattern pattern) {
    switch (pattern) {
        case Pattern::TwoDecimals:
            return 2;
        case Pattern::ThreeDecimals:
            return 3;
        case Pattern::Whole:
        case Pattern::WholeOrEmpty:
            return 0;
    }
    return 0;
}

// A number text taken apart: sign, its digits without leading zeros, and the
// power of ten of the last digit ("-012,50E+01" is negative, "1250", scale -1).
struct Decimal {
    bool negative = false;
    std::string_view digits;  // points into the caller's buffer
    long scale = 0;
};

// Splits the text into buffer; nullopt when the text is no number of the cell
// syntax. buffer must hold text.size() characters.
std::optional<Decimal> Decompose(std::string_view text, char* buffer) {
    std::size_t count = 0;
    const auto number = ScanNumber(text, [buffer, &count](char c) { buffer[count++] = c; });
    if (!number) return std::nullopt;
    return Decimal{number->negative, std::string_view(buffer, count), number->Scale()};
}

// Whether ReadDouble accepts a well-formed number: only the double range matters.
bool WithinDoubleRange(const Decimal& d, std::string_view text) {
    // DBL_MAX has 309 digits before the comma: fewer always fit, more never do.
    constexpr long kDoubleMaxMagnitude = 309;
    const long magnitude = static_cast<long>(d.digits.size()) + d.scale;  // digits before the comma
    if (d.digits.empty() || magnitude < kDoubleMaxMagnitude) return true;
    if (magnitude > kDoubleMaxMagnitude) return false;
    return ReadDouble(text).has_value();
}

// The decimal digits of units (a count of 10^-decimals) in the
// pattern's layout: at least one integer digit, the comma, the decimals.
std::string Render(bool negative, std::string_view units, int decimals, Pattern pattern) {
    const auto firstNonZero = units.find_first_not_of('0');
    const bool isZero = firstNonZero == std::string_view::npos;
    if (isZero && pattern == Pattern::WholeOrEmpty) return std::string();
    units = isZero ? std::string_view() : units.substr(firstNonZero);
    const auto wanted = static_cast<std::size_t>(decimals) + 1;
    const std::size_t padding = units.size() < wanted ? wanted - units.size() : 0;
    const std::size_t integerDigits = units.size() + padding - static_cast<std::size_t>(decimals);

    // A value that rounds to zero is shown without a minus sign.
    const bool minus = negative && !isZero;
    std::string out(static_cast<std::size_t>(minus) + integerDigits + (decimals > 0 ? 1 : 0) +
                        static_cast<std::size_t>(decimals),
                    '0');
    char* p = out.data();
    if (minus) *p++ = '-';
    // units, left-padded with zeros, split into integer digits and decimals.
    std::size_t written = 0;
    for (std::size_t k = 0; k < padding; ++k, ++written) {
        if (written == integerDigits) *p++ = ',';
        *p++ = '0';
    }
    for (char c : units) {
        if (written++ == integerDigits) *p++ = ',';
        *p++ = c;
    }
    return out;
}

// Scratch characters: on the stack for the short texts cells hold, on the heap
// for pathological ones (thousands of typed digits, a value near the double
// limit in full fixed point).
class Scratch {
  public:
    explicit Scratch(std::size_t size) {
        if (size > small_.size()) {
            large_.resize(size);
            data_ = large_.data();
        }
    }
    char* data() { return data_; }

  private:
    std::array<char, 64> small_;
    std::string large_;
    char* data_ = small_.data();
};

}  // namespace

std::string ShowResult(std::string_view cellText, Pattern pattern) {
    Scratch digitBuffer(cellText.size());
    const auto d = Decompose(cellText, digitBuffer.data());
    if (!d || !WithinDoubleRange(*d, cellText)) return std::string(cellText);
    const int decimals = DecimalsOf(pattern);

    // The value as a count of 10^-decimals, rounded half away from zero on the
    // first dropped digit. The last kept digit has the power shift - decimals.
    const long shift = d->scale + decimals;
    const std::size_t size = d->digits.size();
    std::size_t kept = size;
    std::size_t zeros = 0;
    bool roundUp = false;
    if (shift >= 0) {
        zeros = static_cast<std::size_t>(shift);
    } else {
        const auto dropped = static_cast<std::size_t>(-shift);
        kept = dropped >= size ? 0 : size - dropped;
        roundUp = dropped <= size && d->digits[size - dropped] >= '5';
    }
    const std::size_t length = kept + zeros + 1;  // one more for a carry
    Scratch unitBuffer(length);
    char* units = unitBuffer.data();
    units[0] = '0';
    for (std::size_t k = 0; k < kept; ++k) units[k + 1] = d->digits[k];
    for (std::size_t k = 0; k < zeros; ++k) units[kept + 1 + k] = '0';
    if (roundUp) {
        std::size_t k = kept;  // last kept digit, at units[kept]
        while (units[k] == '9') units[k--] = '0';
        ++units[k];
    }
    return Render(d->negative, std::string_view(units, length), decimals, pattern);
}

}  // namespace worksheet

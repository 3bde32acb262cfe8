#include "worksheet/conversions.h"

#include "worksheet/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

namespace worksheet {
namespace {

// The powers of ten that a double holds exactly.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The largest magnitude WriteDouble writes: DBL_MAX and the doubles just below
// it round to these 15 digits, which lie above DBL_MAX but must read back.
constexpr std::string_view kLargestWrittenDigits = "179769313486232";
constexpr long kLargestWrittenMagnitude = 309;

// Whether a text that overflows a double is at most the largest written text,
// compared digit by digit at the same magnitude.
bool WithinLargestWritten(std::string_view text) {
    int order = 0;  // sign of text minus largest, once a digit decides it
    std::size_t position = 0;
    const auto number = ScanNumber(text, [&order, &position](char c) {
        if (order == 0) {
            const char largest =
                position < kLargestWrittenDigits.size() ? kLargestWrittenDigits[position] : '0';
            order = (c > largest) - (c < largest);
        }
        ++position;
    });
    return number && number->Magnitude() == kLargestWrittenMagnitude && order <= 0;
}

template <typename Float>
std::optional<Float> ReadSlow(std::string_view text) {
    const auto number = ScanNumber(text, [](char) {});
    if (!number) return std::nullopt;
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
        // Out of range below one is an underflow, to zero; above, an overflow.
        const bool belowOne = number->significant == 0 || number->Magnitude() <= 0;
        if (belowOne) return number->negative ? -Float{0} : Float{0};
        if constexpr (std::is_same_v<Float, double>) {
            if (WithinLargestWritten(text)) {
                const double largest = std::numeric_limits<double>::max();
                return number->negative ? -largest : largest;
            }
        }
        return std::nullopt;
    }
    if (ec != std::errc{} || end != buffer + text.size()) return std::nullopt;
    return value;
}

// The common short texts ("0,6393443", "334,89460692938") take Clinger's fast
// path: at most 15 significant digits and a power of ten up to 22 give the
// correctly rounded double with one exact multiplication or division. Anything
// else returns nullopt and goes the slow way.
std::optional<double> FastDouble(std::string_view text) {
    std::uint64_t mantissa = 0;  // wraps on long texts, which are then refused
    const auto number = ScanNumber(
        text, [&mantissa](char c) { mantissa = mantissa * 10 + static_cast<unsigned>(c - '0'); });
    if (!number || number->hasExponent || number->significant > 15 || number->fractionDigits > 22) {
        return std::nullopt;
    }
    const double value = static_cast<double>(mantissa) / kPowers[number->fractionDigits];
    return number->negative ? -value : value;
}

}  // namespace

std::optional<float> ReadSingle(std::string_view text) {
    if (const auto d = FastDouble(text)) {
        // The double is the correctly rounded text; rounding it to float gives the
        // float nearest the text unless the double sits exactly on a midpoint
        // between two floats, where the text may lie on either side.
        // The fast path's values lie between 1e-22 and 1e15, where floats are
        // normal: a midpoint keeps exactly the bit after the float's 24 bits set
        // and all lower bits clear.
        constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
        constexpr std::uint64_t kHalf = std::uint64_t{1} << 28;
        const bool onMidpoint = (std::bit_cast<std::uint64_t>(*d) & kBelowFloat) == kHalf;
        if (!onMidpoint) return static_cast<float>(*d);
    }
    return ReadSlow<float>(text);
}

std::optional<double> ReadDouble(std::string_view text) {
    if (const auto d = FastDouble(text)) return d;
    return ReadSlow<double>(text);
}

namespace {

// Sign, digits and decimal exponent of to_chars' scientific form "-d.ddde+XX".
struct Scientific {
    bool negative = false;
    std::array<char, 24> digits{};
    int count = 0;
    int exponent = 0;
};

Scientific ParseScientific(const char* p, const char* end) {
    Scientific s;
    s.negative = *p == '-';
    if (s.negative) ++p;
    for (; *p != 'e'; ++p) {
        if (*p != '.') s.digits[static_cast<std::size_t>(s.count++)] = *p;
    }
    ++p;
    const bool negativeExponent = *p == '-';
    for (++p; p != end; ++p) s.exponent = s.exponent * 10 + (*p - '0');
    if (negativeExponent) s.exponent = -s.exponent;
    return s;
}

// a * b as the rounded product plus its exact rounding error (Dekker's
// two-product with Veltkamp's split; no FMA instruction needed).
struct ExactProduct {
    double product;
    double error;
};

ExactProduct TwoProduct(double a, double b) {
    auto split = [](double x, double& high, double& low) {
        constexpr double kSplitter = 134217729.0;  // 2^27 + 1
        const double t = kSplitter * x;
        high = t - (t - x);
        low = x - high;
    };
    double aHigh, aLow, bHigh, bLow;
    split(a, aHigh, aLow);
    split(b, bHigh, bLow);
    const double product = a * b;
    const double error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {product, error};
}

// The common case without any shortest-form conversion: the value scaled by
// an exact power of ten (at most 10^22) to `precision` integer digits. The
// product's rounding error is recovered exactly, so the integer rounding is
// that of the exact value. Near-ties, and values whose scale is no exact power
// of ten, return nullopt.
std::optional<Scientific> ScaledDigits(double value, int precision) {
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-300 || magnitude > 1e300) return std::nullopt;  // no splitting overflow
    const double smallest = kPowers[precision - 1];                    // 10^(precision-1)
    const double limit = kPowers[precision];                           // 10^precision
    // The decimal exponent estimated from the binary one; the loop corrects it.
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    int exponent = (binaryExponent - 1) * 30103 / 100000;
    if (binaryExponent - 1 < 0) exponent -= 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int k = precision - 1 - exponent;
        if (k < 0 || k > 22) return std::nullopt;
        const auto [product, error] = TwoProduct(magnitude, kPowers[k]);  // exact: product + error
        double units = std::nearbyint(product);
        const double fraction = (product - units) + error;
        constexpr double kMargin = 1e-6;  // far above any rounding of that sum
        if (std::fabs(std::fabs(fraction) - 0.5) < kMargin) return std::nullopt;
        if (fraction > 0.5) units += 1;
        if (fraction < -0.5) units -= 1;
        if (units >= limit) {
            ++exponent;
            continue;
        }
        if (units < smallest) {
            --exponent;
            continue;
        }
        Scientific s;
        s.negative = value < 0;
        s.exponent = exponent;
        s.count = precision;
        auto n = static_cast<std::uint64_t>(units);
        for (int i = precision - 1; i >= 0; --i) {
            s.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        return s;
    }
    return std::nullopt;
}

// Rounds the digits half up to at most `precision` of them and drops trailing zeros.
void RoundToPrecision(Scientific& s, int precision) {
    auto& digits = s.digits;
    int& count = s.count;
    if (count > precision) {
        const char firstDropped = digits[static_cast<std::size_t>(precision)];
        count = precision;
        if (firstDropped >= '5') {
            int k = count - 1;
            while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') --k;
            if (k < 0) {  // 9,99..9 rounds up to 10
                digits[0] = '1';
                count = 1;
                ++s.exponent;
            } else {
                ++digits[static_cast<std::size_t>(k)];
                count = k + 1;
            }
        }
    }
    while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') --count;
}

// "%.*g" in the worksheet's notation: fixed point from 1E-05 to below
// 10^precision, exponent form beyond; decimal comma and "E".
void FormatGeneral(const Scientific& s, int precision, std::string& text) {
    const auto& digits = s.digits;
    const int count = s.count;
    const int exponent = s.exponent;
    // Longest form: "-d,ddddddddddddddE-308".
    std::array<char, 32> out;
    char* o = out.data();
    auto append = [&o](const char* from, std::size_t n) {
        std::memcpy(o, from, n);
        o += n;
    };
    if (s.negative) *o++ = '-';
    if (exponent < -4 || exponent >= precision) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = ',';
            append(digits.data() + 1, static_cast<std::size_t>(count - 1));
        }
        *o++ = 'E';
        *o++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 100) *o++ = static_cast<char>('0' + magnitude / 100);
        *o++ = static_cast<char>('0' + magnitude / 10 % 10);
        *o++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = ',';
        for (int k = -1; k > exponent; --k) *o++ = '0';
        append(digits.data(), static_cast<std::size_t>(count));
    } else {
        const int integerDigits = exponent + 1;
        for (int k = 0; k < integerDigits; ++k)
            *o++ = k < count ? digits[static_cast<std::size_t>(k)] : '0';
        if (count > integerDigits) {
            *o++ = ',';
            append(digits.data() + integerDigits, static_cast<std::size_t>(count - integerDigits));
        }
    }
    text.assign(out.data(), o);
}

// Writes value into text with at most `precision` significant digits in the worksheet's
// notation: "%.*g" with the decimal comma and "E", trailing zeros dropped.
//
// Mostly the digits come from ScaledDigits. Otherwise they come from the
// shortest round-trip representation of a double,
// rounded to `precision` (at most 15) digits. That equals rounding the exact
// binary value: when the shortest form has at most `precision` digits, it lies
// within half a double ulp of the value, far closer than any rounding midpoint;
// when it has more, rounding it agrees with rounding the value, because the
// shortest representation is the closest one of its length: a rounding midpoint
// between it and the value would itself be a shorter or closer representation.
// The one ambiguous case, the shortest digits being exactly such a midpoint, is
// left to the library's exact printf-style conversion.
void WriteDigits(double value, int precision, std::string& text) {
    if (value == 0) {
        text.assign(1, '0');
        return;
    }
    std::array<char, 48> buffer;
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    Scientific s;
    if (const auto scaled = ScaledDigits(value, precision)) {
        s = *scaled;
    } else {
        s = ParseScientific(first,
                            std::to_chars(first, last, value, std::chars_format::scientific).ptr);
        if (s.count == precision + 1 && s.digits[static_cast<std::size_t>(precision)] == '5') {
            s = ParseScientific(first, std::to_chars(first, last, value,
                                                     std::chars_format::scientific, precision - 1)
                                           .ptr);
        }
    }
    RoundToPrecision(s, precision);
    FormatGeneral(s, precision, text);
}

}  // namespace

bool WriteSingleInto(double value, std::string& text) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
    // The float's exact value goes through the double path: the argument above
    // needs a binary precision well beyond the decimal one.
    WriteDigits(static_cast<double>(static_cast<float>(value)), 7, text);
    return true;
}

bool WriteDoubleInto(double value, std::string& text) {
    // The digit scanner below relies on an exponent in every scientific form,
    // which "inf" and "nan" lack.
    if (!std::isfinite(value)) return false;
    WriteDigits(value, 15, text);
    return true;
}

std::optional<std::string> WriteSingle(double value) {
    std::string text;
    if (!WriteSingleInto(value, text)) return std::nullopt;
    return text;
}

std::optional<std::string> WriteDouble(double value) {
    std::string text;
    if (!WriteDoubleInto(value, text)) return std::nullopt;
    return text;
}

}  // namespace worksheet

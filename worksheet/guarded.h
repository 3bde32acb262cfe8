#pragma once

#include <cmath>

namespace worksheet {

// A double that remembers whether any step of its computation failed: an
// unreadable operand, a zero divisor, a result beyond the double range, or a
// negative base under a square root. Once failed, it stays failed, so a formula
// can be written as one expression and its step skipped as a whole.
class Guarded {
  public:
    Guarded(double value) : value_(value), ok_(std::isfinite(value)) {}  // NOLINT
    static constexpr Guarded Failed() { return Guarded(); }

    constexpr bool ok() const { return ok_; }
    constexpr double value() const { return value_; }

    friend Guarded operator+(Guarded a, Guarded b) {
        return Both(a, b) ? Guarded(a.value_ + b.value_) : Failed();
    }
    friend Guarded operator-(Guarded a, Guarded b) {
        return Both(a, b) ? Guarded(a.value_ - b.value_) : Failed();
    }
    friend Guarded operator*(Guarded a, Guarded b) {
        return Both(a, b) ? Guarded(a.value_ * b.value_) : Failed();
    }
    friend Guarded operator/(Guarded a, Guarded b) {
        return Both(a, b) && b.value_ != 0.0 ? Guarded(a.value_ / b.value_) : Failed();
    }
    // The worksheet's power operator "^" (x^y), guarded like the others.
    friend Guarded Pow(Guarded base, double exponent) {
        if (!base.ok_) return Failed();
        if (exponent == 0.5 && base.value_ < 0.0) return Failed();
        return Guarded(std::pow(base.value_, exponent));
    }

  private:
    constexpr Guarded() : value_(0.0), ok_(false) {}
    static constexpr bool Both(Guarded a, Guarded b) { return a.ok_ && b.ok_; }

    double value_;
    bool ok_;
};

}  // namespace worksheet

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace worksheet {

// Whether a field takes a minus sign: only one whose figure may be below
// zero (a temperature).
enum class Sign : bool { None, Minus };

// What typing a character into an input cell enters: itself for a digit or
// the comma, the comma for a point (a typed point would silently make 0.5 into
// 05), the minus sign where the field takes one, nothing (0) for every other
// character. The window's key filter and chokecalc's edits both follow it.
constexpr char32_t Typed(char32_t c, Sign sign = Sign::None) {
    if ((c >= U'0' && c <= U'9') || c == U',') return c;
    if (c == U'.') return U',';
    if (sign == Sign::Minus && (c == U'-' || c == U'\u2212')) return U'-';
    return 0;
}

// The text that typing `text` character by character enters, or nullopt when
// the filter would refuse one of its characters (the text cannot be typed).
inline std::optional<std::string> TypedText(std::string_view text, Sign sign = Sign::None) {
    std::string typed;
    typed.reserve(text.size());
    for (const char c : text) {
        const char32_t kept = Typed(static_cast<unsigned char>(c), sign);
        if (kept == 0) return std::nullopt;
        typed += static_cast<char>(kept);
    }
    return typed;
}

}  // namespace worksheet

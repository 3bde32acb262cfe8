#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace worksheet {

// Numbers travel as text with the decimal comma. A readable text is an optional
// minus sign, digits with at most one comma (at least one digit), and an optional
// exponent "E+12" / "E-07" as the writes produce it. Reads are locale-independent
// and correctly rounded.

// The text rounded straight to the nearest 32-bit float. Fails on an unreadable
// text or a magnitude beyond the float range; a magnitude too small for a float
// reads as zero.
std::optional<float> ReadSingle(std::string_view text);

// The text rounded to the nearest double; fails like ReadSingle for the double range.
std::optional<double> ReadDouble(std::string_view text);

// Writes take finite values only: an infinity or a NaN is no number a cell can
// hold, so it is not written (nullopt, or false with the text left alone), as a
// step that overflows has no effect.

// The value reduced to the nearest float and written with at most 7 significant
// digits; nullopt when the value is not finite or lies beyond the float range.
std::optional<std::string> WriteSingle(double value);

// The value written with at most 15 significant digits; nullopt when it is not
// finite.
std::optional<std::string> WriteDouble(double value);

// WriteSingle and WriteDouble into an existing text, reusing its storage; false
// with the text left alone where those give nullopt.
bool WriteSingleInto(double value, std::string& text);
bool WriteDoubleInto(double value, std::string& text);

}  // namespace worksheet

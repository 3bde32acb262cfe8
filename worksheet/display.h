#pragma once

#include <string>
#include <string_view>

namespace worksheet {

// The display patterns of the result labels.
enum class Pattern {
    TwoDecimals,    // "0.00"
    ThreeDecimals,  // "0.000"
    Whole,          // "0"
    WholeOrEmpty,   // "#": a value that rounds to zero shows nothing
};

// The text a result label shows for a cell text. The rounding works on the
// decimal digits the text spells (ties away from zero), not on the binary value,
// and huge values come out in full fixed point. An unreadable text is shown as it
// stands.
std::string ShowResult(std::string_view cellText, Pattern pattern);

}  // namespace worksheet

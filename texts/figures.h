#pragma once

#include "analysis/analysis.h"
#include "texts/catalogue.h"
#include "texts/language.h"
#include "worksheet/display.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace texts {

// The figures of the analysis as every view shows them: numbers rounded as
// the worksheet rounds, the figures over the range with their keys, and the
// operating-point table (the core's figures are in core_section_texts.h).

// A figure with the decimal comma, rounded as the worksheet's display patterns
// round: volts and µH to two decimals, amperes to three, mT to whole numbers.
std::string Figure(double value, worksheet::Pattern pattern);

// A figure with three significant digits and the decimal comma, rounded to
// the nearest, or up or down where a requirement must err on the safe side
// (an inductance up, an allowed current down).
enum class Rounding { Nearest, Up, Down };
std::string Significant(double value, Rounding rounding);

// The operating points as a table of texts: a header row, then one row per
// point (name, input voltage, duty cycle, mode, mean, ripple, peak and valley
// current, and with a core the peak flux density and swing); empty without
// the figures.
std::vector<std::vector<std::string>> OperatingPointTable(const analysis::Result& result,
                                                          Language language);
// Whether a column of that table holds text (set flush left) rather than
// figures (flush right).
bool PointColumnIsText(std::size_t column);

// The lines below the table: the inductance the entered ripple needs (where
// and how much, rounded up), and the critical current.
std::vector<std::string> OperatingPointNotes(const analysis::Result& result, Language language);

// A figure with three significant digits and its unit; where it would read
// below 0,01 or above 9999 of that unit, in its base unit with the SI prefix
// that brings it within 1 to 1000 (2,40 µW rather than 0,00000240 W, 3,27 H
// rather than 3270000 µH). Units without a prefixed form keep their own.
std::string WithUnit(double value, TextId unit, Language language);

// The same rule for a figure already written as its place requires
// (`inRange`, e.g. an inductance needed, rounded up to two decimals): that
// text and the unit within 0,01 to 9999 of the unit, else three significant
// digits, rounded the same way, with the SI prefix.
std::string Amount(std::string_view inRange, double value, TextId unit, Rounding rounding,
                   Language language);

// The figures that are requirements, each with one text wherever it
// appears, rounded to the safe side: the inductance the entered ripple needs
// up, as the worksheet shows µH (two decimals); the critical current, the load
// to stay above, up, to three significant digits.
std::string InductanceNeededText(double microHenry);
std::string CriticalCurrentText(double amperes);

// The figures of the analysis over the range, in the order JSON and CSV give
// them: key and value.
struct RangeFigure {
    std::string_view key;
    std::optional<double> analysis::Result::*value;
};
std::span<const RangeFigure> RangeFigures();

// An operating point's figure as data carries it: a number (none where it is
// missing), a flag or a name.
using PointDatum = std::variant<std::optional<double>, bool, std::string_view>;

// An operating point's figures in the order of the table's columns, each with
// its key; the core's columns too, empty without a core.
std::vector<std::pair<std::string_view, PointDatum>> PointData(const analysis::OperatingPoint& p);

}  // namespace texts

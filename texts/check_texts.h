#pragma once

#include "analysis/analysis.h"
#include "texts/language.h"

#include <string>
#include <vector>

namespace texts {

// The sentence of a range check, with its figures, in a language.
std::string CheckText(const analysis::Result& result, const analysis::Check& check,
                      Language language);

// Why the analysis is unavailable, naming the row of the cell.
std::string UnavailableText(worksheet::Cell cell, Language language);

// What the analysis says, a sentence each: why it is unavailable, or that
// there is no warning, or every check's text.
std::vector<std::string> CheckLines(const analysis::Result& result, Language language);

// The main window's one-line indicator: the first error or warning by its
// short name, and how many more ("Ripple above the entered (+1 more)"); empty
// when no warning or error fires (notes of the kind "info" show only in the
// analysis window).
std::string IndicatorText(const analysis::Result& result, Language language);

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

}  // namespace texts

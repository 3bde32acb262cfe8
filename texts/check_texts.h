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

// The main window's one-line indicator: "2 warnings", or the error; empty when
// no warning or error fires (notes of the kind "info" show only in the
// analysis window).
std::string IndicatorText(const analysis::Result& result, Language language);

// A figure with the decimal comma, rounded as the worksheet's display patterns
// round: volts and µH to two decimals, amperes to three, mT to whole numbers.
std::string Figure(double value, worksheet::Pattern pattern);

}  // namespace texts

#pragma once

#include "analysis/analysis.h"
#include "texts/catalogue.h"
#include "texts/language.h"

#include <string>
#include <vector>

namespace texts {

// A check's texts: its sentence, how many figures the sentence takes (%1 to
// %n), and the indicator's short name. Where a check's sentence has variants
// (the same finding in other circumstances), the row names the main one.
struct CheckTexts {
    analysis::CheckId id;
    TextId sentence;
    int figures;
    TextId shortName;
};
const CheckTexts& TextsOf(analysis::CheckId id);

// A severity as the views show it: its word ("Error"), the glyph that marks
// it in print (it survives black-and-white: ■ error, ▲ warning, ○ note), and
// a count of it in words ("2 warnings").
std::string_view SeverityWord(analysis::Severity severity, Language language);
std::string_view SeverityGlyph(analysis::Severity severity);
std::string SeverityCount(analysis::Severity severity, int count, Language language);

// A line of the check list with the severity of its check; the lines that are
// no check (the analysis unavailable, no warning, no material) are notes.
struct CheckLine {
    analysis::Severity severity;
    std::string text;
    // The remedy is a search for chokes that work (saturation, temperature
    // rise, a winding that does not fit): the views offer "Suggest…" there.
    bool suggest = false;
};
std::vector<CheckLine> SeverityCheckLines(const analysis::Result& result, Language language);

// The sentence of a range check, with its figures, in a language.
std::string CheckText(const analysis::Result& result, const analysis::Check& check,
                      Language language);

// Why the analysis is unavailable, naming the row of the cell.
std::string UnavailableText(worksheet::Cell cell, Language language);

// What the analysis says, a sentence each: why it is unavailable, or that
// there is no warning, or every check's text.
std::vector<std::string> CheckLines(const analysis::Result& result, Language language);

// The main window's one-line indicator: the first error or warning by its
// short name, and with more than one, how many of each kind on a second line
// ("Saturation\n1 error, 1 warning"); empty when no warning or error fires (notes of the
// kind "info" show only in the analysis window).
std::string IndicatorText(const analysis::Result& result, Language language);

}  // namespace texts
